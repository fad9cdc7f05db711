// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/notice.h"
#include "window/window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <string>
#include <string_view>
#include <vector>

namespace zolt {
namespace {

// The lines of a text, each as its code points.
std::vector<std::u32string> LinesOf(std::string_view text) {
    std::vector<std::u32string> lines(1);
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t more = 1; more < length; ++more) {
            code = code << 6 | (static_cast<unsigned char>(text[at + more]) & 0x3f);
        }
        at += length;
        if (code == U'\n') {
            lines.emplace_back();
        } else {
            lines.back() += code;
        }
    }
    return lines;
}

struct BoxText {
    const char* name;
    std::string text;
};

std::vector<BoxText> BoxTexts() {
    using namespace Notices;
    namespace texts = WindowTexts;
    std::vector<BoxText> boxes;
    for (const auto& [name, notice] :
         {std::pair{"NoFile", &NoFile}, {"NoOption", &NoOption}, {"Done", &Done},
          {"OpenFailed", &OpenFailed}, {"TooSmall", &TooSmall}, {"ReadFailed", &ReadFailed},
          {"WriteFailed", &WriteFailed}, {"WriteUndone", &WriteUndone},
          {"NotConfirmed", &NotConfirmed}, {"Busy", &Busy}, {"FileChanged", &FileChanged},
          {"ChangedWhileRewriting", &ChangedWhileRewriting}, {"Replaced", &Replaced},
          {"BackupFailed", &BackupFailed}, {"LockFailed", &LockFailed},
          {"UnusableName", &texts::UnusableName}, {"DropOneFile", &texts::DropOneFile},
          {"DropNoFolder", &texts::DropNoFolder}, {"DropNotHere", &texts::DropNotHere}}) {
        boxes.push_back({name, notice->text});
    }
    boxes.push_back({"ForeignSaveQuestion", texts::ForeignSaveQuestion({2842, "\xff\xfe"}).text});
    boxes.push_back({"ForeignSaveQuestion, the money",
                     texts::ForeignSaveQuestion({29, "A A A"}).text});
    boxes.push_back({"FinishQuestion", std::string(texts::FinishQuestion)});
    return boxes;
}

// How wide a character shows: two columns for the full-width forms of East
// Asian text, one for the rest.
std::size_t ColumnsOf(char32_t code) {
    const bool wide = (code >= 0x1100 && code <= 0x115f) || (code >= 0x2e80 && code <= 0xa4cf) ||
                      (code >= 0xac00 && code <= 0xd7a3) || (code >= 0xf900 && code <= 0xfaff) ||
                      (code >= 0xfe30 && code <= 0xfe4f) || (code >= 0xff00 && code <= 0xff60) ||
                      (code >= 0xffe0 && code <= 0xffe6);
    return wide ? 2 : 1;
}

// Japanese has no spaces for a box to break at, so it breaks anywhere, inside
// a word too, and may leave a character or two alone: the texts break their
// lines themselves, at the end of a phrase (after 。、）？ or a particle) or
// before a bracket, into lines no wider than 20 full-width characters, which
// the narrowest box (Wine's, from its dialog template) shows whole.
TEST(BoxTexts, BreakBetweenPhrasesIntoLinesOfThreeCharactersOrMore) {
    constexpr std::u32string_view PhraseEnds[] = {U"。", U"、", U"）", U"？", U"の", U"は", U"が",
                                                  U"を", U"に", U"で", U"から", U"なく"};
    constexpr std::size_t WidestLine = 40; // in columns
    for (const BoxText& box : BoxTexts()) {
        const std::vector<std::u32string> lines = LinesOf(box.text);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const std::u32string& line = lines[index];
            std::size_t columns = 0;
            for (const char32_t code : line) {
                columns += ColumnsOf(code);
            }
            EXPECT_GE(line.size(), 3u) << box.name << ", line " << index + 1;
            EXPECT_LE(columns, WidestLine) << box.name << ", line " << index + 1;
            if (index + 1 < lines.size()) {
                const bool phraseEnds = std::any_of(
                    std::begin(PhraseEnds), std::end(PhraseEnds),
                    [&](std::u32string_view end) { return line.ends_with(end); });
                const bool bracketFollows = lines[index + 1].starts_with(U'（');
                EXPECT_TRUE(phraseEnds || bracketFollows) << box.name << ", line " << index + 1;
            }
        }
    }
}

// The texts that the window has always shown stay as they were, each on one
// line.
TEST(BoxTexts, TheFirstTextsStayCharacterForCharacter) {
    EXPECT_EQ(Notices::NoFile.text, "ファイル名が指定されてません");
    EXPECT_EQ(Notices::NoOption.text, "一つもチェックされてません");
    EXPECT_EQ(Notices::Done.text, "書き換えが終了しました");
    EXPECT_EQ(WindowTexts::FinishQuestion, "作業を終了しますか？");
}

} // namespace
} // namespace zolt
