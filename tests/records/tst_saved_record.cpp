/*
 * Tests that records written by writeSavedRecord and encodeSavedRecord come back unchanged through
 * openSavedRecord, and that the character shift behind them, encodeText and decodeText, holds for
 * every code it carries. The file format is checked byte for byte: five CR LF-ended lines in the
 * order name, sex, day, month, year. Other tests check saves that must be refused or that fail:
 * each must leave any old file untouched and leave no stray file beside it. Saves in a folder the
 * user may not write run in a separate helper process, as "nobody" when the tests run as root.
 * Reading is checked against malformed, endless and huge sources, and against file names that are
 * not UTF-8; init gives each test a fresh temporary folder.
 */
#include "../support/files.h"
#include "records/open_saved_record.h"
#include "records/path_bytes.h"
#include "records/saved_record.h"
#include "records/text_shift.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::bytesOf;
using zodiquill::testing::writeFile;

namespace {

// The five texts in the file's line order, so a record can be compared with what openSavedRecord
// returns.
QStringList texts(const SavedRecordTexts &record)
{
    return {record.name, record.sex, record.day, record.month, record.year};
}

// The texts of the record at path, as the program opens it.
QStringList textsAt(const QString &path)
{
    // A refused open becomes a single "refused: …" entry, so a comparison with five expected texts
    // fails and shows the reason.
    const OpenedRecord opened = openSavedRecord(path);
    if (!opened.record)
        return {u"refused: "_s + opened.refusal};
    return texts(opened.record->texts);
}

// The defaults make the record used throughout these tests, whose bytes for the name "Ann" are
// "Dqq\r\nIhpdoh\r\n:\r\nPdufk\r\n4<<3\r\n".
SavedRecordTexts details(const QString &name, const QString &sex = u"Female"_s,
                         const QString &day = u"7"_s, const QString &month = u"March"_s,
                         const QString &year = u"1990"_s)
{
    return {name, sex, day, month, year};
}

// The Windows-1252 characters of the given codes, as Qt's converter has them.
QString windows1252(int from, int to)
{
    // Codes above 127 wrap to negative chars, but the byte stored is still the code itself.
    QByteArray codes;
    for (int code = from; code <= to; ++code)
        codes.append(char(code));
    // Expectations built here follow Qt's converter, whatever it makes of codes the encoding
    // leaves undefined, so the tests compare like with like.
    return QStringDecoder("windows-1252").decode(codes);
}

ino_t inodeOf(const QString &path)
{
    struct stat info {};
    // Gives 0 when stat fails, so a missing file has inode 0.
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Bytes this process has read through system calls so far (Linux
// /proc/self/io, "rchar"): a count of the reader's work that does not
// depend on the machine's speed or on a sanitizer slowing it down.
qint64 bytesReadSoFar()
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/io");
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    qFatal("no rchar in /proc/self/io");
}

// On Linux ru_maxrss is the peak resident size in KiB; it never falls, so tests measure how much
// it grew.
long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What opening gives when no line can be read: five null strings.
const QStringList fiveEmpty{QString(), QString(), QString(), QString(), QString()};

} // namespace

// Each private slot is a Qt Test function; a slot ending in _data supplies the rows that the slot
// of the same name runs once each.
class TestSavedRecord : public QObject {
    Q_OBJECT

private slots:
    void init();

    void recordBytes_data();
    void recordBytes();
    void savingAgainReplacesTheFile();
    void namesRoundTrip_data();
    void namesRoundTrip();

    void shiftOnTexts();
    void decodeLeavesOutWhatEncodeCannotWrite_data();
    void decodeLeavesOutWhatEncodeCannotWrite();

    void unstorableCharactersRefuseTheSave_data();
    void unstorableCharactersRefuseTheSave();
    void nameInAnotherScriptIsToldToUseLatinLetters_data();
    void nameInAnotherScriptIsToldToUseLatinLetters();
    void saveIntoAFileAsFolderFails();
    void failedWriteKeepsTheOldFile();
    void savingReplacesTheFileWhole();
    void saveInAFolderTheUserCannotWrite_data();
    void saveInAFolderTheUserCannotWrite();
    void inPlaceSaveOnAFullDisk_data();
    void inPlaceSaveOnAFullDisk();

    void readsLines_data();
    void readsLines();
    void unreadableSourcesGiveEmptyTexts_data();
    void unreadableSourcesGiveEmptyTexts();
    void hugeFilesAreReadQuicklyInLittleMemory_data();
    void hugeFilesAreReadQuicklyInLittleMemory();
    void namesInAnyEncoding_data();
    void namesInAnyEncoding();

private:
    QString helperForNobody();

    // Replaced in init, which destroys the previous QTemporaryDir and with it the previous test's
    // files.
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString &fileName) const { return dir->filePath(fileName); }
};

void TestSavedRecord::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // A folder that could not be made would make every later path meaningless, so the test stops
    // here.
    QVERIFY(dir->isValid());
}

