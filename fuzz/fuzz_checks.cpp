// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

namespace zolt::fuzz {
namespace {

// A recursive-descent reader of JSON's grammar that keeps nothing it reads.
class JsonReader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit JsonReader(std::string_view text) : text_(text) {}

    // Nothing but space may follow the value: "1 2" stops at the 2 and fails. The position is
    // never set back, so a reader serves one call.
    bool WholeValue() {
        SkipSpace();
        if (!Value()) {
            return false;
        }
        SkipSpace();
        return at_ == text_.size();
    }

private:
    bool Value() {
        // Value and Members call each other, so the cap bounds the stack: 64 nested empty arrays
        // pass, a 65th fails. A failure here leaves the depth raised, which does not matter, as it
        // fails the whole read.
        if (++depth_ > MaxDepth) {
            return false;
        }
        bool read = false;
        switch (Peek()) {
        case '{':
            read = Members('}', true);
            break;
        case '[':
            read = Members(']', false);
            break;
        case '"':
            read = String();
            break;
        case 't':
            read = Word("true");
            break;
        case 'f':
            read = Word("false");
            break;
        case 'n':
            read = Word("null");
            break;
        // The end of the text lands here too, and fails in Number for want of a digit.
        default:
            read = Number();
        }
        --depth_;
        return read;
    }

    // An object's members (named) or an array's elements, after the opening bracket.
    bool Members(char close, bool named) {
        ++at_;
        SkipSpace();
        // Only here may the closing bracket come without a value before it; after a comma a value
        // must follow, so "[1,]" fails.
        if (Take(close)) {
            return true;
        }
        do {
            SkipSpace();
            if (named) {
                // String steps over its first byte without looking at it, so the quote is checked
                // here.
                if (Peek() != '"' || !String()) {
                    return false;
                }
                SkipSpace();
                if (!Take(':')) {
                    return false;
                }
                SkipSpace();
            }
            if (!Value()) {
                return false;
            }
            SkipSpace();
        } while (Take(','));
        return Take(close);
    }

    bool String() {
        ++at_;
        while (at_ < text_.size()) {
            const unsigned char byte = static_cast<unsigned char>(text_[at_++]);
            if (byte == '"') {
                return true;
            }
            // Control bytes must be escaped. Bytes from 0x80 pass unexamined; StrictUtf8 is the
            // check of the encoding.
            if (byte < 0x20) {
                return false;
            }
            // Escape takes the escaped byte as well, so that the quote in \" does not end the
            // string.
            if (byte == '\\' && !Escape()) {
                return false;
            }
        }
        return false;
    }

    bool Escape() {
        if (at_ >= text_.size()) {
            return false;
        }
        const char escaped = text_[at_++];
        if (std::string_view("\"\\/bfnrt").find(escaped) != std::string_view::npos) {
            return true;
        }
        if (escaped != 'u') {
            return false;
        }
        const std::optional<unsigned> unit = HexUnit();
        if (!unit || (*unit >= 0xdc00 && *unit <= 0xdfff)) {
            return false;
        }
        if (*unit < 0xd800 || *unit > 0xdbff) {
            return true;
        }
        // A high surrogate is only half of a character: its low half follows.
        if (!Take('\\') || !Take('u')) {
            return false;
        }
        const std::optional<unsigned> low = HexUnit();
        return low && *low >= 0xdc00 && *low <= 0xdfff;
    }

    std::optional<unsigned> HexUnit() {
        // The position never passes the end, so the subtraction cannot wrap.
        if (text_.size() - at_ < 4) {
            return std::nullopt;
        }
        unsigned unit = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char hex = text_[at_++];
            unsigned value = 0;
            if (hex >= '0' && hex <= '9') {
                value = unsigned(hex - '0');
            } else if (hex >= 'a' && hex <= 'f') {
                value = unsigned(hex - 'a' + 10);
            } else if (hex >= 'A' && hex <= 'F') {
                value = unsigned(hex - 'A' + 10);
            } else {
                return std::nullopt;
            }
            unit = unit * 16 + value;
        }
        return unit;
    }

