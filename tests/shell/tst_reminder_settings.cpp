// The update reminder through the real settings store: real files under a
// temporary XDG_CONFIG_HOME, in many locales, and a settings file far too
// big to be the program's own.

#include "records/text_shift.h"
#include "services/browser.h"
#include "services/dialogs.h"
#include "shell/qt_settings_and_clock.h"
#include "shell/settings_file.h"
#include "shell/update_reminder.h"
#include "zodiac/short_date.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/resource.h>

using namespace zodiquill;
using namespace Qt::StringLiterals;

namespace {

// The real settings store, with a clock the test sets and questions that are
// counted instead of shown.
class RealSettings final : public SettingsAndClock, public Dialogs, public Browser {
public:
    QtSettingsAndClock real;
    QDate day{2026, 3, 9};
    int questions = 0;
    int writes = 0;

    std::optional<QString> readSetting(const QString &key) override
    {
        return real.readSetting(key);
    }
    bool writeSetting(const QString &key, const QString &value) override
    {
        ++writes;
        return real.writeSetting(key, value);
    }
    QDate today() override { return day; }
    bool askYesNo(QWidget *, const QString &) override
    {
        ++questions;
        return false;
    }
    void showMessage(QWidget *, MessageIcon, const QString &) override { QFAIL("no message"); }
    QString chooseFileToOpen(QWidget *, const FileDialogRequest &) override { return {}; }
    QString chooseFileToSave(QWidget *, const FileDialogRequest &) override { return {}; }
    bool openUrl(const QUrl &) override
    {
        [] {
            QFAIL("no page");
        }();
        return false;
    }
};

QString settingsPath()
{
    return settingsFilePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

// The stored reminder text as it is in the file, decoded.
QString storedText()
{
    QSettings file(settingsPath(), QSettings::IniFormat);
    return decodeText(file.value(updateReminderKey()).toString());
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestReminderSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reminderInEveryLocale_data();
    void reminderInEveryLocale();
    void everyLocaleStoresADateThatReadsBack();
    void dateStoredUnderAnotherLanguage();
    void reminderAfterAChangeOfLanguage_data();
    void reminderAfterAChangeOfLanguage();
    void settingsFileSizeLimit_data();
    void settingsFileSizeLimit();
    void hugeSettingsFileIsNeitherReadNorRewritten();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void TestReminderSettings::init()
{
    config = std::make_unique<QTemporaryDir>();
    QVERIFY(config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));
}

void TestReminderSettings::cleanup()
{
    QLocale::setDefault(QLocale::c());
    config.reset();
}

void TestReminderSettings::reminderInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("ownShortDate"); // stored as the locale writes it

    // Latin digits and letters: stored exactly as the locale writes the date.
    for (const char *name : {"C", "en_US", "en_GB", "de_DE", "ja_JP"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // Native digits, right-to-left marks, Cyrillic: stored in the C form.
    for (const char *name : {"ar_EG", "fa_IR", "bn_BD", "my_MM", "bg_BG"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestReminderSettings::reminderInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, ownShortDate);
    QLocale::setDefault(QLocale(locale));

    RealSettings services;
    const QDate first = services.day;

    // First run: today is stored, in a form the file holds exactly.
    remindOfUpdates(services, services, services);
    QCOMPARE(services.questions, 0);
    QVERIFY(QFile::exists(settingsPath()));
    const QString stored = storedText();
    QVERIFY2(!firstUnstorableCharacter(stored), qPrintable(stored));
    QCOMPARE(stored, ownShortDate ? shortDateText(first) : shortDateText(first, QLocale::c()));
    QCOMPARE(readReminderDate(stored), first);

    // Fourteen days on: nothing asked, nothing changed.
    services.day = first.addDays(14);
    remindOfUpdates(services, services, services);
    QCOMPARE(services.questions, 0);
    QCOMPARE(storedText(), stored);

    // Fifteen days on: the question comes, and the new day is stored.
    services.day = first.addDays(15);
    remindOfUpdates(services, services, services);
    QCOMPARE(services.questions, 1);
    QCOMPARE(readReminderDate(storedText()), first.addDays(15));

    // Read by a run in the C locale too, as after a change of language.
    QCOMPARE(readReminderDate(storedText(), QLocale::c(), services.day), first.addDays(15));
}

// A day stored under one language, read after a change to another: every
// pair of these languages reads it as the same day. The day is after the
// twelfth, so no reading as month and day the other way round is valid.
void TestReminderSettings::dateStoredUnderAnotherLanguage()
{
    const QStringList names{u"en_US"_s, u"en_GB"_s, u"de_DE"_s, u"fr_FR"_s,
                            u"ja_JP"_s, u"zh_CN"_s, u"th_TH"_s, u"ar_EG"_s};
    const QDate day(2026, 11, 23);
    const QDate today(2026, 12, 13);
    QStringList failures;
    int pairs = 0;
    for (const QString &writer : names) {
        const QString stored = reminderDateText(day, QLocale(writer));
        for (const QString &reader : names) {
            if (reader == writer)
                continue;
            ++pairs;
            const QDate read = readReminderDate(stored, QLocale(reader), today);
            if (read != day)
                failures.append(u"%1 \"%2\" under %3: %4"_s.arg(writer, stored, reader,
                                                                read.toString(Qt::ISODate)));
        }
    }
    QCOMPARE(pairs, 56);
    QCOMPARE(failures, QStringList());

    // A date in the future is no date the program stored, and neither is
    // anything no language writes.
    QVERIFY(!readReminderDate(u"2026/12/31"_s, QLocale(u"de_DE"_s), today).isValid());
    QVERIFY(!readReminderDate(u"not a date"_s, QLocale(u"de_DE"_s), today).isValid());
}

void TestReminderSettings::reminderAfterAChangeOfLanguage_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("daysLater");
    QTest::addColumn<int>("questions");
    QTest::newRow("th_TH, then en_US, 15 days on") << u"th_TH"_s << u"en_US"_s << 15 << 1;
    QTest::newRow("zh_CN, then de_DE, 15 days on") << u"zh_CN"_s << u"de_DE"_s << 15 << 1;
    QTest::newRow("zh_CN, then de_DE, 5 days on") << u"zh_CN"_s << u"de_DE"_s << 5 << 0;
    QTest::newRow("ar_EG (C form), then en_US, 5 days on") << u"ar_EG"_s << u"en_US"_s << 5 << 0;
}

// Through the real settings file: the question still comes, and the day is
// stored again in the new language's form.
void TestReminderSettings::reminderAfterAChangeOfLanguage()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QFETCH(int, daysLater);
    QFETCH(int, questions);

    RealSettings services;
    services.day = QDate(2026, 11, 23);
    remindOfUpdates(services, services, services, QLocale(writer));
    QCOMPARE(storedText(), reminderDateText(services.day, QLocale(writer)));

    const QDate stored = services.day;
    services.day = stored.addDays(daysLater);
    remindOfUpdates(services, services, services, QLocale(reader));
    QCOMPARE(services.questions, questions);
    const QDate now = questions > 0 ? services.day : stored;
    QCOMPARE(storedText(), reminderDateText(now, QLocale(reader)));

    // And the next start reads it in its own form, without writing.
    const int writes = services.writes;
    remindOfUpdates(services, services, services, QLocale(reader));
    QCOMPARE(services.writes, writes);
    QCOMPARE(services.questions, questions);
}

void TestReminderSettings::everyLocaleStoresADateThatReadsBack()
{
    QStringList failures;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 300);
    for (const QLocale &locale : locales) {
        for (const QDate date : {QDate(2026, 3, 9), QDate(2027, 12, 31), QDate(1999, 10, 1)}) {
            const QString text = reminderDateText(date, locale);
            if (firstUnstorableCharacter(text) ||
                readReminderDate(decodeText(encodeText(text)), locale) != date)
                failures.append(locale.name() + u": "_s + text);
        }
    }
    QCOMPARE(failures, QStringList());
}

void TestReminderSettings::settingsFileSizeLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");