void TestSavedRecord::recordBytes_data()
{
    QTest::addColumn<SavedRecordTexts>("details");
    QTest::addColumn<QByteArray>("bytes");

    // 29 bytes in all: "Dqq\r\n" 5, "Ihpdoh\r\n" 8, ":\r\n" 3, "Pdufk\r\n" 7, "4<<3\r\n" 6.
    QTest::newRow("three-letter name")
        << details(u"Ann"_s) << QByteArray("Dqq\r\nIhpdoh\r\n:\r\nPdufk\r\n4<<3\r\n");
    // An empty name is still a line: the file starts with a bare CR LF.
    QTest::newRow("empty name") << details(QString())
                                << QByteArray("\r\nIhpdoh\r\n:\r\nPdufk\r\n4<<3\r\n");
    // "€" is 0x80 in Windows-1252, "ü" 0xFC, the highest code that is carried.
    QTest::newRow("euro and u-umlaut")
        << details(u"€ü"_s, u"Male"_s, u"31"_s, u"December"_s, u"2019"_s)
        << QByteArray("\x83\xFF\r\nPdoh\r\n64\r\nGhfhpehu\r\n534<\r\n");
}

void TestSavedRecord::recordBytes()
{
    QFETCH(SavedRecordTexts, details);
    QFETCH(QByteArray, bytes);

    const QString file = path(u"record.chi"_s);
    // The exact bytes are compared first, then the same file is opened to check that the texts
    // come back.
    const SaveResult result = writeSavedRecord(file, details);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(bytesOf(file), bytes);
    QCOMPARE(textsAt(file),
             QStringList({details.name, details.sex, details.day, details.month, details.year}));
}

void TestSavedRecord::savingAgainReplacesTheFile()
{
    const QString file = path(u"record.str"_s);
    // Starts from 1000 bytes, then a long name, then a short one: the final file must be exactly
    // the 29-byte record, with no tail left from either longer content.
    QVERIFY(writeFile(file, QByteArray(1000, 'x')));
    QVERIFY(writeSavedRecord(file, details(u"Bartholomew Montgomery"_s)).ok());
    QVERIFY(writeSavedRecord(file, details(u"Ann"_s)).ok());
    QCOMPARE(bytesOf(file), QByteArray("Dqq\r\nIhpdoh\r\n:\r\nPdufk\r\n4<<3\r\n"));
}

void TestSavedRecord::namesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readBack");

    for (const QString &name :
         {u"Zoë Müller"_s, u"José"_s, u"Françoise"_s, u"Ægir"_s, u"Ñuñez-Ørsted"_s, u"€uro"_s,
          u"Œdipe Šárka Žofie"_s, u"O'Brien, Jr."_s, u"ü"_s})
        QTest::newRow(qUtf8Printable(name)) << name << name;
    // Typed with a combining accent, stored as the one Windows-1252 letter.
    QTest::newRow("Zoe + combining diaeresis") << u"Zoe\u0308"_s << u"Zoë"_s;
    // Every character from the blank to "ü", including the five codes that
    // Windows-1252 leaves undefined.
    QTest::newRow("codes 32 to 252") << windows1252(32, 252) << windows1252(32, 252);
}

void TestSavedRecord::namesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, readBack);

    const QString file = path(u"record.chi"_s);
    const SaveResult result = writeSavedRecord(file, details(name));
    QVERIFY2(result.ok(), qPrintable(result.error));
    // One byte per character: the other four lines and the line ends stay as they were.
    QCOMPARE(bytesOf(file).size(), readBack.size() + 29 - 3);
    QCOMPARE(textsAt(file), QStringList({readBack, u"Female"_s, u"7"_s, u"March"_s, u"1990"_s}));
}

void TestSavedRecord::shiftOnTexts()
{
    // By these pairs each character moves up by TextShift: 'A' becomes 'D', 0x80 becomes 0x83,
    // 0xFC becomes 0xFF.
    QCOMPARE(encodeText(u"Ann"_s), u"Dqq"_s);
    QCOMPARE(encodeText(u"€"_s), QString(QChar(0x83)));
    QCOMPARE(encodeText(u"ü"_s), QString(QChar(0xFF)));
    QCOMPARE(decodeText(u"Dqq"_s), u"Ann"_s);

    // Every code up to 255 - TextShift comes back, controls included.
    const QString allCarried = windows1252(0, 255 - TextShift);
    const QString encoded = encodeText(allCarried);
    QCOMPARE(encoded.size(), allCarried.size());
    QCOMPARE(decodeText(encoded), allCarried);
    // From the blank up, nothing becomes a line end.
    const QString fromBlank = encodeText(windows1252(32, 255 - TextShift));
    QVERIFY(!fromBlank.contains(u'\r'));
    QVERIFY(!fromBlank.contains(u'\n'));

    // What cannot be carried is never written as a code above 255.
    QCOMPARE(encodeText(u"aÿb"_s), u"de"_s);
    // An emoji does not vanish in this path but comes back as a question mark.
    QCOMPARE(decodeText(encodeText(u"a😀b"_s)), u"a?b"_s);
}

