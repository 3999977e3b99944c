// The program in each of its languages, with the real catalogues: every
// window's texts fit, the key controls are translated, Qt's own dialogs
// speak the same language, and saved records do not depend on it.

#include "../support/fake_platform_services.h"
#include "../support/files.h"
#include "../support/widgets.h"
#include "content/make_reading.h"
#include "records/record_file_check.h"
#include "records/saved_record.h"
#include "records/text_shift.h"
#include "reports/compose_report.h"
#include "screens/about_window.h"
#include "screens/chinese_reading_screen.h"
#include "screens/link_label.h"
#include "screens/main_screen.h"
#include "screens/report_window.h"
#include "screens/star_reading_screen.h"
#include "shell/interface_language.h"

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::breaksBetween;
using zodiquill::testing::bytesOf;
using zodiquill::testing::FakePlatformServices;

namespace {

struct Language {
    const char *tag;       // as QLocale::uiLanguages() gives it
    const char *catalogue; // the catalogue chosen for it
};
// Five non-English languages. The catalogue name also serves as the data row tag in
// addLanguageRows.
constexpr Language Languages[] = {
    {"de-DE", "de"}, {"es-ES", "es"}, {"fr-FR", "fr"}, {"zh-CN", "zh_CN"}, {"zh-TW", "zh_TW"},
};

// Builds both the Chinese and the star reading from the same birth details.
CurrentReading readingOf(const QString &name, Sex sex, QDate born)
{
    return bothReadings({name, sex, born});
}

// Every window of the program, made and shown as the user sees them.
struct Windows {
    // Records the messages the windows show, for the tests to read back, and answers file prompts
    // from fileAnswers in order.
    FakePlatformServices services;
    CurrentReading empty;
    // The longest animal, sign and month names in English.
    CurrentReading chinese = readingOf(u"Ada Lovelace"_s, Sex::Female, QDate(1993, 9, 30));
    CurrentReading star = readingOf(u"Leo Tolstoy"_s, Sex::Male, QDate(1990, 12, 1));
    // Members are set up in declaration order, so services and the readings exist before the
    // windows that take them.
    std::unique_ptr<MainScreen> main = std::make_unique<MainScreen>(empty, services);
    std::unique_ptr<ChineseReadingScreen> chineseScreen =
        std::make_unique<ChineseReadingScreen>(chinese);
    std::unique_ptr<StarReadingScreen> starScreen = std::make_unique<StarReadingScreen>(star);
    std::unique_ptr<ReportWindow> chineseReport =
        std::make_unique<ReportWindow>(ReadingKind::Chinese, chinese, services, services);
    std::unique_ptr<ReportWindow> starReport =
        std::make_unique<ReportWindow>(ReadingKind::Star, star, services, services);
    std::unique_ptr<AboutWindow> about = std::make_unique<AboutWindow>();

