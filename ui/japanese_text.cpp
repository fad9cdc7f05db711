// SPDX-License-Identifier: GPL-3.0-or-later
#include "japanese_text.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

void InstallJapaneseText(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }

    // The window asks for the IPA Gothic faces by name. Stand-ins of the same
    // kind are named only where a face is missing: Qt works out the fallback
    // faces of every font that has substitutes as soon as it is first used,
    // which costs a few milliseconds at start-up.
    const auto standIns = [](const QString& face, const QStringList& faces) {
        if (!QFontDatabase::hasFamily(face)) {
            QFont::insertSubstitutions(face, faces);
        }
    };
    standIns(QStringLiteral("IPAGothic"),
             {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("Noto Sans Mono CJK JP"),
              QStringLiteral("VL Gothic"), QStringLiteral("monospace")});
    standIns(QStringLiteral("IPAPGothic"),
             {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP"),
              QStringLiteral("VL PGothic"), QStringLiteral("sans-serif")});
}