void TestSavedRecord::decodeLeavesOutWhatEncodeCannotWrite_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("decoded");

    // Codes below the shift would decode below zero, so decodeText leaves them out; 'D', 'q', 'q'
    // still give "Ann".
    QTest::newRow("codes 0 to 2") << u"\u0000D\u0001q\u0002q\u0002"_s << u"Ann"_s;
    QTest::newRow("only codes below the shift") << u"\u0000\u0001\u0002"_s << QString();
    // Code 3 is the lowest kept, decoding to NUL.
    QTest::newRow("code 3 is kept") << u"\u0003D"_s << u"\u0000A"_s;
    // Codes above 255 cannot have come from encodeText and are left out as well.
    QTest::newRow("codes above 255") << u"D\u0100q\u20ACq"_s << u"Ann"_s;
}

void TestSavedRecord::decodeLeavesOutWhatEncodeCannotWrite()
{
    QFETCH(QString, encoded);
    QFETCH(QString, decoded);

    QCOMPARE(decodeText(encoded), decoded);
}

void TestSavedRecord::unstorableCharactersRefuseTheSave_data()
{
    // line indexes the five fields in file order; refused is the first code point that must stop
    // the save; field and shown are the words the message must use for them.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("refused");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown"); // how the message names the character

    QTest::newRow("emoji") << 0 << u"Ann 😀"_s << 0x1F600u << u"name"_s << u"“😀”"_s;
    QTest::newRow("Chinese") << 0 << u"李娜"_s << 0x674Eu << u"name"_s << u"“李”"_s;
    // ÿ is 255, one past the highest carried code, so a Windows-1252 letter is still refused.
    QTest::newRow("y-diaeresis, 255") << 0 << u"Zoÿ"_s << 0xFFu << u"name"_s << u"“ÿ”"_s;
    QTest::newRow("Hungarian O") << 0 << u"Ődön"_s << 0x150u << u"name"_s << u"“Ő”"_s;
    // q with a combining acute has no single Windows-1252 letter, so the accent stays separate and
    // is refused.
    QTest::newRow("accent that does not compose")
        << 0 << u"q\u0301"_s << 0x301u << u"name"_s << u"“\u0301”"_s;
    QTest::newRow("U+0080, no code in the set")
        << 0 << u"a\u0080"_s << 0x80u << u"name"_s << u"an invisible control character"_s;
    QTest::newRow("unpaired surrogate") << 0 << u"a"_s + QChar(0xD800) << 0xD800u << u"name"_s
                                        << u"an incomplete character (half of a surrogate pair)"_s;
    QTest::newRow("tab") << 0 << u"Ann\tLee"_s << 0x9u << u"name"_s << u"a tab"_s;
    QTest::newRow("line feed") << 0 << u"Ann\nLee"_s << 0xAu << u"name"_s << u"a line break"_s;
    QTest::newRow("carriage return")
        << 0 << u"Ann\rLee"_s << 0xDu << u"name"_s << u"a line break"_s;
    // The "LF alone" row of readsLines shows a stored 0x0A reading back as U+0007, so a BEL that
    // was written would become a line feed in the file.
    QTest::newRow("BEL, shifted to LF")
        << 0 << u"A\u0007"_s << 0x7u << u"name"_s << u"an invisible control character"_s;
    QTest::newRow("NUL") << 0 << u"A\u0000"_s << 0x0u << u"name"_s
                         << u"an invisible control character"_s;
    QTest::newRow("tab in the month") << 3 << u"March\t"_s << 0x9u << u"month"_s << u"a tab"_s;
    // Raw in the message, these would turn it around or hide in it.
    QTest::newRow("right-to-left override") << 0 << u"Ann\u202EeeL"_s << 0x202Eu << u"name"_s
                                            << u"an invisible right-to-left override"_s;
    QTest::newRow("right-to-left mark")
        << 0 << u"Ann\u200F"_s << 0x200Fu << u"name"_s << u"an invisible right-to-left mark"_s;
    QTest::newRow("zero-width space")
        << 0 << u"An\u200Bn"_s << 0x200Bu << u"name"_s << u"an invisible zero-width space"_s;
    QTest::newRow("other format character, U+2064")
        << 0 << u"A\u2064"_s << 0x2064u << u"name"_s << u"an invisible formatting character"_s;
    QTest::newRow("line separator")
        << 0 << u"Ann\u2028Lee"_s << 0x2028u << u"name"_s << u"a line break"_s;
    QTest::newRow("paragraph separator")
        << 0 << u"Ann\u2029Lee"_s << 0x2029u << u"name"_s << u"a paragraph break"_s;
}

