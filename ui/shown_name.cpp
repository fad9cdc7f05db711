// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shown_name.h"

#include "rewrite/text_conversion.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

// The encoding's name as Japanese editors' menus give it, in ASCII that every
// face shows. The window's names are whole paths, which begin with a slash,
// so no name shown as it is begins with the mark.
constexpr std::string_view ShiftJisMark = "[Shift_JIS] ";

// Nothing when the part is UTF-8 or not Shift_JIS either. A slash is never
// the second byte of a Shift_JIS pair, so parts split at slashes are whole.
std::optional<std::string> DecodedPart(std::string_view part) {
    if (zolt::ValidUtf8(part) == part) {
        return std::nullopt;
    }
    QStringDecoder decoder("Shift_JIS", QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(QByteArrayView(part.data(), qsizetype(part.size())));
    if (!decoder.isValid() || decoder.hasError()) {
        return std::nullopt;
    }
    return decoded.toStdString();
}

} // namespace

std::string NameAsShown(std::string_view name) {
    std::string shown;
    bool decoded = false;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        const std::optional<std::string> fromShiftJis = DecodedPart(part);
        shown += fromShiftJis ? *fromShiftJis : std::string(part);
        decoded = decoded || fromShiftJis;
        if (slash < name.size()) {
            shown += '/';
        }
        start = slash + 1;
    }
    return decoded ? std::string(ShiftJisMark) + shown : shown;
}
