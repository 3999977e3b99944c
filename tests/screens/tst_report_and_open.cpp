#include "../support/fake_platform_services.h"
#include "../support/files.h"
#include "records/open_saved_record.h"
#include "records/saved_record.h"
#include "screens/main_screen.h"
#include "screens/report_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::bytesOf;
using zodiquill::testing::FakePlatformServices;
using zodiquill::testing::writeFile;

namespace {

CurrentReading ceciliasReading()
{
    CurrentReading r;
    r.birthDetails = {u"Cecília"_s, Sex::Female, QDate(1990, 3, 7)};
    r.chineseReading.animal = Animal::Horse;
    r.chineseReading.element = Element::Metal;
    r.starReading.element = u"Water"_s;
    return r;
}

} // namespace

class TestReportAndOpen : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(folder.isValid()); }

    void reportViewHoldsTheRunsInColourAndBold();
    void saveUsesTheScreensOwnExtension_data();
    void saveUsesTheScreensOwnExtension();
    void textsGoThroughTheTranslator();
    void cancelledSaveWritesNothing();
    void failedSaveSaysSoAndKeepsTheOldFile();
    void nameThatCannotBeStoredIsRefused();
    void printReportsWhatHappened_data();
    void printReportsWhatHappened();

    void openChoosesReadingByExtension_data();
    void openChoosesReadingByExtension();
    void openOfUnreadableRecordStopsAtTheChecks();
    void openReadsEveryYearOfTheList_data();
    void openReadsEveryYearOfTheList();
    void savedRecordOpensOntoTheSameReading();

private:
    QTemporaryDir folder;
};

void TestReportAndOpen::reportViewHoldsTheRunsInColourAndBold()
{
    FakePlatformServices services;
    const CurrentReading reading = ceciliasReading();
    ReportWindow report(ReadingKind::Star, reading, services, services);
    QCOMPARE(report.readingKind(), ReadingKind::Star);

    auto *view = report.findChild<QTextEdit *>(u"reportView"_s);
    const QStringList lines = view->toPlainText().split(u'\n');
    QCOMPARE(lines.at(0), u"Name: Cecília"_s);
    QCOMPARE(lines.at(1), u"Date of Birth: March 7, 1990"_s);
    QVERIFY(lines.at(2).isEmpty() && lines.at(3).isEmpty() && lines.at(4).isEmpty());
    QCOMPARE(lines.at(5), u"Element: Water"_s);
    QVERIFY(!view->toPlainText().contains(u'\r'));

    const QTextBlock element = view->document()->findBlockByNumber(5);
    const QTextCharFormat format = element.begin().fragment().charFormat();
    QCOMPARE(format.foreground().color(), QColor(128, 128, 128));
    QCOMPARE(format.fontWeight(), int(QFont::Bold));
    const QTextBlock name = view->document()->findBlockByNumber(0);
    QCOMPARE(name.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 0));
    QCOMPARE(lines.at(7), u"Ruling Planet: "_s);
    const QTextBlock planet =
        view->document()->findBlockByNumber(7); // navy: red and blue not swapped
    QCOMPARE(planet.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 128));
}

void TestReportAndOpen::saveUsesTheScreensOwnExtension_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Chinese") << int(ReadingKind::Chinese)
                             << "Save Your Chinese Astrology Result ...."
                             << "Rich Text Format (*.chi)"
                             << "chi";
    QTest::newRow("star") << int(ReadingKind::Star) << "Save Your Star Sign Result ...."
                          << "Rich Text Format (*.str)"
                          << "str";
}

void TestReportAndOpen::saveUsesTheScreensOwnExtension()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, suffix);

    FakePlatformServices services;
    const CurrentReading reading = ceciliasReading();
    ReportWindow report(ReadingKind(kind), reading, services, services);
    const QString path = folder.filePath(u"cecilia."_s + suffix);
    services.fileAnswers.push_back(path);
    report.saveRecord();

    QCOMPARE(services.saveRequests.size(), 1);
    const FileDialogRequest &request = services.saveRequests.front();
    QCOMPARE(request.title, title);
    QCOMPARE(request.filters, QStringList{filter});
    QCOMPARE(request.defaultSuffix, suffix);
    QVERIFY(services.messages.isEmpty());
    // "Cecília" is 7 letters, each line ends CR LF: 7+6+1+5+4 + 10 bytes.
    QCOMPARE(bytesOf(path).size(), 33);
    QCOMPARE(openSavedRecord(path).record->texts.name, u"Cecília"_s);
}