void TestSavedRecord::unstorableCharactersRefuseTheSave()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(uint, refused);
    QFETCH(QString, field);
    QFETCH(QString, shown);

    SavedRecordTexts bad = details(u"Ann"_s);
    // The order matches the line column: 0 is the name, 3 the month.
    QString *fields[] = {&bad.name, &bad.sex, &bad.day, &bad.month, &bad.year};
    *fields[line] = text;

    // The check alone must already name the first refused code point, before any save is tried.
    QCOMPARE(firstUnstorableCharacter(text), std::optional<char32_t>(refused));

    const QString fresh = path(u"fresh.chi"_s);
    const SaveResult result = writeSavedRecord(fresh, bad);
    QCOMPARE(result.status, SaveResult::Status::UnstorableCharacter);
    QCOMPARE(uint(result.character), refused);
    QVERIFY2(result.error.contains(field), qPrintable(result.error));
    // A name in another script is also told how it can be saved (below).
    const QString refusal =
        u"The %1 contains %2, which a saved record cannot hold."_s.arg(field, shown);
    // Only the start is compared, because advice may follow the refusal.
    QCOMPARE(result.error.left(refusal.size()), refusal);
    // No code points, and nothing invisible from the name itself.
    QVERIFY(!result.error.contains(u"U+"_s));
    // Every character of the message is checked, so the refused character itself may appear only
    // where it is visible.
    for (const char32_t c : result.error.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        QVERIFY2(category != QChar::Other_Control && category != QChar::Other_Format &&
                     category != QChar::Separator_Line && category != QChar::Separator_Paragraph &&
                     c != QChar::ReplacementCharacter,
                 qPrintable(result.error));
    }
    // A refused save makes no file at all.
    QVERIFY(!QFile::exists(fresh));

    const QString old = path(u"old.chi"_s);
    QVERIFY(writeSavedRecord(old, details(u"Ann"_s)).ok());
    const QByteArray before = bytesOf(old);
    // Refused over an existing record, the old bytes stay and no temporary file is left beside
    // them.
    QCOMPARE(writeSavedRecord(old, bad).status, SaveResult::Status::UnstorableCharacter);
    QCOMPARE(bytesOf(old), before);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{u"old.chi"_s});
}

void TestSavedRecord::nameInAnotherScriptIsToldToUseLatinLetters_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("advice"); // after the refusal
    const QString pinyin = u" A saved record keeps names in Latin letters: please type the name "
                           "in Latin letters, for example in pinyin."_s;
    const QString latin =
        u" A saved record keeps names in Latin letters: please type the name in Latin letters."_s;
    QTest::newRow("Chinese") << 0 << u"王小明"_s << pinyin;
    QTest::newRow("Latin name, then Chinese") << 0 << u"Wang 小明"_s << pinyin;
    QTest::newRow("Cyrillic") << 0 << u"Иван"_s << latin;
    QTest::newRow("Greek") << 0 << u"Νίκος"_s << latin;
    // Latin letters the file cannot hold need no such advice.
    QTest::newRow("Hungarian O") << 0 << u"Ődön"_s << QString();
    QTest::newRow("emoji, not a letter") << 0 << u"Ann 😀"_s << QString();
    QTest::newRow("Chinese in the month") << 3 << u"三月"_s << QString();
}

void TestSavedRecord::nameInAnotherScriptIsToldToUseLatinLetters()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, advice);
    SavedRecordTexts bad = details(u"Ann"_s);
    QString *fields[] = {&bad.name, &bad.sex, &bad.day, &bad.month, &bad.year};
    *fields[line] = text;

    // Starts non-empty to show that a refused encode empties the buffer and does not leave a
    // partial record.
    QByteArray content = "left over";
    const SaveResult result = encodeSavedRecord(bad, content);
    QCOMPARE(result.status, SaveResult::Status::UnstorableCharacter);
    QVERIFY(content.isEmpty()); // nothing half
    const QString refusal = u"which a saved record cannot hold."_s;
    // If the phrase is missing, indexOf gives -1 and end is refusal.size() - 1; if the message
    // starts with it, end equals refusal.size(); either way the next check fails, so the refusal
    // must be preceded by text.
    const qsizetype end = result.error.indexOf(refusal) + refusal.size();
    QVERIFY(end > refusal.size());
    // Everything after the refusal is the advice, empty for rows that expect none.
    QCOMPARE(result.error.mid(end), advice);
}

void TestSavedRecord::saveIntoAFileAsFolderFails()
{
    const QString notAFolder = path(u"plain-file"_s);
    QVERIFY(writeFile(notAFolder, "keep me"));

    const QString target = notAFolder + u"/record.chi"_s;
    // The parent of the target is a plain file, so no file can be made there.
    const SaveResult result = writeSavedRecord(target, details(u"Ann"_s));
    QCOMPARE(result.status, SaveResult::Status::WriteFailed);
    // The message names the file and the reason.
    QVERIFY2(result.error.startsWith(u"The record could not be written to %1: "_s.arg(target)),
             qPrintable(result.error));
    // The prefix with its ": " is 37 characters, so this requires a reason of at least four
    // characters.
    QVERIFY(result.error.size() > target.size() + 40);
    QCOMPARE(bytesOf(notAFolder), QByteArray("keep me"));
}