    bool Number() {
        Take('-');
        // After a leading 0 no more digits are taken: "01" leaves the 1 unread, and what reads
        // next refuses it.
        if (!Take('0') && !Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) {
            return false;
        }
        if (Take('e') || Take('E')) {
            // At most one sign is taken, so "1e+-2" fails for want of digits.
            if (!Take('+')) {
                Take('-');
            }
            return Digits();
        }
        return true;
    }

    bool Digits() {
        const std::size_t start = at_;
        while (Peek() >= '0' && Peek() <= '9') {
            ++at_;
        }
        return at_ > start;
    }

    bool Word(std::string_view word) {
        // Near the end substr gives a shorter piece, which is unequal to the word.
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    void SkipSpace() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') {
            ++at_;
        }
    }

    // The end reads as '\0', which no token starts with; a real zero byte looks the same and is
    // refused likewise.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool Take(char expected) {
        if (at_ < text_.size() && text_[at_] == expected) {
            ++at_;
            return true;
        }
        return false;
    }

    static constexpr int MaxDepth = 64;
    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

} // namespace

// Aborting makes a broken property a crash, which a fuzzer reports along with the input. The
// length is passed because a view need not end in a zero byte.
void Require(bool holds, std::string_view property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %.*s\n", int(property.size()), property.data());
        std::abort();
    }
}

// Nothing at the first malformed sequence; an empty text gives an empty string, which is not the
// same.
std::optional<std::u32string> StrictUtf8(std::string_view text) {
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // 0 marks a byte that cannot lead: 0x80 to 0xbf only continue, 0xc0 and 0xc1 could only
        // start overlong forms, and from 0xf5 on the point would pass 0x10ffff.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xc2 ? 0
                                   : lead < 0xe0 ? 2
                                   : lead < 0xf0 ? 3
                                   : lead < 0xf5 ? 4
                                                 : 0;
        if (length == 0 || text.size() - at < length) {
            return std::nullopt;
        }
        // The shift leaves the lead's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for
        // four. E3 81 82 starts as 3, becomes 0xc1, then 0x3042.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t next = 1; next < length; ++next) {
            const unsigned char byte = static_cast<unsigned char>(text[at + next]);
            if ((byte & 0xc0) != 0x80) {
                return std::nullopt;
            }
            point = point << 6 | (byte & 0x3f);
        }
        // Indexed by length, the least point that needs so many bytes: E0 80 80 gives 0, below
        // 0x800, and is refused as overlong. ED A0 80 gives the surrogate 0xd800, and F4 90 80 80
        // gives 0x110000, past the last point.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < least[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
            return std::nullopt;
        }
        points += point;
        at += length;
    }
    return points;
}

// Control characters, tab and newline among them, the line and paragraph separators, and the
// marks, embeddings, overrides and isolates that steer the direction of text.
bool IsHiddenOrLineBreak(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point <= 0x9f) || point == 0x2028 || point == 0x2029 ||
           (point >= 0x202a && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069) ||
           point == 0x200e || point == 0x200f || point == 0x061c;
}

std::string Base64(std::string_view bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        unsigned group = 0;
        for (std::size_t byte = 0; byte < 3; ++byte) {
            // Bytes missing from the last group count as zero, so the digits always sit at the
            // same shifts.
            group = group << 8 |
                    (at + byte < bytes.size() ? static_cast<unsigned char>(bytes[at + byte]) : 0);
        }
        // One byte needs two digits, two need three, three need four, and '=' fills the rest: "M"
        // is 0x4d0000, whose first digits are 19 and 16, giving "TQ==".
        const std::size_t shown = std::min<std::size_t>(bytes.size() - at, 3) + 1;
        for (std::size_t digit = 0; digit < 4; ++digit) {
            encoded += digit < shown ? digits[group >> (18 - 6 * digit) & 0x3f] : '=';
        }
    }
    return encoded;
}

// An empty text is not JSON, since a value must be read.
bool IsJson(std::string_view text) {
    return JsonReader(text).WholeValue();
}

} // namespace zolt::fuzz