    // Its order is the order of englishSizes, which is indexed by position.
    QList<QWidget *> all() const
    {
        return {main.get(),          chineseScreen.get(), starScreen.get(),
                chineseReport.get(), starReport.get(),    about.get()};
    }
    void showAll() const
    {
        for (QWidget *w : all()) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
    }
};

// The texts of a widget that are cut off: its size hint (or the height its
// text needs at its width) against the room it has.
QStringList clippedTexts(const QWidget &window)
{
    QStringList clipped;
    const auto check = [&](const QWidget *w, const QString &text) {
        if (!w->isVisibleTo(&window) || text.isEmpty())
            return;
        const QSize has = w->size();
        bool fits;
        // Widgets whose height depends on width, such as wrapping labels, are judged by the height
        // needed at their current width plus their minimum width. Others are judged by their size
        // hint in both dimensions.
        if (w->hasHeightForWidth())
            fits = w->heightForWidth(has.width()) <= has.height() &&
                   w->minimumSizeHint().width() <= has.width();
        else
            fits = w->sizeHint().width() <= has.width() && w->sizeHint().height() <= has.height();
        if (!fits)
            clipped.append(u"%1 \"%2\": needs %3x%4, has %5x%6"_s.arg(
                w->objectName(), text, QString::number(w->sizeHint().width()),
                QString::number(w->hasHeightForWidth() ? w->heightForWidth(has.width())
                                                       : w->sizeHint().height()),
                QString::number(has.width()), QString::number(has.height())));
    };
    for (const QLabel *l : window.findChildren<QLabel *>())
        check(l, l->text());
    for (const LinkLabel *l : window.findChildren<LinkLabel *>())
        check(l, l->text());
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
        check(b, b->text());
    for (const QComboBox *c : window.findChildren<QComboBox *>())
        check(c, c->currentText());
    // A line edit scrolls a text that is too long; the reading's short fields
    // must show whole. Qt keeps two pixels each side inside the contents.
    for (const QLineEdit *e : window.findChildren<QLineEdit *>()) {
        if (!e->isVisibleTo(&window) || e->text().isEmpty())
            continue;
        QStyleOptionFrame option;
        option.initFrom(e);
        option.lineWidth =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
        // For example, a 100 px contents rect leaves 96 px for the text.
        if (e->fontMetrics().horizontalAdvance(e->text()) > contents.width() - 2 * 2)
            clipped.append(u"%1 \"%2\""_s.arg(e->objectName(), e->text()));
    }
    for (const QMenuBar *m : window.findChildren<QMenuBar *>()) {
        QStringList titles;
        for (const QAction *a : m->actions())
            titles.append(a->text());
        // check measures the bar's own size hint. The joined titles serve only to skip an empty
        // bar and to name it in the report.
        check(m, titles.join(u" | "_s));
    }
    // The calendar's table: every column in view, every day name in its column.
    for (const QCalendarWidget *c : window.findChildren<QCalendarWidget *>()) {
        // The calendar's day grid is its QTableView child; row 0 of its model holds the day names.
        const auto *days = c->findChild<QTableView *>();
        if (!c->isVisibleTo(&window) || !days)
            continue;
        int columns = 0;
        for (int column = 0; column < days->model()->columnCount(); ++column) {
            columns += days->columnWidth(column);
            // Drawn in the header's own font, with a margin each side, or cut to "d…".
            const QModelIndex header = days->model()->index(0, column);
            const QString name = header.data().toString();
            const QVariant font = header.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : days->font());
            // For example, a focus margin of 2 gives 2 * (2 + 1) = 6 px.
            const int margins =
                2 * (days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1);
            if (metrics.horizontalAdvance(name) + margins > days->columnWidth(column))
                clipped.append(u"%1 \"%2\""_s.arg(c->objectName(), name));
        }
        // The column widths summed across must fit the viewport, or some column is scrolled out of
        // view.
        if (columns > days->viewport()->width())
            clipped.append(
                u"%1: columns %2 wide in %3"_s.arg(c->objectName(), QString::number(columns),
                                                   QString::number(days->viewport()->width())));
    }
    for (const QGroupBox *g : window.findChildren<QGroupBox *>()) {
        if (!g->isVisibleTo(&window) || g->title().isEmpty())
            continue;
        // The title is drawn on the frame: it needs its width and a little.
        const int titleWidth = g->fontMetrics().horizontalAdvance(g->title()) + 8;
        if (titleWidth > g->width())
            clipped.append(u"%1 title \"%2\""_s.arg(g->objectName(), g->title()));
    }
    return clipped;
}

QString withoutAccessKey(QString text)
{
    // "&Print", and the Chinese "打印(&P)".
    static const QRegularExpression key(u"\\(&[A-Z]\\)|&(?=[^&])"_s);
    // A single & before a non-& character is removed, along with any "(&X)" suffix. "A&&B" keeps
    // only the first &, giving "A&B"; "打印(&P)" gives "打印".
    return text.remove(key);
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void environmentChoosesTheLanguage_data();
    void environmentChoosesTheLanguage();
    void languageFollowsTheUsersOrder_data();
    void languageFollowsTheUsersOrder();
    void everyWindowFitsAndIsTranslated_data();
    void everyWindowFitsAndIsTranslated();
    void accessKeysAreUniquePerWindow_data();
    void accessKeysAreUniquePerWindow();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();
    void nameInChineseCharactersIsRefusedInTheLanguage_data();
    void nameInChineseCharactersIsRefusedInTheLanguage();
    void dateIsWrittenOutInTheLanguage_data();
    void dateIsWrittenOutInTheLanguage();
    void dateFormatInTheNoteStaysWhole_data();
    void dateFormatInTheNoteStaysWhole();
    void reasonsARecordCannotBeReadAreTranslated_data();
    void reasonsARecordCannotBeReadAreTranslated();
    void recordsAreTheSameInEveryLanguage();
    void everyReadingIsTranslatedAndFits_data();
    void everyReadingIsTranslatedAndFits();

private:
    void addLanguageRows();
    // Filled once, in initTestCase, while English is the interface language.
    QList<QSize> englishSizes; // in the order of Windows::all()
};

void TestLanguages::initTestCase()
{
    // The fixed sizes every language must keep.
    const InterfaceLanguage english({u"en-US"_s});
    Windows windows;
    windows.showAll();
    for (QWidget *w : windows.all())
        englishSizes.append(w->size());
}

void TestLanguages::addLanguageRows()
{
    // Five rows shared by several tests, each with a QLocale tag and its expected catalogue.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("catalogue");
    for (const Language &l : Languages)
        QTest::newRow(l.catalogue)
            << QString::fromLatin1(l.tag) << QString::fromLatin1(l.catalogue);
}