// A disk that fills up in the middle of the save: the file size limit makes
// the write fail after its first bytes, even for root.
void TestSavedRecord::failedWriteKeepsTheOldFile()
{
    const QString file = path(u"record.chi"_s);
    QVERIFY(writeSavedRecord(file, details(u"Ann"_s)).ok());
    const QByteArray before = bytesOf(file);

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Without ignoring SIGXFSZ, writing past the limit would kill the test process; ignored, the
    // write fails with EFBIG, whose text says the file is too large.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Ten bytes is less than the new record, so the write fails partway.
    small.rlim_cur = 10;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult result = writeSavedRecord(file, details(u"Bartholomew Montgomery"_s));
    // The limit and handler are restored before any check, so a failing check cannot leave them in
    // place for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(result.status, SaveResult::Status::WriteFailed);
    QVERIFY2(result.error.contains(u"too large"_s, Qt::CaseInsensitive), qPrintable(result.error));
    QCOMPARE(bytesOf(file), before);
    // No half-written temporary file is left behind either.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{u"record.chi"_s});
}

// Where a new file can be made, the new content is a new file that replaces
// the old one only once it is complete.
void TestSavedRecord::savingReplacesTheFileWhole()
{
    const QString file = path(u"record.chi"_s);
    QVERIFY(writeFile(file, "old content"));
    const ino_t before = inodeOf(file);
    QVERIFY(writeSavedRecord(file, details(u"Ann"_s)).ok());
    // A new inode means the complete new file was renamed over the old one, not written into it.
    QVERIFY(inodeOf(file) != before);
    QCOMPARE(bytesOf(file), QByteArray("Dqq\r\nIhpdoh\r\n:\r\nPdufk\r\n4<<3\r\n"));
}

void TestSavedRecord::saveInAFolderTheUserCannotWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");

    // A file the user may write, in a folder the user may not, can only be written in place; a
    // read-only file or a new file cannot be saved there.
    QTest::newRow("writable file: written over in place") << u"writable"_s << true;
    QTest::newRow("read-only file") << u"read-only"_s << false;
    QTest::newRow("new file") << u"new"_s << false;
}

// The save runs in a process of its own, as a user who may not write the
// folder: as "nobody" when the tests run as root, who may write anywhere.
void TestSavedRecord::saveInAFolderTheUserCannotWrite()
{
    QFETCH(QString, kind);
    QFETCH(bool, saved);

    const bool root = geteuid() == 0;
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    // A root that cannot become another user has no folder it cannot write; CI must run this,
    // elsewhere it is skipped.
    if (root && setpriv.isEmpty()) {
        if (qEnvironmentVariable("CI") == u"true")
            QFAIL("setpriv (util-linux) is needed to run the save as another user");
        QSKIP("running as root without setpriv: no user to whom a folder is read-only");
    }

    const QString helper = helperForNobody();
    QVERIFY(!helper.isEmpty());
    const QString folder = path(u"locked"_s);
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + u"/ada.chi"_s;
    if (kind != u"new") {
        QVERIFY(writeFile(file, "old content"));
        const QFile::Permissions permissions =
            kind == u"writable" ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner;
        QVERIFY(QFile::setPermissions(file, permissions));
        // As root the file is given to nobody (65534), so the helper running as nobody owns it.
        if (root)
            QCOMPARE(chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    }
    // A new file has no inode yet; 0 is never compared in that case.
    const ino_t before = kind == u"new" ? 0 : inodeOf(file);

    // The helper gets the file to save and the name to put in the record.
    QStringList command{helper, file, u"Ada"_s};
    if (root) {
        // The folder stays root's: nobody may not make a file in it.
        command =
            QStringList{setpriv, u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s} +
            command;
    } else {
        // Without root the test user runs the helper itself, so the folder loses its write
        // permission instead.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    QProcess save;
    save.start(command.first(), command.mid(1));
    QVERIFY(save.waitForFinished(30000));
    // Write permission comes back before the checks, so the temporary folder can be removed even
    // if one fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString output = QString::fromUtf8(save.readAllStandardOutput());
    // The helper exits with 0 after a save and 1 after a failure; its error output is shown only
    // when this check fails.
    QVERIFY2(save.exitStatus() == QProcess::NormalExit && save.exitCode() == (saved ? 0 : 1),
             qPrintable(output + QString::fromUtf8(save.readAllStandardError())));

    // A new file that failed leaves the folder empty; otherwise only the record is there, with no
    // temporary file.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             kind == u"new" ? QStringList() : QStringList{u"ada.chi"_s});
    if (saved) {
        QCOMPARE(bytesOf(file), QByteArray("Dgd\r\nIhpdoh\r\n:\r\nPdufk\r\n4<<3\r\n"));
        // The same inode shows the save went in place, the only way open to it in this folder.
        QCOMPARE(inodeOf(file), before);
    } else {
        // The helper prints the save's message on standard output.
        QCOMPARE(output, u"The record could not be written to %1: Permission denied"_s.arg(file));
        if (kind != u"new")
            QCOMPARE(bytesOf(file), QByteArray("old content"));
    }
}

void TestSavedRecord::namesInAnyEncoding_data()
{
    QTest::addColumn<QByteArray>("name"); // the file's name, as bytes
    QTest::addColumn<QString>("shown");   // the name as a message shows it
    // Each byte that is not part of a valid UTF-8 sequence shows as one U+FFFD, so the overlong
    // slash gives two and the encoded surrogate three.
    QTest::newRow("UTF-8") << QByteArray("café.str") << u"café.str"_s;
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.str") << u"caf\ufffd.str"_s;
    QTest::newRow("Windows-1252 quotes") << QByteArray("\x93"
                                                       "Ann\x94.chi")
                                         << u"\ufffdAnn\ufffd.chi"_s;
    QTest::newRow("cut-off UTF-8 sequence") << QByteArray("ab\xc3.chi") << u"ab\ufffd.chi"_s;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf.chi") << u"a\ufffd\ufffd.chi"_s;
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xa0\x80.str") << u"\ufffd\ufffd\ufffd.str"_s;
    QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x90\x89.chi") << u"🐉.chi"_s;
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf5\x80\x80\x80.chi") << u"\ufffd\ufffd\ufffd\ufffd.chi"_s;
}

// A record whose file name is not UTF-8 opens like any other, and a save over
// it names it readably.
void TestSavedRecord::namesInAnyEncoding()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);

    const QString asText = pathFromBytes(name);
    // The bytes of the name must survive the round trip through text, even where they are not
    // UTF-8.
    QCOMPARE(bytesOfPath(asText), name);
    QCOMPARE(displayedPath(asText), shown);

    // The path is built as bytes and the file made with open, so its name is exactly these bytes.
    const QByteArray file = QFile::encodeName(dir->path()) + '/' + name;
    // O_EXCL makes the call fail if a file of that name already exists.
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    const QByteArray record("Dqq\r\nIhpdoh\r\n:\r\nPdufk\r\n4<<3\r\n");
    QCOMPARE(::write(fd, record.constData(), size_t(record.size())), ssize_t(record.size()));
    ::close(fd);
    // QTemporaryDir cannot remove what it cannot name.
    const auto remove = qScopeGuard([&file] { ::unlink(file.constData()); });
    // The record must open through the path made from the same bytes.
    QCOMPARE(textsAt(pathFromBytes(file)),
             (QStringList{u"Ann"_s, u"Female"_s, u"7"_s, u"March"_s, u"1990"_s}));
}

