#include "japanese_text.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

void InstallJapaneseText(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }

    // The window asks for the IPA Gothic faces by name: looking up a face that
    // is there first is much cheaper than falling back from one that is not.
    // Where they are missing, faces of the same kind stand in.
    QFont::insertSubstitutions(QStringLiteral("IPAGothic"),
                               {QStringLiteral("ＭＳ ゴシック"),
                                QStringLiteral("Noto Sans Mono CJK JP"),
                                QStringLiteral("VL Gothic"), QStringLiteral("monospace")});
    QFont::insertSubstitutions(QStringLiteral("IPAPGothic"),
                               {QStringLiteral("ＭＳ Ｐゴシック"),
                                QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                                QStringLiteral("sans-serif")});
}
