/*
 * Tests for the Navigator that moves the user between the main screen, the reading screens, the
 * report and about windows, plus the placement rule for new windows and the outside links. Each
 * test builds a Navigator over the shared CurrentReading and a FakePlatformServices, which records
 * quits, questions, printed texts, opened URLs and messages. The tests find widgets by object
 * name, click them, and then check those records and the list of visible windows. Qt Test runs
 * cleanup after every test function, so each data row starts with no windows and fresh records.
 * Where a window closes, the tests call settle() before checking what remains.
 */
#include "../support/fake_platform_services.h"
#include "../support/widgets.h"
#include "screens/about_window.h"
#include "screens/main_screen.h"
#include "screens/report_window.h"
#include "screens/result_screen.h"
#include "shell/navigator.h"
#include "shell/window_placement.h"
#include "zodiquill_version.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using namespace zodiquill::testing;

namespace {

// Fills the main form with the same person each time: Ann, female, August 1980. It then picks the
// given reading option and clicks Proceed. The tests rely on this date, e.g. Monkey for the
// Chinese reading and Leo for the star reading.
void proceed(QWidget *main, const char *option)
{
    child<QLineEdit>(main, "nameEdit")->setText(u"Ann"_s);
    child<QRadioButton>(main, "femaleButton")->setChecked(true);
    child<QRadioButton>(main, option)->setChecked(true);
    child<QComboBox>(main, "monthList")->setCurrentText(u"August"_s);
    child<QComboBox>(main, "yearList")->setCurrentText(u"1980"_s);
    QTest::mouseClick(child<QPushButton>(main, "proceedButton"), Qt::LeftButton);
}

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void proceedAndBackHandOverBetweenScreens();
    void closingAWorkingScreenEndsTheProgram_data();
    void closingAWorkingScreenEndsTheProgram();
    void printAndAboutOpenModallyAndReturn();
    void aboutBoxClosesEveryWay_data();
    void aboutBoxClosesEveryWay();
    void placeKeptOnScreen_data();
    void placeKeptOnScreen();
    void nextScreenOpensWhereTheLastOneWas();
    void everyLinkOpensItsPage_data();
    void everyLinkOpensItsPage();

private:
    // Shared with every Navigator a test creates. It is reset by cleanup, so a reading never
    // carries over from one test into the next.
    CurrentReading reading;
    FakePlatformServices services;
};

// The windows go first because they may still refer to reading and services while they are torn
// down.
void TestNavigation::cleanup()
{
    deleteAllWindows();
    reading = {};
    services = {};
}

void TestNavigation::proceedAndBackHandOverBetweenScreens()
{
    Navigator navigator(reading, services);
    QPointer<MainScreen> main = navigator.showMain();
    QCOMPARE(visibleWindows(), QStringList{u"mainScreen"_s});

    // Proceed hands over to the Chinese screen, and the main screen must close and be deleted on
    // the way.
    proceed(main, "chineseButton");
    settle();
    QVERIFY(main.isNull()); // closed by the hand-over, and with that deleted
    QCOMPARE(visibleWindows(), QStringList{u"chineseReadingScreen"_s});
    QPointer<QWidget> result = navigator.currentScreen();
    QCOMPARE(result->objectName(), u"chineseReadingScreen"_s);

    // Back deletes the result screen as well, so result is cleared just like main was.
    child<QAction>(result, "backAction")->trigger();
    settle();
    QVERIFY(result.isNull());
    QCOMPARE(visibleWindows(), QStringList{u"mainScreen"_s});
    // The main screen after Back is a new object. Its form is blank (no name, first month, no sex
    // chosen), yet the reading computed earlier survives.
    QWidget *fresh = navigator.currentScreen();
    QVERIFY(child<QLineEdit>(fresh, "nameEdit")->text().isEmpty());
    QCOMPARE(child<QComboBox>(fresh, "monthList")->currentIndex(), 0);
    QVERIFY(!child<QRadioButton>(fresh, "femaleButton")->isChecked());
    QCOMPARE(reading.chineseReading.animal, Animal::Monkey); // the reading is kept

    proceed(fresh, "starButton");
    settle();
    QCOMPARE(visibleWindows(), QStringList{u"starReadingScreen"_s});
    QCOMPARE(reading.starReading.sign, StarSign::Leo);
    // Moving between screens never counts as quitting.
    QCOMPARE(services.quitCount, 0);
}

// The "main" row closes the first screen directly. The other rows first proceed to a star reading
// and then leave by button, menu action or window close.
void TestNavigation::closingAWorkingScreenEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close main") << "main";
    QTest::newRow("Exit button") << "exitButton";
    QTest::newRow("Exit menu") << "exitAction";
    QTest::newRow("close result") << "close";
}