void TestLanguages::languageFollowsTheUsersOrder_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("catalogue");
    // A regional variant maps to its base catalogue. Chinese is chosen by region: Singapore gives
    // simplified, Hong Kong gives traditional. The first supported entry wins, and English counts
    // as supported, so it ends the search.
    QTest::newRow("German") << QStringList{u"de-DE"_s, u"de-Latn-DE"_s, u"de"_s} << u"de"_s;
    QTest::newRow("Austrian German") << QStringList{u"de-AT"_s} << u"de"_s;
    QTest::newRow("Mexican Spanish") << QStringList{u"es-MX"_s, u"es-Latn-MX"_s} << u"es"_s;
    QTest::newRow("Canadian French") << QStringList{u"fr-CA"_s} << u"fr"_s;
    QTest::newRow("Chinese, China")
        << QStringList{u"zh-CN"_s, u"zh-Hans-CN"_s, u"zh"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese, Singapore") << QStringList{u"zh-SG"_s, u"zh-Hans-SG"_s} << u"zh_CN"_s;
    QTest::newRow("Chinese, Taiwan") << QStringList{u"zh-TW"_s, u"zh-Hant-TW"_s} << u"zh_TW"_s;
    QTest::newRow("Chinese, Hong Kong") << QStringList{u"zh-HK"_s, u"zh-Hant-HK"_s} << u"zh_TW"_s;
    QTest::newRow("first wanted first") << QStringList{u"fr"_s, u"de-DE"_s} << u"fr"_s;
    QTest::newRow("unknown, then Spanish") << QStringList{u"ja-JP"_s, u"es-ES"_s} << u"es"_s;
    QTest::newRow("English before German") << QStringList{u"en-GB"_s, u"de"_s} << u"en"_s;
    QTest::newRow("none the program has") << QStringList{u"ja-JP"_s, u"ko"_s} << u"en"_s;
    QTest::newRow("C locale") << QStringList{u"C"_s} << u"en"_s;
    QTest::newRow("nothing") << QStringList{} << u"en"_s;
}

void TestLanguages::languageFollowsTheUsersOrder()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, catalogue);
    const InterfaceLanguage language(uiLanguages);
    QCOMPARE(language.language(), catalogue);
    // English loads nothing, not even Qt's catalogue.
    QCOMPARE(language.qtCatalogueInstalled(), catalogue != "en"_L1);
    const QString proceed = QCoreApplication::translate("MainScreen", "&Proceed");
    // "&Proceed" comes back unchanged only when English is chosen.
    QCOMPARE(proceed == "&Proceed"_L1, catalogue == "en"_L1);
}

void TestLanguages::environmentChoosesTheLanguage_data()
{
    // What Qt 6.4 reads, as the program's help shows it: LANGUAGE (a list,
    // most wanted first) before LC_ALL, LC_MESSAGES and LANG.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("usage"); // the help's first line
    const QString german = u"Aufruf: zodiquill [Optionen] [Datei]"_s;
    QTest::newRow("LANG") << QStringList{u"LANG=de_DE.UTF-8"_s} << german;
    QTest::newRow("LANG, Simplified Chinese")
        << QStringList{u"LANG=zh_CN.UTF-8"_s} << u"用法：zodiquill [选项] [记录文件]"_s;
    QTest::newRow("LANG, Traditional Chinese")
        << QStringList{u"LANG=zh_TW.UTF-8"_s} << u"用法：zodiquill [選項] [解讀檔案]"_s;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{u"LANG=de_DE.UTF-8"_s, u"LC_MESSAGES=es_ES.UTF-8"_s}
        << u"Uso: zodiquill [opciones] [lectura]"_s;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{u"LC_MESSAGES=es_ES.UTF-8"_s, u"LC_ALL=de_DE.UTF-8"_s} << german;
    QTest::newRow("LANGUAGE over LC_ALL")
        << QStringList{u"LC_ALL=es_ES.UTF-8"_s, u"LANGUAGE=fr:de"_s}
        << u"Usage : zodiquill [options] [fiche]"_s;
    QTest::newRow("LANGUAGE, first it has")
        << QStringList{u"LANG=fr_FR.UTF-8"_s, u"LANGUAGE=ja:de"_s} << german;
    QTest::newRow("LANGUAGE, English first")
        << QStringList{u"LANG=de_DE.UTF-8"_s, u"LANGUAGE=en_GB:de"_s}
        << u"Usage: zodiquill [options] [record]"_s;
    // Unlike gettext, Qt reads LANGUAGE even in the C locale.
    QTest::newRow("LANGUAGE in the C locale")
        << QStringList{u"LANG=C.UTF-8"_s, u"LANGUAGE=de"_s} << german;
    QTest::newRow("a language it does not have")
        << QStringList{u"LANG=ja_JP.UTF-8"_s} << u"Usage: zodiquill [options] [record]"_s;
}

void TestLanguages::environmentChoosesTheLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, usage);
    QProcess program;
    QProcessEnvironment clean;
    // section splits "LANG=de_DE.UTF-8" into "LANG" and everything after the first '='. Nothing
    // else from the parent environment is passed on.
    for (const QString &setting : std::as_const(environment))
        clean.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    program.setProcessEnvironment(clean);
    program.start(QStringLiteral(ZODIQUILL_PROGRAM), {u"--help"_s});
    // A hanging child fails after 10 s instead of stopping the run.
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    // Written in the locale's encoding; every row's is UTF-8 or ASCII.
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(help.section(u'\n', 0, 0), usage);
}

