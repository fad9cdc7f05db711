// SPDX-License-Identifier: GPL-3.0-or-later
#include "shown_name.h"

#include "text_conversion.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The part decoded from Shift_JIS, or the part as it is when it is not
// Shift_JIS either. A slash is never the second byte of a Shift_JIS pair, so
// the parts of a name split at slashes are whole.
std::string DecodedPart(std::string_view part) {
    if (zolt::ValidUtf8(part) == part) {
        return std::string(part);
    }
    QStringDecoder decoder("Shift_JIS", QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(QByteArrayView(part.data(), qsizetype(part.size())));
    return decoder.isValid() && !decoder.hasError() ? decoded.toStdString() : std::string(part);
}

} // namespace

std::string NameAsShown(std::string_view name) {
    std::string shown;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        shown += DecodedPart(name.substr(start, slash - start));
        if (slash < name.size()) {
            shown += '/';
        }
        start = slash + 1;
    }
    return shown;
}