void TestNavigation::closingAWorkingScreenEndsTheProgram()
{
    QFETCH(QString, how);
    Navigator navigator(reading, services);
    MainScreen *main = navigator.showMain();
    if (how == u"main"_s) {
        main->close();
    } else {
        proceed(main, "starButton");
        QWidget *result = navigator.currentScreen();
        if (how == u"exitButton"_s)
            QTest::mouseClick(child<QPushButton>(result, "exitButton"), Qt::LeftButton);
        else if (how == u"exitAction"_s)
            child<QAction>(result, "exitAction")->trigger();
        else
            result->close();
    }
    settle();
    // Each way quits exactly once, leaves no window and asks no confirmation question.
    QCOMPARE(services.quitCount, 1);
    QVERIFY(visibleWindows().isEmpty());
    QVERIFY(services.questions.isEmpty());
}

void TestNavigation::printAndAboutOpenModallyAndReturn()
{
    Navigator navigator(reading, services);
    proceed(navigator.showMain(), "chineseButton");
    QWidget *result = navigator.currentScreen();

    // Print opens a ReportWindow parented to the result screen, modal and active. The version
    // string is in its title.
    QTest::mouseClick(child<QPushButton>(result, "printButton"), Qt::LeftButton);
    auto *report = result->findChild<ReportWindow *>();
    QVERIFY(report);
    QCOMPARE(report->readingKind(), ReadingKind::Chinese);
    QVERIFY(report->isModal());
    QCOMPARE(report->windowTitle(), u"Zodiquill v"_s + QLatin1StringView(Version));
    QVERIFY(report->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), report);
    QVERIFY(services.printedTexts.isEmpty()); // nothing printed until asked
    report->close();
    settle();
    QVERIFY(!result->findChild<ReportWindow *>());
    // After the report closes and is deleted, the navigator still points at the same, still
    // visible result screen.
    QCOMPARE(navigator.currentScreen(), result);
    QVERIFY(result->isVisible());

    child<QAction>(result, "aboutAction")->trigger();
    auto *about = result->findChild<AboutWindow *>();
    QVERIFY(about && about->isModal() && about->isVisible());
    const QString caption = u"Zodiquill v"_s + QLatin1StringView(Version);
    QCOMPARE(about->windowTitle(), caption);
    QCOMPARE(child<QLabel>(about, "programNameLabel")->text(), caption);
    about->close();
    settle();
    QVERIFY(!result->findChild<AboutWindow *>());
    QCOMPARE(services.quitCount, 0);
}

void TestNavigation::aboutBoxClosesEveryWay_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close";
}

void TestNavigation::aboutBoxClosesEveryWay()
{
    QFETCH(QString, how);
    Navigator navigator(reading, services);
    proceed(navigator.showMain(), "starButton");
    QWidget *result = navigator.currentScreen();
    // Held in a QPointer so the test can see whether closing also deleted the window.
    QPointer<AboutWindow> about = navigator.showAbout(result);
    // Waits for the window to be exposed so that the key clicks reach a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(about));
    if (how == u"OK"_s)
        QTest::mouseClick(child<QPushButton>(about, "okButton"), Qt::LeftButton);
    else if (how == u"Enter"_s)
        QTest::keyClick(about, Qt::Key_Return);
    else if (how == u"Esc"_s)
        QTest::keyClick(about, Qt::Key_Escape);
    else
        about->close();
    settle();
    // All four ways (OK, Return, Escape, close box) delete the about box and leave the result
    // screen current.
    QVERIFY(about.isNull());
    QCOMPARE(navigator.currentScreen(), result);
    QCOMPARE(services.quitCount, 0);
}

void TestNavigation::placeKeptOnScreen_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("placed");
    // A screen whose free area starts below a 30-pixel panel.
    QTest::newRow("fits") << QPoint(100, 80) << QSize(300, 200) << QPoint(100, 80);
    // The free area is QRect(0, 30, 1024, 738), i.e. x 0..1023 and y 30..767. At x 900 a 300-wide
    // window would end at 1200, so it is pulled back to 1024 - 300 = 724.
    QTest::newRow("past the right edge") << QPoint(900, 80) << QSize(300, 200) << QPoint(724, 80);
    // 700 + 200 = 900 passes the bottom at 768, so y becomes 768 - 200 = 568.
    QTest::newRow("past the bottom") << QPoint(100, 700) << QSize(300, 200) << QPoint(100, 568);
    // A top-left outside the area is clamped to its corner (0, 30).
    QTest::newRow("above the panel") << QPoint(-20, 10) << QSize(300, 200) << QPoint(0, 30);
    // 724 + 300 = 1024 and 568 + 200 = 768: touching both edges still counts as fitting, so it is
    // not moved.
    QTest::newRow("exactly in the corner")
        << QPoint(724, 568) << QSize(300, 200) << QPoint(724, 568);
    // A window bigger than the area in both directions is placed at the area's top-left.
    QTest::newRow("larger than the screen") << QPoint(50, 50) << QSize(1200, 900) << QPoint(0, 30);
}

void TestNavigation::placeKeptOnScreen()
{
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, size);
    QFETCH(QPoint, placed);
    QCOMPARE(keptOnScreen(topLeft, size, QRect(0, 30, 1024, 738)), placed);
}

