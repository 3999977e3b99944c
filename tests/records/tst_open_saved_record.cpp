#include "records/open_saved_record.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zodiquill;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<zodiquill::ReadingKind>)

class TestOpenSavedRecord : public QObject {
    Q_OBJECT

private slots:
    void kindComesFromTheLastThreeCharacters_data();
    void kindComesFromTheLastThreeCharacters();
    void recordOfAKnownKindIsRead();
    void otherNamesAreRefusedUnread();
    void missingFileOpensEmpty();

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
    QVERIFY(
        writeSavedRecord(path, {u"Ann"_s, u"Female"_s, u"7"_s, u"March"_s, u"1990"_s, {}}).ok());

    const OpenedRecord opened = openSavedRecord(path);
    QVERIFY(opened.record);
    QVERIFY(opened.refusal.isEmpty());
    QCOMPARE(opened.record->kind, ReadingKind::Star);
    QCOMPARE(opened.record->texts,
             (SavedRecordTexts{u"Ann"_s, u"Female"_s, u"7"_s, u"March"_s, u"1990"_s}));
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

QTEST_APPLESS_MAIN(TestOpenSavedRecord)
#include "tst_open_saved_record.moc"