// Everything the other user needs lies in a folder it may enter.
QString TestSavedRecord::helperForNobody()
{
    // The helper is copied into the test's folder, which is then opened to group and others so
    // nobody can reach and run it.
    const QString helper = path(u"write-record"_s);
    const bool ready =
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther |
                                               QFile::ReadGroup | QFile::ExeGroup) &&
        QFile::copy(QStringLiteral(ZODIQUILL_WRITE_RECORD), helper) &&
        QFile::setPermissions(helper, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);
    // The && chain stops at the first failing step, and any failure gives an empty path, which the
    // caller checks.
    return ready ? helper : QString();
}

void TestSavedRecord::inPlaceSaveOnAFullDisk_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<int>("nameLength"); // the new record's name: that many letters
    QTest::addColumn<bool>("saved");
    // Over 4 KiB: more blocks than the old record had, and the disk has none.
    QTest::newRow("needs more room than is left") << QByteArray("old content") << 6000 << false;
    QTest::newRow("larger, within the old record's block")
        << QByteArray("old content") << 40 << true;
    // 3000 bytes shrink to a three-letter record, which needs no new room.
    QTest::newRow("smaller than the old record") << QByteArray(3000, 'x') << 3 << true;
}

// A writable record in a folder its user may not write, on a real disk that
// is full: a tmpfs of 64 KiB mounted here, filled to the last block. The save
// runs as "nobody", to whom the folder is read-only.
void TestSavedRecord::inPlaceSaveOnAFullDisk()
{
    QFETCH(QByteArray, old);
    QFETCH(int, nameLength);
    QFETCH(bool, saved);

    // On CI a missing root, setpriv or mount is a failure; elsewhere the test is skipped.
    const bool mustRun = qEnvironmentVariable("CI") == u"true";
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    const QString disk = path(u"disk"_s);
    QVERIFY(QDir().mkdir(disk));
    QString whyNot;
    if (geteuid() != 0)
        whyNot = u"mounting a small full disk needs root; run the tests as root (as CI does)"_s;
    else if (setpriv.isEmpty())
        whyNot = u"setpriv (util-linux) is needed to run the save as another user"_s;
    else if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                     "size=64k,mode=0755") != 0)
        whyNot = u"cannot mount a tmpfs: "_s + qt_error_string(errno);
    if (!whyNot.isEmpty()) {
        if (mustRun)
            QFAIL(qPrintable(whyNot));
        QSKIP(qPrintable(whyNot));
    }
    const auto unmount =
        qScopeGuard([&disk] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });

    const QString helper = helperForNobody();
    QVERIFY(!helper.isEmpty());
    const QString folder = disk + u"/locked"_s;
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + u"/ada.chi"_s;
    QVERIFY(writeFile(file, old));
    // Owned by nobody and writable by its owner only, the record can be written in place by the
    // helper, while the folder stays root's.
    QCOMPARE(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));

    // Fill the disk to its last block.
    const int filler = ::open(QFile::encodeName(disk + u"/filler"_s).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(filler >= 0);
    const QByteArray block(4096, 'f');
    // Block after block is written until the disk refuses one.
    while (::write(filler, block.constData(), size_t(block.size())) > 0) {
    }
    // errno is read before close, which may change it.
    const int full = errno;
    ::close(filler);
    QCOMPARE(full, ENOSPC);

    // A name of nameLength 'A's, so the record size grows with the row's number.
    const QString name(nameLength, u'A');
    QProcess save;
    save.start(setpriv,
               {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, helper, file, name});
    QVERIFY(save.waitForFinished(30000));
    const QString output = QString::fromUtf8(save.readAllStandardOutput());
    QVERIFY2(save.exitStatus() == QProcess::NormalExit && save.exitCode() == (saved ? 0 : 1),
             qPrintable(output + QString::fromUtf8(save.readAllStandardError())));

    if (saved) {
        QByteArray expected;
        // The expected bytes come from the same encoder, so every row's record is checked whole.
        QVERIFY(encodeSavedRecord(details(name), expected).ok());
        QCOMPARE(bytesOf(file), expected);
    } else {
        QCOMPARE(output,
                 u"The record could not be written to %1: No space left on device"_s.arg(file));
        // A save that found no room must leave the old bytes as they were.
        QCOMPARE(bytesOf(file), old);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"ada.chi"_s});
}