void TestLanguages::everyWindowFitsAndIsTranslated_data()
{
    addLanguageRows();
}

// Every window in the row's language must keep the English width exactly, and may grow taller only
// for Chinese.
void TestLanguages::everyWindowFitsAndIsTranslated()
{
    QFETCH(QString, tag);
    const InterfaceLanguage language({tag});
    const bool cjk = tag.startsWith("zh"_L1);
    Windows windows;
    windows.showAll();

    const QList<QWidget *> all = windows.all();
    // For a look at them: ZODIQUILL_GRAB_FOLDER=<folder> tst_languages
    const QString grabs = qEnvironmentVariable("ZODIQUILL_GRAB_FOLDER");
    for (qsizetype i = 0; i < all.size(); ++i) {
        QWidget *w = all.at(i);
        if (!grabs.isEmpty())
            w->grab().save(
                u"%1/%2-%3.png"_s.arg(grabs, QTest::currentDataTag(), QString::number(i)));
        // Chinese characters come from a font with taller lines: a window
        // may grow by that much, never by a line of text more.
        const int taller = cjk ? englishSizes.at(i).height() / 20 : 0;
        QVERIFY2(w->width() == englishSizes.at(i).width() &&
                     w->height() <= englishSizes.at(i).height() + taller,
                 qPrintable(u"%1 is %2x%3, in English %4x%5"_s.arg(
                     w->objectName(), QString::number(w->width()), QString::number(w->height()),
                     QString::number(englishSizes.at(i).width()),
                     QString::number(englishSizes.at(i).height()))));
        const QStringList clipped = clippedTexts(*w);
        if (!clipped.isEmpty())
            QFAIL(qPrintable(w->objectName() + u": "_s + clipped.join(u"; "_s)));
    }
    // The menus open at their own size; their texts only need to be there.
    for (const QMenu *menu : windows.chineseScreen->findChildren<QMenu *>())
        QVERIFY(menu->sizeHint().width() < 400);

    // Tries each kind of control by object name. A control that is missing yields a marker text,
    // which then fails the check below.
    const auto text = [](const QWidget *window, const char *name) {
        if (auto *b = window->findChild<QAbstractButton *>(QLatin1StringView(name)))
            return b->text();
        if (auto *l = window->findChild<QLabel *>(QLatin1StringView(name)))
            return l->text();
        if (auto *l = window->findChild<LinkLabel *>(QLatin1StringView(name)))
            return l->text();
        if (auto *g = window->findChild<QGroupBox *>(QLatin1StringView(name)))
            return g->title();
        return u"(no control %1)"_s.arg(QLatin1StringView(name));
    };
    // Each shown text must not begin with the English text. A prefix such as "Zodiquill is a
    // combination" also covers the longer English text that continues after it.
    const struct {
        const QWidget *window;
        const char *control;
        QString english;
    } keyControls[] = {
        {windows.main.get(), "proceedButton", u"&Proceed"_s},
        {windows.main.get(), "openButton", u"&Open Previously Saved Record"_s},
        {windows.main.get(), "birthDayCaption", u"Birth Day"_s},
        {windows.main.get(), "femaleButton", u"Female"_s},
        {windows.main.get(), "detailsBox", u"Your Details Please"_s},
        {windows.chineseScreen.get(), "animalCaption", u"Your Chinese Sign"_s},
        {windows.chineseScreen.get(), "animalLabel", u"Rooster"_s},
        {windows.chineseScreen.get(), "elementLabel", u"Water"_s},
        {windows.chineseScreen.get(), "nameLabel", u"Ms. / Mrs. Ada Lovelace"_s},
        {windows.chineseScreen.get(), "backButton", u"&Back"_s},
        {windows.starScreen.get(), "signCaption", u"Your Star Sign"_s},
        {windows.starScreen.get(), "signLabel", u"Sagittarius"_s},
        {windows.starScreen.get(), "printButton", u"&Print"_s},
        {windows.chineseReport.get(), "saveButton", u"&Save"_s},
        {windows.starReport.get(), "forumLink", u"The most popular online astrology forum"_s},
        {windows.about.get(), "descriptionLabel", u"Zodiquill is a combination"_s},
    };
    for (const auto &c : keyControls) {
        const QString shown = text(c.window, c.control);
        QVERIFY2(!shown.startsWith(c.english) && !shown.startsWith(u"(no control"_s),
                 qPrintable(u"%1 shows \"%2\""_s.arg(QLatin1StringView(c.control), shown)));
    }
    auto *months = windows.main->findChild<QComboBox *>(u"monthList"_s);
    QVERIFY(months->itemText(0) != "January"_L1);
    auto *menuBar = windows.chineseScreen->findChild<QMenuBar *>();
    QVERIFY(menuBar->actions().first()->text() != "&File"_L1);
    // The report's labels and names, the written-out date.
    const QString report =
        windows.starReport->findChild<QTextEdit *>(u"reportView"_s)->toPlainText();
    QVERIFY2(!report.contains("Date of Birth: "_L1) && !report.contains("December"_L1),
             qPrintable(report));

    // The messages of the main screen.
    windows.main->findChild<QPushButton *>(u"proceedButton"_s)->click();
    QCOMPARE(windows.services.messages.size(), 1);
    QVERIFY(windows.services.messages.first().text != "Please Enter Your Name"_L1);
}