namespace {

// Marks every text it is asked for with its context, so a test sees which
// texts are offered for translation and under which context.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1StringView(context) + u'|' + QString::fromUtf8(source);
    }
};

} // namespace

void TestReportAndOpen::textsGoThroughTheTranslator()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removeTranslator =
        qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    FakePlatformServices services;
    CurrentReading reading = ceciliasReading();
    {
        MainScreen screen(reading, services);
        screen.proceed(); // no name entered
        QCOMPARE(services.messageTexts(),
                 QStringList{u"zodiquill::MainScreen|Please Enter Your Name"_s});
    }
    ReportWindow report(ReadingKind::Chinese, reading, services, services);
    report.saveRecord(); // cancelled
    QCOMPARE(services.saveRequests.front().title,
             u"zodiquill::ReportWindow|Save Your Chinese Astrology Result ...."_s);
    const QString view = report.findChild<QTextEdit *>(u"reportView"_s)->toPlainText();
    QVERIFY2(view.startsWith(u"Report|Name: Cecília"_s), qPrintable(view.left(40)));

    reading.birthDetails.name = u"Ann\tLee"_s;
    services.fileAnswers.push_back(folder.filePath(u"tab.chi"_s));
    report.saveRecord();
    QCOMPARE(services.messages.size(), 2);
    QVERIFY2(services.messages.back().text.startsWith(
                 u"zodiquill::ReportWindow|The record was not saved.\n"_s),
             qPrintable(services.messages.back().text));
}

void TestReportAndOpen::cancelledSaveWritesNothing()
{
    FakePlatformServices services;
    const CurrentReading reading = ceciliasReading();
    ReportWindow report(ReadingKind::Chinese, reading, services, services);
    report.saveRecord(); // the fake answers with an empty path: cancelled
    QCOMPARE(services.saveRequests.size(), 1);
    QVERIFY(services.messages.isEmpty());
}

void TestReportAndOpen::failedSaveSaysSoAndKeepsTheOldFile()
{
    FakePlatformServices services;
    const CurrentReading reading = ceciliasReading();
    ReportWindow report(ReadingKind::Chinese, reading, services, services);

    // A regular file where the folder should be: the save cannot succeed.
    const QString notAFolder = folder.filePath(u"plain-file"_s);
    QVERIFY(writeFile(notAFolder, "old content"));
    services.fileAnswers.push_back(notAFolder + u"/reading.chi"_s);
    report.saveRecord();

    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages.front().icon, MessageIcon::Critical);
    QVERIFY(services.messages.front().text.startsWith(u"The record was not saved."_s));
    QCOMPARE(bytesOf(notAFolder), QByteArray("old content"));
}

void TestReportAndOpen::nameThatCannotBeStoredIsRefused()
{
    FakePlatformServices services;
    CurrentReading reading = ceciliasReading();
    reading.birthDetails.name = u"Li 李"_s;
    ReportWindow report(ReadingKind::Star, reading, services, services);
    const QString path = folder.filePath(u"li.str"_s);
    QVERIFY(writeFile(path, "earlier record"));
    services.fileAnswers.push_back(path);
    report.saveRecord();

    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages.front().icon, MessageIcon::Critical);
    QVERIFY(services.messages.front().text.contains(u"李"_s));
    QCOMPARE(bytesOf(path), QByteArray("earlier record"));
}

void TestReportAndOpen::printReportsWhatHappened_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("message"); // empty: no message at all
    QTest::newRow("printed") << int(PrintOutcome::Printed) << QString() << QString();
    QTest::newRow("dialog cancelled") << int(PrintOutcome::Cancelled) << QString() << QString();
    QTest::newRow("failed") << int(PrintOutcome::Failed)
                            << u"The printer \"Office\" is not accepting jobs: out of paper."_s
                            << u"The report was not printed.\nThe printer \"Office\" is not "
                               "accepting jobs: out of paper."_s;
}

