#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace translations {

namespace {

// Two Chinese translations stand for all: the Traditional one (written for Taiwan) serves
// Hong Kong and Macau too, the Simplified one (for the mainland) Singapore and the rest.
// Qt's own come in the same two.
QLocale translationLocale(const QLocale& locale) {
    if (locale.language() != QLocale::Chinese) return locale;
    return locale.script() == QLocale::TraditionalChineseScript
               ? QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
               : QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

} // namespace

void install(const QLocale& userLocale) {
    const QLocale locale = translationLocale(userLocale);
    // Owned here, not by the application: a test may install a language and then another.
    static std::unique_ptr<QTranslator> player, qt;
    for (auto* t : {&player, &qt}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    // Ours are built into the program; Qt's come with the system's Qt, when installed.
    auto own = std::make_unique<QTranslator>();
    if (own->load(locale, QStringLiteral("orvane"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator((player = std::move(own)).get());
    // Where Qt has none for the language (Vietnamese, Indonesian, Thai), the program brings
    // its own of the texts a user meets: the standard buttons, message boxes, the file
    // dialog, the text fields' menu. Qt's full one wins wherever it is installed.
    auto base = std::make_unique<QTranslator>();
    const QString qtbase = QStringLiteral("qtbase");
    if (base->load(locale, qtbase, QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        base->load(locale, qtbase, QStringLiteral("_"), QStringLiteral(":/i18n/qt")))
        QCoreApplication::installTranslator((qt = std::move(base)).get());
}

} // namespace translations
