// The single-instance lock against real lock files and real processes: only
// a running instance of the program keeps a start out.

#include "../support/files.h"
#include "../support/lock_holding_child.h"
#include "shell/instance_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::writeFile;

namespace {

QString ownProgramName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

using OtherInstance = zodiquill::testing::LockHoldingChild;

// A lock file as QLockFile writes one: process id, program, host.
QByteArray lockText(qint64 pid, const QString &host)
{
    return QByteArray::number(pid) + '\n' + ownProgramName().toUtf8() + '\n' + host.toUtf8() + '\n';
}

} // namespace

class TestInstanceLock : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void leftOverLocks_data();
    void leftOverLocks();
    void lockOfAKilledInstanceIsTakenOver();
    void lockInAFolderThatCannotHoldOneDoesNotBlock();

private:
    QTemporaryDir folder;
    std::unique_ptr<OtherInstance> other; // holds folder/held.lock
    std::unique_ptr<QProcess> otherProgram;
    qint64 deadPid = 0;
};

void TestInstanceLock::initTestCase()
{
    QVERIFY(folder.isValid());
    other = std::make_unique<OtherInstance>(folder.filePath(u"held.lock"_s));
    QVERIFY(other->holding);

    // A live process of another program.
    otherProgram = std::make_unique<QProcess>();
    otherProgram->start(u"sleep"_s, {u"300"_s});
    QVERIFY(otherProgram->waitForStarted());

    // A process that has ended: its id names no process any more.
    QProcess ended;
    ended.start(u"true"_s, {});
    QVERIFY(ended.waitForStarted());
    deadPid = ended.processId();
    QVERIFY(ended.waitForFinished());
}

void TestInstanceLock::cleanupTestCase()
{
    other.reset();
    if (otherProgram) {
        otherProgram->kill();
        otherProgram->waitForFinished();
    }
}

void TestInstanceLock::leftOverLocks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("refused");

    QTest::newRow("held by a running instance") << u"instance"_s << true;
    QTest::newRow("empty file") << u"empty"_s << false;
    QTest::newRow("garbage") << u"garbage"_s << false;
    QTest::newRow("truncated mid-write") << u"truncated"_s << false;
    QTest::newRow("running instance, but on another host") << u"other host"_s << false;
    QTest::newRow("live process of another program") << u"other program"_s << false;
    QTest::newRow("process that has ended") << u"dead"_s << false;
    QTest::newRow("this very process") << u"self"_s << false;
}

void TestInstanceLock::leftOverLocks()
{
    QFETCH(QString, kind);
    QFETCH(bool, refused);

    const QString host = QSysInfo::machineHostName();
    QString path = folder.filePath(u"left-over.lock"_s);
    QFile::remove(path);
    if (kind == u"instance") {
        path = folder.filePath(u"held.lock"_s);
    } else if (kind == u"empty") {
        QVERIFY(writeFile(path, {}));
    } else if (kind == u"garbage") {
        QVERIFY(writeFile(path, QByteArray("\xff\xfe\x01 not a lock\n\n\n\x7f", 17)));
    } else if (kind == u"truncated") {
        QVERIFY(writeFile(path, lockText(other->pid(), host).left(3)));
    } else if (kind == u"other host") {
        QVERIFY(writeFile(path, lockText(other->pid(), u"elsewhere.example"_s)));
    } else if (kind == u"other program") {
        QVERIFY(writeFile(path, lockText(otherProgram->processId(), host)));
    } else if (kind == u"dead") {
        QVERIFY(writeFile(path, lockText(deadPid, host)));
    } else if (kind == u"self") {
        QVERIFY(writeFile(path, lockText(QCoreApplication::applicationPid(), host)));
    }
    // The rows on this host name a process the check sees as it is meant to.
    if (kind == u"instance")
        QVERIFY(isRunningInstance(other->pid(), host, ownProgramName()));

    QLockFile lock(path);
    QCOMPARE(acquireInstanceLock(lock, ownProgramName()), !refused);
    if (refused)
        return;
    QVERIFY(lock.isLocked());
    // The lock now names this process, for the next start to find.
    QLockFile probe(path);
    qint64 pid = 0;
    QString lockHost;
    QString app;
    QVERIFY(probe.getLockInfo(&pid, &lockHost, &app));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    QCOMPARE(lockHost, host);
}

void TestInstanceLock::lockOfAKilledInstanceIsTakenOver()
{
    const QString path = folder.filePath(u"killed.lock"_s);
    auto instance = std::make_unique<OtherInstance>(path);
    QVERIFY(instance->holding);
    {
        QLockFile second(path);
        QVERIFY(!acquireInstanceLock(second, ownProgramName()));
    }

    // kill -9: no chance to remove its lock file.
    QVERIFY(instance->killAtOnce());
    QVERIFY(QFile::exists(path));
    QLockFile next(path);
    QVERIFY(acquireInstanceLock(next, ownProgramName()));
    // And the one that took it over keeps out the start after it.
    QLockFile third(path);
    QVERIFY(!acquireInstanceLock(third, ownProgramName()));
}

void TestInstanceLock::lockInAFolderThatCannotHoldOneDoesNotBlock()
{
    QLockFile lock(folder.filePath(u"no such folder/zodiquill.lock"_s));
    QVERIFY(acquireInstanceLock(lock, ownProgramName()));
}

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = zodiquill::testing::runLockHoldingChild(argc, argv))
        return *status;
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instance_lock.moc"