void TestReportAndOpen::printReportsWhatHappened()
{
    QFETCH(int, outcome);
    QFETCH(QString, reason);
    QFETCH(QString, message);
    FakePlatformServices services;
    services.printResult = {PrintOutcome(outcome), reason};
    const CurrentReading reading = ceciliasReading();
    ReportWindow report(ReadingKind::Chinese, reading, services, services);
    auto *view = report.findChild<QTextEdit *>(u"reportView"_s);
    view->selectAll();
    report.print();

    QCOMPARE(services.printedTexts, QStringList{view->toPlainText()});
    QCOMPARE(services.printParents, QList<const QWidget *>{&report});
    QVERIFY(!view->textCursor().hasSelection());
    QCOMPARE(services.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(services.messages.front().icon, MessageIcon::Critical);
}

void TestReportAndOpen::openChoosesReadingByExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind"); // -1: refused
    QTest::newRow(".chi") << "ann.chi" << int(ReadingKind::Chinese);
    QTest::newRow(".str") << "ann.str" << int(ReadingKind::Star);
    QTest::newRow("no dot") << "annchi" << int(ReadingKind::Chinese);
    QTest::newRow("capitals") << "ann.CHI" << -1;
    QTest::newRow(".txt") << "ann.txt" << -1;
}

void TestReportAndOpen::openChoosesReadingByExtension()
{
    QFETCH(QString, file);
    QFETCH(int, kind);

    const SavedRecordTexts stored{u"Ann"_s, u"male"_s, u"29"_s, u"February"_s, u"1996"_s};
    const QString path = folder.filePath(file);
    QVERIFY(writeSavedRecord(path, stored).ok());

    CurrentReading reading;
    FakePlatformServices services;
    MainScreen screen(reading, services);
    QSignalSpy accepted(&screen, &MainScreen::proceedAccepted);
    services.fileAnswers.push_back(path);
    screen.openRecord();

    const FileDialogRequest &request = services.openRequests.front();
    QCOMPARE(request.title, u"Select the source file"_s);
    QCOMPARE(request.filters.size(), 2);
    QCOMPARE(request.selectedFilter, u"Zodiquill Star Signs(*.str)"_s);

    if (kind < 0) {
        QCOMPARE(services.messageTexts(), QStringList{u"Please Check The File."_s});
        QCOMPARE(services.messages.front().icon, MessageIcon::Critical);
        QVERIFY(screen.findChild<QLineEdit *>(u"nameEdit"_s)->text().isEmpty());
        QCOMPARE(accepted.size(), 0);
        return;
    }
    QVERIFY(services.messages.isEmpty());
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(accepted.front().front().value<ReadingKind>(), ReadingKind(kind));
    // "male" is not "Male": the record opens as Female.
    QCOMPARE(reading.birthDetails.sex, Sex::Female);
    QCOMPARE(reading.birthDetails.dateOfBirth, QDate(1996, 2, 29));
    if (ReadingKind(kind) == ReadingKind::Chinese)
        QCOMPARE(reading.chineseReading.animal, Animal::Rat);
    else
        QCOMPARE(reading.starReading.sign, StarSign::Pisces);
}

void TestReportAndOpen::openOfUnreadableRecordStopsAtTheChecks()
{
    // An empty file gives five empty texts: the name check speaks first.
    const QString empty = folder.filePath(u"empty.chi"_s);
    QVERIFY(writeFile(empty, ""));
    CurrentReading reading;
    FakePlatformServices services;
    MainScreen screen(reading, services);
    services.fileAnswers.push_back(empty);
    screen.openRecord();
    QCOMPARE(services.messageTexts(), QStringList{u"Please Enter Your Name"_s});
    QVERIFY(reading.birthDetails.name.isEmpty());

    // A record edited to 30 February stops at the date check.
    const QString edited = folder.filePath(u"edited.str"_s);
    QVERIFY(writeSavedRecord(edited, {u"Bo"_s, u"Male"_s, u"30"_s, u"February"_s, u"2000"_s}).ok());
    services.fileAnswers.push_back(edited);
    screen.openRecord();
    QCOMPARE(services.messageTexts().last(), u"Please Enter Correct Date Or Month!"_s);
    QCOMPARE(screen.findChild<QLineEdit *>(u"nameEdit"_s)->text(), u"Bo"_s);

    // A month line that names no month leaves the list where it was.
    const QString noMonth = folder.filePath(u"nomonth.str"_s);
    QVERIFY(writeSavedRecord(noMonth, {u"Cy"_s, u"Male"_s, u"5"_s, u"Smarch"_s, u"1950"_s}).ok());
    MainScreen fresh(reading, services);
    services.fileAnswers.push_back(noMonth);
    fresh.openRecord();
    QCOMPARE(reading.birthDetails.dateOfBirth, QDate(1950, 1, 5));
    QCOMPARE(reading.starReading.sign, StarSign::Capricorn);
}

