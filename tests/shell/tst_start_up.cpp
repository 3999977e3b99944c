/*
 * Tests the program's start-up against fake platform services. It covers the update reminder by
 * locale and by how far the stored day lies from today, and the mapping of a random draw to a
 * number from one to seven and to the promotion label put in front. It also covers refusing a
 * second instance, handing its record to the running one, and a lock left behind by a killed
 * process. Most tests build a CurrentReading, FakePlatformServices and a Navigator, call startUp
 * or remindOfUpdates, then check the questions, messages, stored settings and visible windows.
 */
#include "../support/fake_platform_services.h"
#include "../support/lock_holding_child.h"
#include "../support/widgets.h"
#include "records/saved_record.h"
#include "records/text_shift.h"
#include "screens/about_window.h"
#include "screens/main_screen.h"
#include "screens/report_window.h"
#include "shell/navigator.h"
#include "shell/qt_platform_services.h"
#include "shell/start_up.h"
#include "shell/update_reminder.h"
#include "zodiac/short_date.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <thread>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::LockHoldingChild;
using namespace zodiquill::testing;

namespace {

// The fake clock's today in most tests, so the day offsets in the reminder rows count from this
// date.
const QDate Today(2026, 12, 13);

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void reminder_data();
    void reminder();
    void yesWithoutABrowserNamesTheDownloadPage();
    void unreadableStoreEndsReminderSilently();
    void drawMapsToOneToSeven_data();
    void drawMapsToOneToSeven();
    void drawBringsOneOfferToTheFront_data();
    void drawBringsOneOfferToTheFront();
    void secondInstanceIsRefused();
    void reminderComesBeforeTheMainScreen();
    void lockOfAKilledInstanceDoesNotBlock();
    void recordGivenAtStartOpens_data();
    void recordGivenAtStartOpens();
    void secondStartWithARecordHandsItOver_data();
    void secondStartWithARecordHandsItOver();
    void handedRecordOpensInAFreshMainScreen();
    void handedRecordWaitsForAnOpenModalWindow_data();
    void handedRecordWaitsForAnOpenModalWindow();

private:
    // One temporary folder for the whole test object: records written by one test stay there for
    // later ones, and "gone.chi" must never be written so that the missing-file row holds.
    QTemporaryDir records;
};

void TestStartUp::cleanup()
{
    // Leaves no windows behind, so visibleWindows in the next test sees only that test's own.
    deleteAllWindows();
}

void TestStartUp::reminder_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("storedOffset"); // days from today; 9999: nothing stored
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asks");

    const QList<QLocale> locales{QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::German, QLocale::Germany),
                                 QLocale(QLocale::Japanese, QLocale::Japan)};
    for (const QLocale &locale : locales) {
        const QByteArray name = locale.name().toLatin1();
        const char *n = name.constData();
        // Only a stored day 15 or more days away, before or after, brings the question: -14 and 14
        // stay silent, -15, 15 and -14610 (forty years of 365.25 days) ask; the answer is used
        // only when asked.
        QTest::addRow("%s first run", n) << locale << 9999 << false << false;
        QTest::addRow("%s 14 days before", n) << locale << -14 << false << false;
        QTest::addRow("%s 15 days before, No", n) << locale << -15 << false << true;
        QTest::addRow("%s 15 days before, Yes", n) << locale << -15 << true << true;
        QTest::addRow("%s 14 days after", n) << locale << 14 << false << false;
        QTest::addRow("%s 15 days after, Yes", n) << locale << 15 << true << true;
        QTest::addRow("%s 40 years before", n) << locale << -14610 << false << true;
    }
}

