#include "interface_language.h"

#include "screens/interface_locale.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace zodiquill {

using namespace Qt::StringLiterals;

namespace {

constexpr auto CatalogueFolder = ":/i18n"_L1;

bool programHasCatalogue(const QString &language)
{
    return QFile::exists(CatalogueFolder + "/zodiquill_"_L1 + language + ".qm"_L1);
}

} // namespace

QString catalogueLanguageFor(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        const QLocale locale(tag);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        // Chinese is chosen by script: Hong Kong and Macau read the
        // traditional characters of Taiwan, Singapore the simplified ones.
        QStringList candidates;
        if (locale.language() == QLocale::Chinese) {
            candidates = {locale.script() == QLocale::TraditionalHanScript ? u"zh_TW"_s
                                                                           : u"zh_CN"_s};
        } else {
            candidates = {locale.name(), QLocale::languageToCode(locale.language())};
        }
        for (const QString &language : std::as_const(candidates)) {
            if (programHasCatalogue(language))
                return language;
        }
    }
    return {};
}

InterfaceLanguage::InterfaceLanguage(const QStringList &uiLanguages)
    : chosen(catalogueLanguageFor(uiLanguages))
{
    if (chosen.isEmpty())
        chosen = u"en"_s;
    setInterfaceLocale(QLocale(chosen));
    // The English texts are the sources' own, and Qt's are English too.
    if (chosen == "en"_L1)
        return;
    if (programCatalogue.load(u"zodiquill_"_s + chosen, CatalogueFolder))
        programInstalled = QCoreApplication::installTranslator(&programCatalogue);
    // Missing when Qt's translations are not installed: Qt's dialogs then
    // stay English.
    if (qtCatalogue.load(u"qtbase_"_s + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled = QCoreApplication::installTranslator(&qtCatalogue);
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (qtInstalled)
        QCoreApplication::removeTranslator(&qtCatalogue);
    if (programInstalled)
        QCoreApplication::removeTranslator(&programCatalogue);
    setInterfaceLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace zodiquill