void TestNavigation::nextScreenOpensWhereTheLastOneWas()
{
    Navigator navigator(reading, services);
    QWidget *main = navigator.showMain();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // The main screen's position is moved after exposure, so that the window manager's own
    // placement is already done.
    main->move(37, 21);

    proceed(main, "chineseButton");
    QWidget *result = navigator.currentScreen();
    QVERIFY(result != main);
    // The next screen takes the previous screen's frame top-left, not its client position.
    QCOMPARE(result->frameGeometry().topLeft(), QPoint(37, 21));

    // From near the far corner, the larger result screen is kept on the screen.
    child<QAction>(result, "backAction")->trigger();
    main = navigator.currentScreen();
    QCOMPARE(main->frameGeometry().topLeft(), QPoint(37, 21));
    const QRect available = main->screen()->availableGeometry();
    // 40 pixels inside the bottom-right corner, the larger result screen cannot fit unmoved. So it
    // must either fit entirely or fall back to the area's top-left.
    const QPoint corner(available.right() - 40, available.bottom() - 40);
    main->move(corner);
    proceed(main, "starButton");
    result = navigator.currentScreen();
    QVERIFY(available.contains(result->frameGeometry()) ||
            result->frameGeometry().topLeft() == available.topLeft());
    QVERIFY(result->frameGeometry().topLeft() != corner);
}

// Each row names a screen, a control on it, the address that control must open, and whether the
// fake browser starts.
void TestNavigation::everyLinkOpensItsPage_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("browserStarts");

    const QString home = u"https://www.zodiquill.example"_s;
    const QString help = u"https://www.zodiquill.example/zodiquill/zodiquill-help.html"_s;
    const QString download = u"https://www.zodiquill.example/zodiquill/download-zodiquill.html"_s;
    const QString full = u"https://help.zodiquill.example/fully-branded.html"_s;
    const QString co = u"https://help.zodiquill.example/co-brand.html"_s;
    const struct {
        const char *screen;
        const char *control;
        QString address;
    } links[] = {
        {"main", "forumLink", home},          {"main", "fullBrandLink", full},
        {"main", "coBrandLink", co},          {"result", "forumLink", home},
        {"result", "fullBrandLink", full},    {"result", "coBrandLink", co},
        {"result", "onlineHelpAction", help}, {"result", "visitAction", home},
        {"result", "updateAction", download}, {"result", "makeMoneyAction", full},
        {"report", "forumLink", home},        {"report", "forumAddressLink", home},
        {"report", "fullBrandLink", full},    {"report", "coBrandLink", co},
        {"about", "homePageLink", home},      {"about", "brandingDetailsLink", full},
    };
    // Rows are named from the screen and control, e.g. "main forumLink". Every listed link is
    // tested with a working browser.
    for (const auto &l : links)
        QTest::addRow("%s %s", l.screen, l.control) << l.screen << l.control << l.address << true;
    // Where no browser starts, the click is not lost: a message names the page.
    QTest::newRow("main forumLink, no browser") << "main"
                                                << "forumLink" << home << false;
    QTest::newRow("result onlineHelpAction, no browser") << "result"
                                                         << "onlineHelpAction" << help << false;
    QTest::newRow("report forumLink, no browser") << "report"
                                                  << "forumLink" << home << false;
    QTest::newRow("about brandingDetailsLink, no browser")
        << "about"
        << "brandingDetailsLink" << full << false;
}

void TestNavigation::everyLinkOpensItsPage()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, address);
    QFETCH(bool, browserStarts);

    // Decides whether the fake reports that the browser started. The false rows exercise the
    // fallback message.
    services.browserStarts = browserStarts;
    Navigator navigator(reading, services);
    QWidget *window = navigator.showMain();
    // The result, report and about rows all start from the Chinese reading screen.
    if (screen != u"main"_s) {
        proceed(window, "chineseButton");
        window = navigator.currentScreen();
    }
    // The report and about windows are opened through the navigator on top of the result screen,
    // as the program itself does.
    if (screen == u"report"_s)
        window = navigator.showReport(ReadingKind::Chinese, window);
    else if (screen == u"about"_s)
        window = navigator.showAbout(window);

    // Kept in a named variable so that the pointer from constData stays valid during the child
    // lookup below.
    const QByteArray name = control.toLatin1();
    // Menu entries are QActions found by name; any other control is clicked as a widget.
    if (auto *action = window->findChild<QAction *>(control)) {
        action->setEnabled(true); // the offer's menu item is switched off in the design
        action->trigger();
    } else {
        QTest::mouseClick(child<QWidget>(window, name.constData()), Qt::LeftButton);
    }
    // An open is attempted once whether or not the browser starts, so the address is never lost.
    QCOMPARE(services.openedUrls.size(), 1);
    QCOMPARE(services.openedUrls.front().toString(), address);
    if (browserStarts) {
        QVERIFY(services.messages.isEmpty());
    } else {
        // Without a browser, one message is shown, and its last line is the address the user can
        // open by hand.
        QCOMPARE(services.messages.size(), 1);
        QVERIFY2(services.messages.front().text.endsWith(u'\n' + address),
                 qPrintable(services.messages.front().text));
    }
    // Opening a link never quits the program.
    QCOMPARE(services.quitCount, 0);
}

// Qt Test's entry point. It creates the application object and runs every private slot, each _data
// slot supplying rows to its test.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