void TestLanguages::accessKeysAreUniquePerWindow_data()
{
    addLanguageRows();
}

void TestLanguages::accessKeysAreUniquePerWindow()
{
    QFETCH(QString, tag);
    const InterfaceLanguage language({tag});
    Windows windows;
    // QKeySequence::mnemonic turns "&Print" into Alt+P, and an empty sequence means the text has
    // no key. For example, "打印(&P)" also gives Alt+P.
    const auto keyOf = [](const QString &text) {
        const QKeySequence sequence = QKeySequence::mnemonic(text);
        return sequence.isEmpty() ? QString() : sequence.toString();
    };
    // The keys reached with Alt from the window: its buttons and menu bar.
    for (QWidget *window : windows.all()) {
        QMap<QString, QString> owners;
        QStringList texts;
        for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
            texts.append(b->text());
        // The keys that work from the window are those of its buttons and menu bar. Each key may
        // belong to only one of them.
        if (const QMenuBar *bar = window->findChild<QMenuBar *>()) {
            for (const QAction *a : bar->actions())
                texts.append(a->text());
        }
        for (const QString &t : std::as_const(texts)) {
            const QString key = keyOf(t);
            if (key.isEmpty())
                continue;
            QVERIFY2(!owners.contains(key), qPrintable(u"%1: %2 is both \"%3\" and \"%4\""_s.arg(
                                                window->objectName(), key, owners.value(key), t)));
            owners.insert(key, t);
        }
        // Within each menu.
        for (const QMenu *menu : window->findChildren<QMenu *>()) {
            QMap<QString, QString> inMenu;
            for (const QAction *a : menu->actions()) {
                const QString key = keyOf(a->text());
                if (key.isEmpty())
                    continue;
                QVERIFY2(!inMenu.contains(key),
                         qPrintable(u"%1: %2 twice"_s.arg(menu->objectName(), key)));
                inMenu.insert(key, a->text());
            }
        }
    }
}

void TestLanguages::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("twoSided");
    QTest::newRow("de") << u"de-DE"_s << u"Abbrechen"_s << u"Ja"_s << u"Verzeichnis"_s
                        << u"Beidseitiger Druck"_s;
    QTest::newRow("es") << u"es-ES"_s << u"Cancelar"_s << u"Sí"_s << u"Carpeta"_s
                        << u"Impresión a doble cara"_s;
    QTest::newRow("fr") << u"fr-FR"_s << u"Annuler"_s << u"Oui"_s << u"Dossier"_s
                        << u"Impression recto verso"_s;
    QTest::newRow("zh_CN") << u"zh-CN"_s << u"取消"_s << u"是"_s << u"文件夹"_s << u"双面打印"_s;
    QTest::newRow("zh_TW") << u"zh-TW"_s << u"取消"_s << u"是"_s << u"資料夾"_s << u"雙面列印"_s;
}

// Looks strings up in Qt's own catalogues through real Qt widgets, with the row's expected texts.
void TestLanguages::qtDialogsSpeakTheLanguage()
{
    QFETCH(QString, tag);
    QFETCH(QString, cancel);
    QFETCH(QString, yes);
    QFETCH(QString, folder);
    QFETCH(QString, twoSided);
    const InterfaceLanguage language({tag});
    if (!language.qtCatalogueInstalled()) {
        // Without Qt's catalogues, the test is skipped locally but fails when CI is "true".
        if (qEnvironmentVariable("CI") == "true"_L1)
            QFAIL("Qt's catalogues are missing: install qt6-translations-l10n");
        QSKIP("Qt's catalogues are not installed (qt6-translations-l10n)");
    }

    // Qt's own file dialog, as the program opens it (shown, never run).
    QFileDialog dialog(nullptr, u"title"_s);
    // The native dialog is turned off, so Qt's widgets and their translated texts are the ones
    // shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(withoutAccessKey(buttons->button(QDialogButtonBox::Cancel)->text()), cancel);
    // Its Type column, which Qt's catalogues of this Qt leave English in
    // most of the languages.
    QTemporaryDir folders;
    QVERIFY(dialog.iconProvider());
    // The icon provider's type name for a real folder, which the temporary folder gives.
    QCOMPARE(dialog.iconProvider()->type(QFileInfo(folders.path())), folder);
    dialog.close();
    // The print dialog's options, looked up as Qt's print dialog asks for them.
    QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing"),
             twoSided);

    QMessageBox question(QMessageBox::Information, u"title"_s, u"text"_s,
                         QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(withoutAccessKey(question.button(QMessageBox::Yes)->text()), yes);
}

void TestLanguages::nameInChineseCharactersIsRefusedInTheLanguage_data()
{
    addLanguageRows();
}