void TestSavedRecord::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QByteArray record("Dqq\r\nIhpdoh\r\n:\r\nPdufk\r\n4<<3\r\n");
    const QStringList ann{u"Ann"_s, u"Female"_s, u"7"_s, u"March"_s, u"1990"_s};

    QTest::newRow("five lines") << record << ann;
    // chopped(2) removes the final CR LF, and the fifth line still reads.
    QTest::newRow("last line ends at the end of the file") << record.chopped(2) << ann;
    QTest::newRow("lines after the fifth are not read") << record + "Pdoh\r\nmxqn" << ann;
    // Lines that are not there read as empty texts.
    QTest::newRow("two lines") << QByteArray("Dqq\r\nIhpdoh\r\n")
                               << QStringList{u"Ann"_s, u"Female"_s, {}, {}, {}};
    QTest::newRow("empty file") << QByteArray() << fiveEmpty;
    QTest::newRow("five empty lines") << QByteArray("\r\n\r\n\r\n\r\n\r\n") << fiveEmpty;
    // A line ends only at CR LF; a lone CR or LF is a character of the line.
    QTest::newRow("LF alone") << QByteArray("Dqq\nIhpdoh\r\n:")
                              << QStringList{u"Ann\u0007Female"_s, u"7"_s, {}, {}, {}};
    QTest::newRow("CR alone") << QByteArray("Dqq\rIhpdoh\r\n:")
                              << QStringList{u"Ann\nFemale"_s, u"7"_s, {}, {}, {}};
    // The first CR is part of the line; only the CR LF after it ends the line.
    QTest::newRow("CR CR LF") << QByteArray("Dqq\r\r\n:")
                              << QStringList{u"Ann\n"_s, u"7"_s, {}, {}, {}};
    // The length is given because the literal holds NULs; NUL is below the shift, so those bytes
    // are left out and "\0\0" gives an empty line.
    QTest::newRow("NUL bytes") << QByteArray("D\0q\0q\r\n\0\0\r\n:", 13)
                               << QStringList{u"Ann"_s, {}, u"7"_s, {}, {}};

    QByteArray binary;
    // Four runs of bytes 0 to 255; a CR is never followed by an LF here, so it is all one line.
    for (int i = 0; i < 4 * 256; ++i)
        binary.append(char(i % 256));
    QTest::newRow("binary, no line end")
        << binary << QStringList{windows1252(0, 252).repeated(4), {}, {}, {}, {}};

    // Line ends where a reader that takes the file in blocks may split them.
    for (const qsizetype length : {4095, 4096, 16383, 16384, 65535}) {
        // Each length puts the CR LF on or next to a block boundary.
        QTest::addRow("line of %lld bytes", qint64(length))
            << QByteArray(length, 'D') + "\r\nIhpdoh"
            << QStringList{QString(length, u'A'), u"Female"_s, {}, {}, {}};
    }

    const QByteArray longest(SavedRecordLineLimit, 'D');
    const QByteArray tooLong(SavedRecordLineLimit + 1, 'D');
    QTest::newRow("line at the limit")
        << longest + "\r\nIhpdoh\r\n"
        << QStringList{QString(SavedRecordLineLimit, u'A'), u"Female"_s, {}, {}, {}};
    QTest::newRow("last line at the limit, no line end")
        << "Dqq\r\n" + longest
        << QStringList{u"Ann"_s, QString(SavedRecordLineLimit, u'A'), {}, {}, {}};
    // A first line over the limit leaves every text empty.
    QTest::newRow("line over the limit") << tooLong + "\r\nIhpdoh\r\n" << fiveEmpty;
    QTest::newRow("last line over the limit, no line end")
        << "Dqq\r\n" + tooLong << QStringList{u"Ann"_s, {}, {}, {}, {}};
    // Reading stops at the over-long line: the fourth and fifth lines are there but are not read.
    QTest::newRow("over-long third line stops the reading")
        << "Dqq\r\nIhpdoh\r\n" + tooLong + "\r\nPdufk\r\n4<<3\r\n"
        << QStringList{u"Ann"_s, u"Female"_s, {}, {}, {}};
    // One line far over the limit, with no line end at all.
    QTest::newRow("one line of four megabytes") << QByteArray(4 << 20, 'D') << fiveEmpty;
}

