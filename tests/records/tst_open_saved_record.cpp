#include "records/open_saved_record.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zodiquill;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<zodiquill::ReadingKind>)
Q_DECLARE_METATYPE(zodiquill::Sex)

class TestOpenSavedRecord : public QObject {
    Q_OBJECT

private slots:
    void kindComesFromTheLastThreeCharacters_data();
    void kindComesFromTheLastThreeCharacters();
    void recordOfAKnownKindIsRead();
    void otherNamesAreRefusedUnread();
    void missingFileOpensEmpty();
    void detailsAreStoredAsTheListsShowThem();
    void textsAreReadAsTheListsTakeThem_data();
    void textsAreReadAsTheListsTakeThem();

private:
    QTemporaryDir folder;
};

void TestOpenSavedRecord::kindComesFromTheLastThreeCharacters_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::optional<ReadingKind>>("kind");

    QTest::newRow("chinese") << u"ann.chi"_s << std::optional(ReadingKind::Chinese);
    QTest::newRow("star") << u"/home/ann/ann.str"_s << std::optional(ReadingKind::Star);
    QTest::newRow("no dot needed") << u"annchi"_s << std::optional(ReadingKind::Chinese);
    QTest::newRow("the name alone") << u"str"_s << std::optional(ReadingKind::Star);
    QTest::newRow("capitals") << u"ann.CHI"_s << std::optional<ReadingKind>();
    QTest::newRow("trailing blank") << u"ann.chi "_s << std::optional<ReadingKind>();
    QTest::newRow("text file") << u"ann.txt"_s << std::optional<ReadingKind>();
    QTest::newRow("too short") << u"hi"_s << std::optional<ReadingKind>();
    QTest::newRow("empty") << QString() << std::optional<ReadingKind>();
}

void TestOpenSavedRecord::kindComesFromTheLastThreeCharacters()
{
    QFETCH(QString, path);
    QFETCH(std::optional<ReadingKind>, kind);
    QCOMPARE(recordKind(path), kind);
}

void TestOpenSavedRecord::recordOfAKnownKindIsRead()
{
    const QString path = folder.filePath(u"ann.str"_s);
    QVERIFY(writeSavedRecord(path, {u"Ann"_s, u"Female"_s, u"7"_s, u"March"_s, u"1990"_s}).ok());

    const OpenedRecord opened = openSavedRecord(path);
    QVERIFY(opened.record);
    QVERIFY(opened.refusal.isEmpty());
    QCOMPARE(opened.record->kind, ReadingKind::Star);
    QCOMPARE(opened.record->texts,
             (SavedRecordTexts{u"Ann"_s, u"Female"_s, u"7"_s, u"March"_s, u"1990"_s}));
    QCOMPARE(opened.record->details, (RecordedBirthDetails{u"Ann"_s, Sex::Female, 7, 3, 1990}));
}

void TestOpenSavedRecord::otherNamesAreRefusedUnread()
{
    // A pipe without a writer: a reader that opened it would wait for ever.
    const QString path = folder.filePath(u"ann.txt"_s);
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    const OpenedRecord opened = openSavedRecord(path);
    QVERIFY(!opened.record);
    QCOMPARE(opened.refusal, u"Please Check The File."_s);
}

void TestOpenSavedRecord::missingFileOpensEmpty()
{
    const OpenedRecord opened = openSavedRecord(folder.filePath(u"nobody.chi"_s));
    QVERIFY(opened.record);
    QCOMPARE(opened.record->kind, ReadingKind::Chinese);
    QCOMPARE(opened.record->texts, SavedRecordTexts{});
}

void TestOpenSavedRecord::detailsAreStoredAsTheListsShowThem()
{
    QCOMPARE(recordTexts({u"Ann Lee"_s, Sex::Male, QDate(1990, 3, 7)}),
             (SavedRecordTexts{u"Ann Lee"_s, u"Male"_s, u"7"_s, u"March"_s, u"1990"_s}));
    QCOMPARE(recordTexts({u"Bo"_s, Sex::Female, QDate(2100, 12, 31)}),
             (SavedRecordTexts{u"Bo"_s, u"Female"_s, u"31"_s, u"December"_s, u"2100"_s}));
    // Before the first reading there is no date to write.
    QCOMPARE(recordTexts(BirthDetails{}), (SavedRecordTexts{{}, u"Female"_s, {}, {}, {}}));
}