// Saving a record whose name is in Chinese characters must write nothing and show one message. The
// message quotes the name and advises pinyin in the interface language.
void TestLanguages::nameInChineseCharactersIsRefusedInTheLanguage()
{
    QFETCH(QString, tag);
    const InterfaceLanguage language({tag});
    QTemporaryDir folder;
    const QString path = folder.filePath(u"wang.chi"_s);
    CurrentReading reading = readingOf(u"王小明"_s, Sex::Male, QDate(1988, 2, 17));

    FakePlatformServices services;
    // The fake hands this path to the save prompt, so the only thing left to stop the write is the
    // name.
    services.fileAnswers.push_back(path);
    ReportWindow report(ReadingKind::Chinese, reading, services, services);
    report.findChild<QPushButton *>(u"saveButton"_s)->click();

    QVERIFY(!QFile::exists(path));
    QCOMPARE(services.messages.size(), 1);
    const QString message = services.messages.first().text;
    QVERIFY2(message.contains(u"王"_s), qPrintable(message));
    // The advice to write the name in Latin letters, in the user's language.
    QVERIFY2(message.contains(u"pinyin"_s, Qt::CaseInsensitive) || message.contains(u"拼音"_s),
             qPrintable(message));
    QVERIFY2(!message.contains(u"Latin letters"_s), qPrintable(message));
    // Two sentences, joined as the language joins them: no blank after a
    // Chinese full stop, one after any other.
    if (tag.startsWith("zh"_L1))
        QVERIFY2(!message.contains(u"。 "_s), qPrintable(message));
    else
        QVERIFY2(message.contains(u". "_s) && !message.contains(u".  "_s), qPrintable(message));
}

void TestLanguages::dateIsWrittenOutInTheLanguage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("written");
    QTest::newRow("en, the first") << u"en-US"_s << QDate(2000, 1, 1) << u"January 1, 2000"_s;
    QTest::newRow("en") << u"en-US"_s << QDate(1990, 3, 21) << u"March 21, 1990"_s;
    QTest::newRow("de, the first") << u"de-DE"_s << QDate(2000, 1, 1) << u"1. Januar 2000"_s;
    QTest::newRow("es, the first") << u"es-ES"_s << QDate(2000, 1, 1) << u"1 de enero de 2000"_s;
    // French writes the first of a month as an ordinal, and only the first.
    QTest::newRow("fr, the first") << u"fr-FR"_s << QDate(2000, 1, 1) << u"1er janvier 2000"_s;
    QTest::newRow("fr, the 21st") << u"fr-FR"_s << QDate(1990, 3, 21) << u"21 mars 1990"_s;
    QTest::newRow("fr, the 11th") << u"fr-FR"_s << QDate(1990, 3, 11) << u"11 mars 1990"_s;
    QTest::newRow("zh_CN, the first") << u"zh-CN"_s << QDate(2000, 1, 1) << u"2000年1月1日"_s;
    QTest::newRow("zh_TW, the first") << u"zh-TW"_s << QDate(2000, 1, 1) << u"2000年1月1日"_s;
}

// Entry 1 of the star report is the date line. value(1) gives an empty text if it is missing,
// which fails endsWith.
void TestLanguages::dateIsWrittenOutInTheLanguage()
{
    QFETCH(QString, tag);
    QFETCH(QDate, date);
    QFETCH(QString, written);
    const InterfaceLanguage language({tag});
    CurrentReading reading;
    reading.birthDetails.dateOfBirth = date;
    // As the star-sign report gives it, after its label.
    const QString line = composeStarReport(reading).value(1).text;
    // The written date is followed by four CRLF pairs.
    QVERIFY2(line.endsWith(written + u"\r\n\r\n\r\n\r\n"_s), qPrintable(line));
    QVERIFY2(!line.startsWith("Date of Birth"_L1) || tag.startsWith("en"_L1), qPrintable(line));
}

void TestLanguages::dateFormatInTheNoteStaysWhole_data()
{
    // The lists are month, day, year in every language; a note that names
    // the format in letters names it as the catalogue's phrase does.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("inNote"); // or the order said in words
    QTest::newRow("en") << u"en-US"_s << u"MM/DD/YYYY"_s << true;
    QTest::newRow("de") << u"de-DE"_s << u"MM/TT/JJJJ"_s << false;
    QTest::newRow("es") << u"es-ES"_s << u"MM/DD/AAAA"_s << false;
    QTest::newRow("fr") << u"fr-FR"_s << u"MM/JJ/AAAA"_s << true;
    QTest::newRow("zh_CN") << u"zh-CN"_s << u"月/日/年"_s << true;
    QTest::newRow("zh_TW") << u"zh-TW"_s << u"月/日/年"_s << true;
}