    QTest::newRow("small") << qint64(200) << true;
    QTest::newRow("at the limit") << SettingsFileSizeLimit << true;
    QTest::newRow("one byte over the limit") << SettingsFileSizeLimit + 1 << false;
}

void TestReminderSettings::settingsFileSizeLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);

    // A stored value, then comment lines up to the size wanted.
    QByteArray content = "[Settings]\n" + updateReminderKey().section(u'/', 1).toLatin1() + "=" +
                         encodeText(u"9 Mar 2026"_s).toLatin1() + "\n";
    while (content.size() < size) {
        const qsizetype room = size - content.size();
        content += room >= 2 ? ";" + QByteArray(qMin<qsizetype>(room - 2, 78), 'x') + "\n"
                             : QByteArray(room, '\n');
    }
    QCOMPARE(content.size(), size);
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath()).path()));
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == size);
    file.close();

    QtSettingsAndClock services;
    const std::optional<QString> value = services.readSetting(updateReminderKey());
    if (read)
        QCOMPARE(value, std::optional<QString>(encodeText(u"9 Mar 2026"_s)));
    else
        QCOMPARE(value, std::nullopt);
    QCOMPARE(services.writeSetting(u"Settings/Probe"_s, u"x"_s), read);
    if (!read)
        QCOMPARE(fileHash(settingsPath()),
                 QCryptographicHash::hash(content, QCryptographicHash::Sha256));
}

void TestReminderSettings::hugeSettingsFileIsNeitherReadNorRewritten()
{
    // 64 MiB of short lines: read by the settings store, it took seconds and
    // more than a gigabyte. In memory where the system has such a folder, so
    // that writing it costs little.
    if (QFileInfo(u"/dev/shm"_s).isWritable()) {
        config = std::make_unique<QTemporaryDir>(u"/dev/shm/zodiquill-test-XXXXXX"_s);
        QVERIFY(config->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));
    }
    const QString path = settingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QByteArray block;
    for (int i = 0; block.size() < (1 << 20); ++i)
        block += "k" + QByteArray::number(i) + "=v\n";
    block.truncate(1 << 20);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 64; ++i)
            QVERIFY(file.write(block) == block.size());
    }
    QCOMPARE(QFileInfo(path).size(), qint64(64) << 20);
    const QDateTime modified = QFileInfo(path).lastModified();

    RealSettings services;
    const long memoryBefore = peakMemoryKiB();
    QElapsedTimer timer;
    timer.start();
    remindOfUpdates(services, services, services);
    const qint64 elapsed = timer.elapsed();
    const long memoryGrowth = peakMemoryKiB() - memoryBefore;

    // Silent, as for any unreadable store, and quick, whatever the file.
    QCOMPARE(services.questions, 0);
    QCOMPARE(services.writes, 0);
    QVERIFY2(elapsed < 500, qPrintable(u"%1 ms"_s.arg(elapsed)));
    QVERIFY2(memoryGrowth < 16 * 1024, qPrintable(u"%1 KiB more"_s.arg(memoryGrowth)));
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    for (int i = 0; i < 64; ++i)
        QVERIFY(file.read(block.size()) == block);
    QVERIFY(file.atEnd());
}

QTEST_MAIN(TestReminderSettings)
#include "tst_reminder_settings.moc"
