#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace zodiquill {

// The catalogue for the first of the user's languages (most wanted first, as
// QLocale::uiLanguages() gives them) that the program speaks: "de", "zh_TW",
// "en" … An empty text when it speaks none of them; the texts are then the
// English of the sources, as for "en".
QString catalogueLanguageFor(const QStringList &uiLanguages);

// Installs, for as long as it lives, the program's catalogue and Qt's own
// (for the file, print and message dialogs) in the language chosen from
// `uiLanguages`. English needs neither, so nothing is loaded for it. Made
// after the application object and before any window.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QStringList &uiLanguages = QLocale().uiLanguages());
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // "en" when the interface speaks English.
    QString language() const { return chosen; }
    // Whether Qt's own catalogue for the language was found and installed.
    bool qtCatalogueInstalled() const { return qtInstalled; }

private:
    QString chosen;
    QTranslator programCatalogue;
    QTranslator qtCatalogue;
    bool programInstalled = false;
    bool qtInstalled = false;
};

} // namespace zodiquill