// The note puts word joiners, U+2060, into the format phrase so that it never breaks at a slash.
// Any row without the phrase must have no slash at all.
void TestLanguages::dateFormatInTheNoteStaysWhole()
{
    QFETCH(QString, tag);
    QFETCH(QString, phrase);
    QFETCH(bool, inNote);
    const InterfaceLanguage language({tag});
    // The catalogue's own text for the phrase must be exactly the row's.
    QCOMPARE(QCoreApplication::translate("zodiquill::MainScreen", "MM/DD/YYYY"), phrase);
    FakePlatformServices services;
    CurrentReading reading;
    MainScreen main(reading, services);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const auto *note = main.findChild<QLabel *>(u"dateFormatNote"_s);
    const QString drawn = note->text();
    const QString plain = QString(drawn).remove(QChar(0x2060));
    QVERIFY2(plain.contains(phrase) == inNote, qPrintable(plain));
    if (!inNote) {
        // No slashed date the phrase does not name, to be broken at a slash.
        QVERIFY2(!plain.contains(u'/'), qPrintable(plain));
        return;
    }
    // Without the joiners, screen readers get the same text as the reader sees.
    QCOMPARE(note->accessibleName(), plain);

    const qsizetype plainStart = plain.indexOf(phrase);
    const qsizetype plainEnd = plainStart + phrase.size() - 1;
    const qsizetype start = drawn.indexOf(phrase.left(2));
    // For example, "MM/DD/YYYY" has 10 characters and 2 slashes. With one joiner per slash, start
    // + 9 + 2 is the last index of the drawn phrase.
    const qsizetype end = start + (plainEnd - plainStart) + phrase.count(u'/');
    QCOMPARE(drawn.mid(start, end - start + 1).remove(QChar(0x2060)), phrase);
    // At the width on screen and at every narrower one down to half, the
    // format stays on one line; the same text without the joiners does break
    // inside it at some of them.
    bool plainBreaks = false;
    // Checks every width from the note's own width down to half of it.
    for (int width = note->width(); width >= note->width() / 2; --width) {
        QVERIFY2(!breaksBetween(drawn, note->font(), width, start, end),
                 qPrintable(u"%1 at %2 px"_s.arg(drawn, QString::number(width))));
        plainBreaks =
            plainBreaks || breaksBetween(plain, note->font(), width, plainStart, plainEnd);
    }
    // Shows that the joiners matter: without them, some width breaks the phrase.
    QVERIFY(plainBreaks);
}

void TestLanguages::reasonsARecordCannotBeReadAreTranslated_data()
{
    addLanguageRows();
}

void TestLanguages::reasonsARecordCannotBeReadAreTranslated()
{
    // The reasons are looked up under their own context at run time; one
    // filed elsewhere by lupdate would stay English.
    QFETCH(QString, tag);
    const InterfaceLanguage language({tag});
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"folder.chi"_s));
    testing::writeFile(folder.filePath(u"empty.chi"_s), {});
    // Each case has a different reason: a missing file, a folder, and an empty file.
    for (const auto &[file, english] : {std::pair{u"missing.chi"_s, u"there is no such file"_s},
                                        std::pair{u"folder.chi"_s, u"it is a folder"_s},
                                        std::pair{u"empty.chi"_s, u"it is empty"_s}}) {
        const QString why = whyRecordUnreadable(folder.filePath(file));
        QVERIFY2(!why.isEmpty() && why != english, qPrintable(file + u": "_s + why));
    }
}

// A record saved in any language must be byte-for-byte the English one, and each record must open
// in every language onto the same reading.
void TestLanguages::recordsAreTheSameInEveryLanguage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Typed on the main screen, as a user would, in each language; the
    // English record is the one every other must equal.
    const auto enterAndSave = [&](const QString &tag, const QString &path) {
        const InterfaceLanguage language({tag});
        FakePlatformServices services;
        CurrentReading reading;
        MainScreen main(reading, services);
        main.findChild<QLineEdit *>(u"nameEdit"_s)->setText(u"Zoë Müller"_s);
        main.findChild<QRadioButton *>(u"femaleButton"_s)->setChecked(true);
        main.findChild<QRadioButton *>(u"starButton"_s)->setChecked(true);
        // Index 9 is day 10, and index 4 is May. Together they give 10 May 1984, which is checked
        // below as a Taurus date.
        main.findChild<QComboBox *>(u"dayList"_s)->setCurrentIndex(9);
        main.findChild<QComboBox *>(u"monthList"_s)->setCurrentIndex(4); // May
        main.findChild<QComboBox *>(u"yearList"_s)->setCurrentText(u"1984"_s);
        main.findChild<QPushButton *>(u"proceedButton"_s)->click();
        QCOMPARE(reading.starReading.sign, std::optional(StarSign::Taurus));
        services.fileAnswers.push_back(path);
        // The report's save prompt gets the path queued in the fake.
        ReportWindow report(ReadingKind::Star, reading, services, services);
        report.findChild<QPushButton *>(u"saveButton"_s)->click();
        QVERIFY(services.messages.isEmpty());
    };

    const QString english = folder.filePath(u"en.str"_s);
    enterAndSave(u"en-US"_s, english);
    const QByteArray expected = bytesOf(english);
    // The record holds the English month name and the typed name. Neither depends on the interface
    // language.
    QVERIFY(expected.startsWith(encodeToBytes(u"Zoë Müller"_s)));
    QVERIFY(expected.contains(encodeToBytes(u"May"_s)));

    QStringList paths{english};
    for (const Language &l : Languages) {
        const QString path = folder.filePath(QLatin1StringView(l.catalogue) + ".str"_L1);
        enterAndSave(QString::fromLatin1(l.tag), path);
        QCOMPARE(bytesOf(path), expected);
        paths.append(path);
    }

    // Each record opens under every language onto the same reading, the
    // month shown in that language.
    QStringList tags{u"en-US"_s};
    for (const Language &l : Languages)
        tags.append(QString::fromLatin1(l.tag));
    for (const QString &tag : std::as_const(tags)) {
        const InterfaceLanguage language({tag});
        for (const QString &path : std::as_const(paths)) {
            FakePlatformServices services;
            CurrentReading reading;
            MainScreen main(reading, services);
            main.openRecord(path);
            QVERIFY(services.messages.isEmpty());
            QCOMPARE(reading.birthDetails.dateOfBirth, QDate(1984, 5, 10));
            QCOMPARE(reading.birthDetails.sex, Sex::Female);
            QCOMPARE(reading.starReading.sign, std::optional(StarSign::Taurus));
            // The month list shows the name from the Vocabulary context of the current language.
            QCOMPARE(main.findChild<QComboBox *>(u"monthList"_s)->currentText(),
                     QCoreApplication::translate("Vocabulary", "May"));
        }
    }
}