void TestOpenSavedRecord::textsAreReadAsTheListsTakeThem_data()
{
    QTest::addColumn<QStringList>("texts"); // sex, day, month, year
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<int>("day"); // 0: none
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("date"); // of the complete details; invalid: none

    const auto row = [](const char *name, QStringList texts, Sex sex, int day, int month, int year,
                        QDate date) {
        QTest::newRow(name) << texts << sex << day << month << year << date;
    };
    using enum Sex;
    row("as saved", {u"Male"_s, u"7"_s, u"March"_s, u"1990"_s}, Male, 7, 3, 1990,
        QDate(1990, 3, 7));
    row("female", {u"Female"_s, u"31"_s, u"December"_s, u"2100"_s}, Female, 31, 12, 2100,
        QDate(2100, 12, 31));
    // Only exactly "Male" is a man.
    row("lower-case male", {u"male"_s, u"1"_s, u"January"_s, u"1900"_s}, Female, 1, 1, 1900,
        QDate(1900, 1, 1));
    row("no sex", {u""_s, u"1"_s, u"January"_s, u"1900"_s}, Female, 1, 1, 1900, QDate(1900, 1, 1));
    row("leap day", {u"Male"_s, u"29"_s, u"February"_s, u"1996"_s}, Male, 29, 2, 1996,
        QDate(1996, 2, 29));
    // A day its month does not have stays, for the date check to refuse.
    row("30 February", {u"Male"_s, u"30"_s, u"February"_s, u"1990"_s}, Male, 30, 2, 1990, {});
    row("29 February 1990", {u"Male"_s, u"29"_s, u"February"_s, u"1990"_s}, Male, 29, 2, 1990, {});
    row("31 April", {u"Male"_s, u"31"_s, u"April"_s, u"1990"_s}, Male, 31, 4, 1990, {});
    // Texts that are no entry of their list: the list keeps what it showed.
    row("year before the list", {u"Male"_s, u"7"_s, u"March"_s, u"1899"_s}, Male, 7, 3, 0, {});
    row("year after the list", {u"Male"_s, u"7"_s, u"March"_s, u"2101"_s}, Male, 7, 3, 0, {});
    row("year with a zero", {u"Male"_s, u"7"_s, u"March"_s, u"01990"_s}, Male, 7, 3, 0, {});
    row("day with a zero", {u"Male"_s, u"07"_s, u"March"_s, u"1990"_s}, Male, 0, 3, 1990, {});
    row("day with a blank", {u"Male"_s, u" 7"_s, u"March"_s, u"1990"_s}, Male, 0, 3, 1990, {});
    row("day 32", {u"Male"_s, u"32"_s, u"March"_s, u"1990"_s}, Male, 0, 3, 1990, {});
    row("day 0", {u"Male"_s, u"0"_s, u"March"_s, u"1990"_s}, Male, 0, 3, 1990, {});
    row("word for day", {u"Male"_s, u"five"_s, u"March"_s, u"1990"_s}, Male, 0, 3, 1990, {});
    row("fraction day", {u"Male"_s, u"5.5"_s, u"March"_s, u"1990"_s}, Male, 0, 3, 1990, {});
    row("huge day", {u"Male"_s, u"99999999999999999999"_s, u"March"_s, u"1990"_s}, Male, 0, 3, 1990,
        {});
    row("lower-case month", {u"Male"_s, u"5"_s, u"march"_s, u"1990"_s}, Male, 5, 0, 1990, {});
    row("abbreviated month", {u"Male"_s, u"5"_s, u"Mar"_s, u"1990"_s}, Male, 5, 0, 1990, {});
    row("empty", {u""_s, u""_s, u""_s, u""_s}, Female, 0, 0, 0, {});
}

void TestOpenSavedRecord::textsAreReadAsTheListsTakeThem()
{
    QFETCH(QStringList, texts);
    QFETCH(Sex, sex);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QDate, date);

    const auto part = [](int n) {
        return n ? std::optional<int>(n) : std::nullopt;
    };
    const RecordedBirthDetails read =
        readBirthDetails({u" Ann "_s, texts[0], texts[1], texts[2], texts[3]});
    QCOMPARE(read, (RecordedBirthDetails{u" Ann "_s, sex, part(day), part(month), part(year)}));

    const std::optional<BirthDetails> complete = completeBirthDetails(read);
    QCOMPARE(complete.has_value(), date.isValid());
    if (complete) {
        QCOMPARE(complete->name, u"Ann"_s); // as Proceed takes it
        QCOMPARE(complete->sex, sex);
        QCOMPARE(complete->dateOfBirth, date);
    }
}

QTEST_APPLESS_MAIN(TestOpenSavedRecord)
#include "tst_open_saved_record.moc"