void TestStartUp::reminder()
{
    QFETCH(QLocale, locale);
    QFETCH(int, storedOffset);
    QFETCH(bool, answer);
    QFETCH(bool, asks);

    FakePlatformServices services;
    services.todayDate = Today;
    services.yesNoAnswers.push_back(answer);
    const QString key = updateReminderKey();
    QCOMPARE(key, u"Settings/Gxudwlrq"_s);
    const QDate stored = Today.addDays(storedOffset);
    // The offset 9999 stores nothing, which is the first-run case.
    if (storedOffset != 9999)
        services.settings.insert(key, encodeText(shortDateText(stored, locale)));

    remindOfUpdates(services, services, services, locale);

    QCOMPARE(services.questions.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(services.questions.front(), u"There maybe an update to this software available\n"
                                             "Do you want to check for an update?"_s);
    }
    // Today is written back whenever the question came or nothing was stored; otherwise the old
    // day must stay, so for -14 it still reads as Today minus 14.
    const bool storesToday = asks || storedOffset == 9999;
    // Read back in the same locale's short form as it was written in.
    const QDate nowStored = readShortDate(decodeText(services.settings.value(key)), locale);
    QCOMPARE(nowStored, storesToday ? Today : stored);
    QCOMPARE(services.openedUrls.size(), asks && answer ? 1 : 0);
    if (asks && answer) {
        QCOMPARE(services.openedUrls.front().toString(),
                 u"https://www.zodiquill.example/zodiquill/download-zodiquill.html"_s);
    }
    QVERIFY(services.messages.isEmpty());
}

void TestStartUp::yesWithoutABrowserNamesTheDownloadPage()
{
    FakePlatformServices services;
    services.todayDate = Today;
    // The browser fails to start, yet the open is still attempted once and one message follows
    // whose last line is the download address.
    services.browserStarts = false;
    services.yesNoAnswers.push_back(true);
    // Thirty days back, so the question is surely asked.
    services.settings.insert(updateReminderKey(), encodeText(shortDateText(Today.addDays(-30))));
    remindOfUpdates(services, services, services);
    QCOMPARE(services.openedUrls.size(), 1);
    QCOMPARE(services.messages.size(), 1);
    QVERIFY(services.messages.front().text.endsWith(
        u"\nhttps://www.zodiquill.example/zodiquill/download-zodiquill.html"_s));
}

void TestStartUp::unreadableStoreEndsReminderSilently()
{
    FakePlatformServices services;
    // A stored value that is no date ends the reminder with no question and leaves the value
    // exactly as it was.
    services.settings.insert(updateReminderKey(), encodeText(u"not a date"_s));
    remindOfUpdates(services, services, services, QLocale::c());
    QVERIFY(services.questions.isEmpty());
    QCOMPARE(services.settings.value(updateReminderKey()), encodeText(u"not a date"_s));

    FakePlatformServices broken;
    // With a store that cannot be read, nothing is asked and nothing is written.
    broken.settingsReadable = false;
    remindOfUpdates(broken, broken, broken, QLocale::c());
    QVERIFY(broken.questions.isEmpty());
    QVERIFY(broken.settings.isEmpty());
}

void TestStartUp::drawMapsToOneToSeven_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("number");
    // The rows fit 1 + 6 × draw rounded to nearest with halves to even: 0.08 gives 1.48, so 1;
    // 0.25 gives 2.5, so 2; 0.75 gives 5.5, so 6; 0.99999994 gives about 6.9999996, so 7.
    QTest::newRow("0") << 0.0f << 1;
    QTest::newRow("0.08") << 0.08f << 1;
    QTest::newRow("0.1") << 0.1f << 2;
    QTest::newRow("0.25 is 2.5, to even") << 0.25f << 2;
    QTest::newRow("0.4") << 0.4f << 3;
    QTest::newRow("0.5") << 0.5f << 4;
    QTest::newRow("0.75 is 5.5, to even") << 0.75f << 6;
    QTest::newRow("0.9") << 0.9f << 6;
    QTest::newRow("just below 1") << 0.99999994f << 7;
}

void TestStartUp::drawMapsToOneToSeven()
{
    QFETCH(float, draw);
    QFETCH(int, number);
    QCOMPARE(coBrandNumber(draw), number);
}

void TestStartUp::drawBringsOneOfferToTheFront_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("front");
    // Odd numbers put coBrandLink in front and even ones fullBrandLink, while 7 leaves the
    // design's order: 0.35 gives 3.1, so 3, and 0.99 gives 6.94, so 7.
    QTest::newRow("1") << 0.0f << "coBrandLink";
    QTest::newRow("2") << 0.2f << "fullBrandLink";
    QTest::newRow("3") << 0.35f << "coBrandLink";
    QTest::newRow("4") << 0.5f << "fullBrandLink";
    QTest::newRow("5") << 0.65f << "coBrandLink";
    QTest::newRow("6") << 0.85f << "fullBrandLink";
    QTest::newRow("7 keeps the design") << 0.99f << "fullBrandLink";
}