void TestLanguages::everyReadingIsTranslatedAndFits_data()
{
    addLanguageRows();
}

// All twelve animals, the five elements and the twelve signs: their texts come
// from the catalogue, Chinese ones joined without Latin blanks, and every short
// field shows whole in its box.
void TestLanguages::everyReadingIsTranslatedAndFits()
{
    QFETCH(QString, tag);
    const bool cjk = tag.startsWith("zh"_L1);
    QList<QDate> dates;
    // Twelve consecutive years, each the year of a different animal. Two years per element covers
    // all five elements.
    for (int year = 1984; year < 1996; ++year) // a year of each animal, every element
        dates.append(QDate(year, 7, 1));
    for (int month = 1; month <= 12; ++month) // the middle of every sign
        dates.append(QDate(2000, month, 28));
    QList<CurrentReading> english;
    {
        // Every English reading is made first, in its own scope. It is compared by index with the
        // translated reading of the same date.
        const InterfaceLanguage language({u"en-US"_s});
        for (QDate date : dates)
            english.append(readingOf(u"Ada Lovelace"_s, Sex::Female, date));
    }
    const InterfaceLanguage language({tag});
    for (qsizetype i = 0; i < dates.size(); ++i) {
        const CurrentReading reading = readingOf(u"Ada Lovelace"_s, Sex::Female, dates.at(i));
        const ChineseReading &chinese = reading.chineseReading;
        const StarReading &star = reading.starReading;
        const ChineseReading &chineseInEnglish = english.at(i).chineseReading;
        const StarReading &starInEnglish = english.at(i).starReading;
        const QString what = u"%1, %2"_s.arg(dates.at(i).toString(Qt::ISODate), tag);
        const QList<std::pair<QString, QString>> paragraphs = {
            {chinese.positiveTraits, chineseInEnglish.positiveTraits},
            {chinese.negativeTraits, chineseInEnglish.negativeTraits},
            {chinese.elementText, chineseInEnglish.elementText},
            {star.positiveTraits, starInEnglish.positiveTraits},
            {star.negativeTraits, starInEnglish.negativeTraits},
            // Some short fields are the same word in a language ("Air", "Winter");
            // no weekday is.
            {star.luckyDay, starInEnglish.luckyDay},
        };
        // Each field must be present and must differ from its English counterpart.
        for (const auto &[shown, inEnglish] : paragraphs)
            QVERIFY2(!shown.isEmpty() && shown != inEnglish, qPrintable(what + u": "_s + shown));
        if (cjk) {
            // Matches an ideographic full stop or fullwidth comma that is followed by a space.
            static const QRegularExpression latinBlank(u"[\\x{3002}\\x{ff0c}] "_s);
            for (const QString &text : {chinese.positiveTraits, star.positiveTraits,
                                        chinese.famousPersons, star.famousPersons})
                QVERIFY2(!text.contains(latinBlank) && !text.contains(", "_L1),
                         qPrintable(what + u": "_s + text));
        }

        ChineseReadingScreen chineseScreen(reading);
        StarReadingScreen starScreen(reading);
        // Both screens are shown for every date, so that each translated text is measured in its
        // real box.
        for (QWidget *screen : std::initializer_list<QWidget *>{&chineseScreen, &starScreen}) {
            screen->show();
            QVERIFY(QTest::qWaitForWindowExposed(screen));
            const QStringList clipped = clippedTexts(*screen);
            QVERIFY2(clipped.isEmpty(), qPrintable(what + u": "_s + clipped.join(u"; "_s)));
        }
    }
}

// QTEST_MAIN creates the application object and runs every slot above.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
