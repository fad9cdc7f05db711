// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/japanese_text.h"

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

    // Stand-ins only where a face is missing: Qt works out the fallbacks of
    // every font with substitutes at its first use, a few milliseconds at
    // start-up. Both of a face's names are looked for, since Qt lists it by
    // the one of the user's language; hasFamily would run each through
    // fontconfig's rules, half the work of loading a face, and before Qt has
    // listed the fonts it misses a face listed by its Japanese name.
    const QStringList installed = QFontDatabase::families();
    const auto standIns = [&installed](const QString& face, const QString& japaneseName,
                                       const QStringList& faces) {
        if (!installed.contains(face, Qt::CaseInsensitive) &&
            !installed.contains(japaneseName, Qt::CaseInsensitive)) {
            QFont::insertSubstitutions(face, faces);
        }
    };
    standIns(QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
             {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("Noto Sans Mono CJK JP"),
              QStringLiteral("VL Gothic"), QStringLiteral("monospace")});
    standIns(QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
             {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP"),
              QStringLiteral("VL PGothic"), QStringLiteral("sans-serif")});
}