void TestStartUp::drawBringsOneOfferToTheFront()
{
    QFETCH(float, draw);
    QFETCH(QString, front);

    CurrentReading reading;
    FakePlatformServices services;
    // Start from the other label in front, so that a draw of 7 shows it keeps the order.
    MainScreen screen(reading, services);
    auto *frame = screen.findChild<QWidget *>(u"promotionBox"_s);
    // childAt gives the topmost child at a point, so at the centre of fullBrandLink it names
    // whichever label is in front.
    const QPoint centre = screen.findChild<QWidget *>(u"fullBrandLink"_s)->geometry().center();
    QCOMPARE(frame->childAt(centre)->objectName(), u"fullBrandLink"_s); // the design's order
    services.draws.push_back(draw);
    putRandomPromotionInFront(screen, services);
    QCOMPARE(frame->childAt(centre)->objectName(), front);
}

void TestStartUp::secondInstanceIsRefused()
{
    CurrentReading reading;
    FakePlatformServices services;
    // With the lock taken, startUp returns false after one information message, shows no window
    // and never reaches the reminder.
    services.instanceLockFree = false;
    Navigator navigator(reading, services);
    QVERIFY(!startUp(navigator, services));
    QCOMPARE(services.messageTexts(), QStringList{u"Application is already running"_s});
    QCOMPARE(services.messages.front().icon, MessageIcon::Information);
    // The message box has no window of the program's to take the icon from.
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(visibleWindows().isEmpty());
    QVERIFY(services.settings.isEmpty()); // the reminder did not run
    QVERIFY(services.questions.isEmpty());
}

void TestStartUp::reminderComesBeforeTheMainScreen()
{
    CurrentReading reading;
    FakePlatformServices services;
    services.todayDate = Today;
    services.settings.insert(updateReminderKey(), encodeText(shortDateText(Today.addDays(-30))));
    services.yesNoAnswers.push_back(true);
    // A draw of 0.0 maps to 1, which puts coBrandLink in front.
    services.draws.push_back(0.0f);
    // The starting value makes the check below fail if the page is never opened; an empty list
    // there proves the reminder ran before any window showed.
    QStringList windowsWhenPageOpened{u"not opened"_s};
    services.whenUrlOpened = [&] {
        windowsWhenPageOpened = visibleWindows();
    };

    Navigator navigator(reading, services);
    QVERIFY(startUp(navigator, services));
    QCOMPARE(services.questions.size(), 1);
    QVERIFY(windowsWhenPageOpened.isEmpty());
    QCOMPARE(visibleWindows(), QStringList{u"mainScreen"_s});
    auto *frame = navigator.currentScreen()->findChild<QWidget *>(u"promotionBox"_s);
    const QPoint centre =
        navigator.currentScreen()->findChild<QWidget *>(u"coBrandLink"_s)->geometry().center();
    QCOMPARE(frame->childAt(centre)->objectName(), u"coBrandLink"_s);
}

void TestStartUp::lockOfAKilledInstanceDoesNotBlock()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The lock file is expected in this folder, under the name checked below.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    // Another instance, in a process of its own, holds the lock.
    LockHoldingChild other(runtime.filePath(u"zodiquill.lock"_s));
    QVERIFY(other.holding);
    {
        // Scoped, so this refused instance is gone before the child is killed.
        QtPlatformServices second;
        QVERIFY(!second.acquireSingleInstanceLock());
    }

    // Killed without a chance to clean up, it leaves its lock file behind.
    QVERIFY(other.killAtOnce());
    QVERIFY(QFile::exists(runtime.filePath(u"zodiquill.lock"_s)));
    // The leftover file does not block the next instance, and the third one is refused, so the
    // lock is really held again and not just ignored.
    QtPlatformServices next;
    QVERIFY(next.acquireSingleInstanceLock());
    QtPlatformServices third;
    QVERIFY(!third.acquireSingleInstanceLock());
}