void TestReportAndOpen::openReadsEveryYearOfTheList_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QDate>("born"); // the date the reading is made for
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("animal");

    QTest::newRow("first day of the list") << "1"
                                           << "January"
                                           << "1900" << QDate(1900, 1, 1) << "Earth"
                                           << "Pig";
    QTest::newRow("1 Feb 1900") << "1"
                                << "February"
                                << "1900" << QDate(1900, 2, 1) << "Metal"
                                << "Rat";
    QTest::newRow("older record, 1936") << "1"
                                        << "January"
                                        << "1936" << QDate(1936, 1, 1) << "Wood"
                                        << "Pig";
    QTest::newRow("older record, 2019") << "31"
                                        << "December"
                                        << "2019" << QDate(2019, 12, 31) << "Earth"
                                        << "Pig";
    QTest::newRow("12 Mar 2021") << "12"
                                 << "March"
                                 << "2021" << QDate(2021, 3, 12) << "Metal"
                                 << "Ox";
    QTest::newRow("last day of the list") << "31"
                                          << "December"
                                          << "2100" << QDate(2100, 12, 31) << "Metal"
                                          << "Monkey";
    // A year the list does not hold leaves the year the screen opened on.
    QTest::newRow("1899 not in the list") << "5"
                                          << "March"
                                          << "1899" << QDate(1936, 3, 5) << "Fire"
                                          << "Rat";
}

void TestReportAndOpen::openReadsEveryYearOfTheList()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QDate, born);
    QFETCH(QString, element);
    QFETCH(QString, animal);

    const QString path = folder.filePath(u"born.chi"_s);
    QVERIFY(writeSavedRecord(path, {u"Di"_s, u"Female"_s, day, month, year}).ok());
    CurrentReading reading;
    FakePlatformServices services;
    MainScreen screen(reading, services);
    QSignalSpy accepted(&screen, &MainScreen::proceedAccepted);
    services.fileAnswers.push_back(path);
    screen.openRecord();

    QVERIFY(services.messages.isEmpty());
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(reading.birthDetails.dateOfBirth, born);
    QCOMPARE(nameOrEmpty(reading.chineseReading.element), element);
    QCOMPARE(nameOrEmpty(reading.chineseReading.animal), animal);
    QVERIFY(!reading.chineseReading.elementText.isEmpty());
}

void TestReportAndOpen::savedRecordOpensOntoTheSameReading()
{
    FakePlatformServices services;
    const CurrentReading before = ceciliasReading();
    ReportWindow report(ReadingKind::Chinese, before, services, services);
    const QString path = folder.filePath(u"roundtrip.chi"_s);
    services.fileAnswers.push_back(path);
    report.saveRecord();

    CurrentReading after;
    MainScreen screen(after, services);
    services.fileAnswers.push_back(path);
    screen.openRecord();
    QCOMPARE(after.birthDetails.name, before.birthDetails.name);
    QCOMPARE(after.birthDetails.sex, before.birthDetails.sex);
    QCOMPARE(after.birthDetails.dateOfBirth, before.birthDetails.dateOfBirth);
    QCOMPARE(after.chineseReading.animal, Animal::Horse);
    QCOMPARE(after.chineseReading.element, Element::Metal);
}

QTEST_MAIN(TestReportAndOpen)
#include "tst_report_and_open.moc"