void TestSavedRecord::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);

    const QString file = path(u"record.chi"_s);
    QVERIFY(writeFile(file, bytes));
    QCOMPARE(textsAt(file), expected);
}

void TestSavedRecord::unreadableSourcesGiveEmptyTexts_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("missing file") << u"missing"_s;
    QTest::newRow("directory") << u"directory"_s;
    QTest::newRow("no read permission") << u"unreadable"_s;
    QTest::newRow("FIFO without a writer") << u"fifo"_s;
    QTest::newRow("endless device") << u"device"_s;
}

void TestSavedRecord::unreadableSourcesGiveEmptyTexts()
{
    QFETCH(QString, kind);

    // The missing kind needs no setup: the path is simply never made.
    QString source = path(u"record.chi"_s);
    if (kind == u"directory") {
        QVERIFY(QDir(dir->path()).mkdir(u"record.chi"_s));
    } else if (kind == u"unreadable") {
        if (geteuid() == 0)
            QSKIP("root reads any file");
        QVERIFY(writeSavedRecord(source, details(u"Ann"_s)).ok());
        // Write-only, so opening for reading is refused.
        QVERIFY(QFile::setPermissions(source, QFile::WriteOwner));
    } else if (kind == u"fifo") {
        // Opening a FIFO for reading blocks until a writer comes, unless the reader avoids that.
        QCOMPARE(mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    } else if (kind == u"device") {
        // A link to /dev/zero gives an endless stream of NUL bytes.
        QVERIFY(QFile::link(u"/dev/zero"_s, source));
    }

    // A reader that blocked on the pipe would never come back (CTest's
    // time-out ends it); one that read the endless device through would
    // read far more than a record.
    const qint64 readBefore = bytesReadSoFar();
    QCOMPARE(textsAt(source), fiveEmpty);
    const qint64 read = bytesReadSoFar() - readBefore;
    // A reader that gave up on the source read less than 4 MiB.
    QVERIFY2(read < 4 * 1024 * 1024, qPrintable(u"%1 bytes read"_s.arg(read)));
}

void TestSavedRecord::hugeFilesAreReadQuicklyInLittleMemory_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QStringList>("expected");

    // Rows are the start of the file; the rest up to 2 GiB is NUL bytes.
    QTest::newRow("2 GiB of NUL bytes") << QByteArray() << fiveEmpty;
    QTest::newRow("a record, then 2 GiB of NUL bytes")
        << QByteArray("Dqq\r\nIhpdoh\r\n:\r\nPdufk\r\n4<<3\r\n")
        << QStringList{u"Ann"_s, u"Female"_s, u"7"_s, u"March"_s, u"1990"_s};
}

void TestSavedRecord::hugeFilesAreReadQuicklyInLittleMemory()
{
    QFETCH(QByteArray, start);
    QFETCH(QStringList, expected);

    // Sparse: it takes no room on the disk.
    const QString file = path(u"huge.chi"_s);
    {
        QFile huge(file);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QCOMPARE(huge.write(start), start.size());
        // 2LL << 30 is 2 GiB; growing the file this way leaves a hole that reads as NUL bytes.
        QVERIFY(huge.resize(2LL << 30));
    }

    const long memoryBefore = peakMemoryKiB();
    const qint64 readBefore = bytesReadSoFar();
    QCOMPARE(textsAt(file), expected);
    const qint64 read = bytesReadSoFar() - readBefore;
    // Less than 4 MiB read of 2 GiB shows the reader stops early.
    QVERIFY2(read < 4 * 1024 * 1024, qPrintable(u"%1 bytes read of 2 GiB"_s.arg(read)));
    // Peak memory may grow by less than 32 MiB, counted in KiB as getrusage gives it.
    QVERIFY2(peakMemoryKiB() - memoryBefore < 32 * 1024,
             qPrintable(u"peak memory grew by %1 KiB"_s.arg(peakMemoryKiB() - memoryBefore)));
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSavedRecord)
#include "tst_saved_record.moc"