void TestStartUp::recordGivenAtStartOpens_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("name"); // in the reading once it is computed

    QTest::newRow(".chi") << u"ann.chi"_s << QStringList{} << u"chineseReadingScreen"_s << u"Ann"_s;
    QTest::newRow(".str") << u"ann.str"_s << QStringList{} << u"starReadingScreen"_s << u"Ann"_s;
    // The extension is matched case-sensitively here: "ann.CHI" is refused with a message and the
    // main screen opens instead.
    QTest::newRow("capital letters")
        << u"ann.CHI"_s << QStringList{u"Please Check The File."_s} << u"mainScreen"_s << u""_s;
    QTest::newRow("missing file")
        << u"gone.chi"_s
        << QStringList{u"The record %1/gone.chi could not be read: there is no such file."_s.arg(
               records.path())}
        << u"mainScreen"_s << u""_s;
}

void TestStartUp::recordGivenAtStartOpens()
{
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    QFETCH(QString, screen);
    QFETCH(QString, name);

    QVERIFY(records.isValid());
    const QString path = records.filePath(file);
    // The missing-file row writes nothing.
    if (!file.startsWith(u"gone"_s)) {
        QVERIFY(
            writeSavedRecord(path, {u"Ann"_s, u"Female"_s, u"3"_s, u"March"_s, u"1980"_s}).ok());
    }
    CurrentReading reading;
    FakePlatformServices services;
    services.todayDate = Today;
    Navigator navigator(reading, services);
    // Start-up succeeds even when the record fails; then only the main screen shows, together with
    // the message.
    QVERIFY(startUp(navigator, services, path));

    QCOMPARE(services.messageTexts(), messages);
    QCOMPARE(visibleWindows(), QStringList{screen});
    QCOMPARE(reading.birthDetails.name, name);
    if (!name.isEmpty())
        QCOMPARE(reading.birthDetails.dateOfBirth, QDate(1980, 3, 3));
    // The first instance opens its own record, so nothing is handed on.
    QVERIFY(services.handedRecords.isEmpty());
}

void TestStartUp::secondStartWithARecordHandsItOver_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("messages");

    const QStringList refused{u"Application is already running"_s};
    // Only a record the running instance takes ends silently; with no record, or no answer from
    // the running one, the refusal is shown.
    QTest::newRow("record taken") << u"/r/ann.chi"_s << true << QStringList{};
    QTest::newRow("running one does not answer") << u"/r/ann.chi"_s << false << refused;
    QTest::newRow("no record") << u""_s << true << refused;
}

void TestStartUp::secondStartWithARecordHandsItOver()
{
    QFETCH(QString, record);
    QFETCH(bool, taken);
    QFETCH(QStringList, messages);

    CurrentReading reading;
    FakePlatformServices services;
    services.instanceLockFree = false;
    services.runningInstanceTakesRecords = taken;
    Navigator navigator(reading, services);
    QVERIFY(!startUp(navigator, services, record));
    QCOMPARE(services.messageTexts(), messages);
    QCOMPARE(services.handedRecords, record.isEmpty() ? QStringList{} : QStringList{record});
    QVERIFY(visibleWindows().isEmpty());
    QVERIFY(services.settings.isEmpty()); // the reminder did not run
    // A refused instance never installs the opener for handed records.
    QVERIFY(!services.handedRecordOpener);
}

void TestStartUp::handedRecordOpensInAFreshMainScreen()
{
    QVERIFY(records.isValid());
    const QString ann = records.filePath(u"ann.str"_s);
    QVERIFY(writeSavedRecord(ann, {u"Ann"_s, u"Female"_s, u"3"_s, u"March"_s, u"1980"_s}).ok());
    const QString bo = records.filePath(u"bo.chi"_s);
    QVERIFY(writeSavedRecord(bo, {u"Bo"_s, u"Male"_s, u"9"_s, u"July"_s, u"1975"_s}).ok());

    CurrentReading reading;
    FakePlatformServices services;
    services.todayDate = Today;
    Navigator navigator(reading, services);
    QVERIFY(startUp(navigator, services));
    // Later starts are heard only once the program is on the screen.
    QVERIFY(!services.handedRecordOpener);
    QVERIFY(QTest::qWaitForWindowExposed(navigator.currentScreen()));
    QTRY_VERIFY(services.handedRecordOpener);

    // Over a main screen with half-typed details: a fresh one opens the record.
    QPointer<QWidget> typedOn = navigator.currentScreen();
    typedOn->findChild<QLineEdit *>(u"nameEdit"_s)->setText(u"Half"_s);
    services.handedRecordOpener(ann);
    QCOMPARE(visibleWindows(), QStringList{u"starReadingScreen"_s});
    QCOMPARE(reading.birthDetails.name, u"Ann"_s);
    QTRY_VERIFY(typedOn.isNull());

    // Over a result screen.
    services.handedRecordOpener(bo);
    QCOMPARE(visibleWindows(), QStringList{u"chineseReadingScreen"_s});
    QCOMPARE(reading.birthDetails.name, u"Bo"_s);

    // A record the open command refuses leaves a fresh main screen with the message.
    services.handedRecordOpener(records.filePath(u"notes.txt"_s));
    QCOMPARE(services.messageTexts(), QStringList{u"Please Check The File."_s});
    QCOMPARE(visibleWindows(), QStringList{u"mainScreen"_s});
    QVERIFY(services.quitCount == 0);
}

void TestStartUp::handedRecordWaitsForAnOpenModalWindow_data()
{
    QTest::addColumn<QString>("modal");
    QTest::newRow("about box") << u"about"_s;
    QTest::newRow("report") << u"report"_s;
}

void TestStartUp::handedRecordWaitsForAnOpenModalWindow()
{
    QFETCH(QString, modal);
    QVERIFY(records.isValid());
    const QString ann = records.filePath(u"ann.chi"_s);
    QVERIFY(writeSavedRecord(ann, {u"Ann"_s, u"Female"_s, u"3"_s, u"March"_s, u"1980"_s}).ok());
    const QString bo = records.filePath(u"bo.str"_s);
    QVERIFY(writeSavedRecord(bo, {u"Bo"_s, u"Male"_s, u"9"_s, u"July"_s, u"1975"_s}).ok());
    const QString cy = records.filePath(u"cy.chi"_s);
    QVERIFY(writeSavedRecord(cy, {u"Cy"_s, u"Male"_s, u"1"_s, u"May"_s, u"1990"_s}).ok());

    CurrentReading reading;
    FakePlatformServices services;
    services.todayDate = Today;
    Navigator navigator(reading, services);
    QVERIFY(startUp(navigator, services, ann));
    QWidget *result = navigator.currentScreen();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QTRY_VERIFY(services.handedRecordOpener);
    // Either modal window opens over the result screen and must become the active modal widget.
    QPointer<QWidget> over =
        modal == u"about"_s
            ? static_cast<QWidget *>(navigator.showAbout(result))
            : static_cast<QWidget *>(navigator.showReport(ReadingKind::Chinese, result));
    QVERIFY(QApplication::activeModalWidget() == over);

    // Both records arrive while the modal window is open, so they are held back.
    services.handedRecordOpener(bo);
    services.handedRecordOpener(cy);
    // Neither the result screen nor the window over it is pulled away.
    QCOMPARE(navigator.currentScreen(), result);
    QVERIFY(over->isVisible());
    QCOMPARE(reading.birthDetails.name, u"Ann"_s);

    // Once it closes, the records open in the order they came; the last stays.
    over->close();
    // Delivers the posted events, so the held records open in order and Cy, the last one, ends up
    // on screen.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(reading.birthDetails.name, u"Cy"_s);
    QCOMPARE(visibleWindows(), QStringList{u"chineseReadingScreen"_s});
    QVERIFY(navigator.currentScreen() != result);
    QVERIFY(services.messages.isEmpty());
    QCOMPARE(services.quitCount, 0);
}

int main(int argc, char *argv[])
{
    // When this executable is started as the lock-holding child, it returns that child's exit
    // status before any QApplication exists; otherwise the tests run.
    if (const std::optional<int> status = zodiquill::testing::runLockHoldingChild(argc, argv))
        return *status;
    QApplication app(argc, argv);
    TestStartUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_start_up.moc"
