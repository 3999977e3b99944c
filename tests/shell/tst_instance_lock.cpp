// The single-instance lock against real lock files and real processes: only
// a running instance of the program keeps a start out.

#include "../support/files.h"
#include "../support/lock_holding_child.h"
#include "shell/instance_lock.h"
#include "shell/private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using zodiquill::testing::writeFile;

namespace {

// Only the file name of the running test binary. It is written into every fake lock here and
// passed as the program name that a running instance must carry.
QString ownProgramName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

using OtherInstance = zodiquill::testing::LockHoldingChild;

// A lock file as QLockFile writes one: process id, program, host.
QByteArray lockText(qint64 pid, const QString &host)
{
    // Three newline-ended lines. For example, pid 4242 on host "box" gives
    // "4242\n<program>\nbox\n". The "truncated" row keeps only left(3) of this, "424": part of the
    // pid, with no newline.
    return QByteArray::number(pid) + '\n' + ownProgramName().toUtf8() + '\n' + host.toUtf8() + '\n';
}

} // namespace

// The fixtures made in initTestCase are shared by every row: a live holder of held.lock, a live
// process of another program, and the id of a process that has ended.
class TestInstanceLock : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void leftOverLocks_data();
    void leftOverLocks();
    void lockOfAKilledInstanceIsTakenOver();
    void lockInAFolderThatCannotHoldOneDoesNotBlock();
    void whatIsNotALockIsNeverRead_data();
    void whatIsNotALockIsNeverRead();
    void lockFolderIsPrivate_data();
    void lockFolderIsPrivate();

private:
    // Holds every lock file the rows make, together with held.lock.
    QTemporaryDir folder;
    std::unique_ptr<OtherInstance> other; // holds folder/held.lock
    std::unique_ptr<QProcess> otherProgram;
    // Stays 0 until initTestCase records the id of the finished process.
    qint64 deadPid = 0;
};

// held.lock must be held before any row reads it, and the other processes must exist before the
// rows that name their ids.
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
    // Read between start and finish, because QProcess reports 0 for processId() once the process
    // no longer runs.
    deadPid = ended.processId();
    QVERIFY(ended.waitForFinished());
}

void TestInstanceLock::cleanupTestCase()
{
    // The held lock is released first. Then the sleep process is killed and waited for, so no
    // child outlives the test.
    other.reset();
    if (otherProgram) {
        otherProgram->kill();
        otherProgram->waitForFinished();
    }
}

// Only a lock held by a live instance of this same program on this host refuses the start. Every
// other left-over must be taken over, even one that names this very process.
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

// Each row writes its own left-over.lock, removed first so that no row sees the one before it. The
// "instance" row instead points at held.lock, which the child still holds. For each row that must
// not be refused, the lock is read back to show that it now names this process and this host.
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
        // The pid is that of a live instance, so only the foreign host keeps it from counting.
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
    // A second QLockFile only reads the file, through getLockInfo, without locking it.
    QVERIFY(probe.getLockInfo(&pid, &lockHost, &app));
    QCOMPARE(pid, QCoreApplication::applicationPid());
    QCOMPARE(lockHost, host);
}

// A holder killed with SIGKILL leaves its file behind, naming a dead pid. The next start must take
// it over and then keep out the start after it.
void TestInstanceLock::lockOfAKilledInstanceIsTakenOver()
{
    const QString path = folder.filePath(u"killed.lock"_s);
    auto instance = std::make_unique<OtherInstance>(path);
    QVERIFY(instance->holding);
    {
        QLockFile second(path);
        // Scoped so that the refused QLockFile is gone before the holder is killed.
        QVERIFY(!acquireInstanceLock(second, ownProgramName()));
    }

    // kill -9: no chance to remove its lock file.
    QVERIFY(instance->killAtOnce());
    QVERIFY(QFile::exists(path));
    QLockFile next(path);
    QVERIFY(acquireInstanceLock(next, ownProgramName()));
    // And the one that took it over keeps out the start after it.
    QLockFile third(path);
    // Unlike the file in the "self" row, this lock is really held, by next in this same process.
    // It must still refuse.
    QVERIFY(!acquireInstanceLock(third, ownProgramName()));
}

void TestInstanceLock::lockInAFolderThatCannotHoldOneDoesNotBlock()
{
    // The parent folder does not exist, so no lock can be made there. The start must still go
    // ahead, without a lock.
    QLockFile lock(folder.filePath(u"no such folder/zodiquill.lock"_s));
    QVERIFY(acquireInstanceLock(lock, ownProgramName()));
}

// Seven kinds, each once owned by the user and once by another user, give fourteen rows.
void TestInstanceLock::whatIsNotALockIsNeverRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("othersOwn"); // another user's: left alone, started without a lock
    for (const bool others : {false, true}) {
        const char *owner = others ? ", another user's" : ", the user's own";
        for (const char *kind : {"fifo", "folder", "dangling link", "link loop", "link to a lock",
                                 "2 GiB file", "100 MiB file"})
            QTest::newRow(qPrintable(QString::fromLatin1(kind) + QLatin1StringView(owner)))
                << QString::fromLatin1(kind) << others;
    }
}

// Each start runs in a process of its own, so that a start that hangs on a
// FIFO or reads gigabytes fails the test after a bound instead of stopping it.
void TestInstanceLock::whatIsNotALockIsNeverRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, othersOwn);
    // Only root can lchown an entry to an owner other than itself.
    if (othersOwn && geteuid() != 0)
        QSKIP("a file of another user needs root; run the tests as root (as CI does)");

    const QString path = folder.filePath(u"odd.lock"_s);
    const QByteArray name = QFile::encodeName(path);
    // unlink removes the file, FIFO or link, and rmdir removes the folder. Whichever does not
    // apply just fails harmlessly.
    const auto clear = qScopeGuard([&] {
        ::unlink(name.constData());
        ::rmdir(name.constData());
    });
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"dangling link") {
        QVERIFY(QFile::link(folder.filePath(u"nowhere"_s), path));
    } else if (kind == u"link loop") {
        // A link to itself: resolving it fails with ELOOP.
        QVERIFY(QFile::link(path, path));
    } else if (kind == u"link to a lock") {
        QVERIFY(QFile::link(folder.filePath(u"held.lock"_s), path));
    } else {
        // A kind starting with '2' gives 2 << 30 = 2147483648 bytes. Otherwise the size is 100 <<
        // 20 = 104857600 bytes.
        const qint64 size = kind.startsWith(u'2') ? (qint64(2) << 30) : (qint64(100) << 20);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        // Sparse, but it starts the way a real lock does.
        const QByteArray text = lockText(other->pid(), QSysInfo::machineHostName());
        QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
        // ftruncate extends the file with a hole, so the large size costs almost no disk space.
        QCOMPARE(::ftruncate(fd, size), 0);
        ::close(fd);
    }
    if (othersOwn)
        QCOMPARE(::lchown(name.constData(), 65534, 65534), 0);
    struct stat before {};
    // lstat describes the entry itself, not a link's target. Its inode later shows whether the
    // entry was replaced.
    QCOMPARE(::lstat(name.constData(), &before), 0);

    QProcess start;
    QElapsedTimer clock;
    clock.start();
    // The child reruns this binary with --try-lock, which main routes to tryLock.
    start.start(QCoreApplication::applicationFilePath(), {u"--try-lock"_s, path});
    QVERIFY(start.waitForStarted());
    // A 10 s bound. A hanging child is killed and reported as a failure instead of blocking the
    // run.
    const bool ended = start.waitForFinished(10000);
    const qint64 took = clock.elapsed();
    if (!ended) {
        start.kill();
        start.waitForFinished();
        QFAIL("the start hangs on it");
    }
    const QByteArray said = start.readAllStandardOutput().trimmed();
    // Never refused ("Application is already running") for something that
    // is no lock, never waiting, never reading it.
    QCOMPARE(start.exitCode(), 0);
    // A start that waited, or read through the sparse file, would take longer than 2000 ms.
    QVERIFY2(took < 2000, qPrintable(u"the start took %1 ms"_s.arg(took)));
    struct stat after {};
    if (othersOwn) {
        // Another user's entry must stay the same inode, and the start goes on without a lock.
        QCOMPARE(said, QByteArray("started without the lock"));
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
    } else {
        // The child printed "locked", so it replaced the odd entry with a real lock. After the
        // child exits, nothing is left at the path.
        QCOMPARE(said, QByteArray("locked"));
        // Replaced by a real lock, which the start held and removed as it ended.
        QCOMPARE(::lstat(name.constData(), &after), -1);
        QCOMPARE(errno, ENOENT);
    }
    qInfo("%s: %lld ms", qPrintable(kind), took);
}

void TestInstanceLock::lockFolderIsPrivate_data()
{
    QTest::addColumn<QString>("runtime");   // what XDG_RUNTIME_DIR names
    QTest::addColumn<QString>("ownFolder"); // what is already at <tmp>/zodiquill-<uid>
    QTest::addColumn<QString>("chosen");    // "runtime", "own" or "none"
    // Rows: a private runtime folder is used as it is. Any other runtime folder falls back to the
    // own folder under TMPDIR. An existing own folder that is not private gives no folder at all.
    QTest::newRow("private runtime folder") << u"private"_s << QString() << u"runtime"_s;
    QTest::newRow("runtime folder not set") << u"unset"_s << QString() << u"own"_s;
    QTest::newRow("runtime folder open to all") << u"open"_s << QString() << u"own"_s;
    QTest::newRow("runtime folder of another user") << u"other's"_s << QString() << u"own"_s;
    QTest::newRow("runtime folder is a link") << u"link"_s << QString() << u"own"_s;
    QTest::newRow("runtime folder missing") << u"missing"_s << QString() << u"own"_s;
    QTest::newRow("own folder already there") << u"unset"_s << u"private"_s << u"own"_s;
    QTest::newRow("own folder made by another user") << u"unset"_s << u"other's"_s << u"none"_s;
    QTest::newRow("own folder open to all") << u"unset"_s << u"open"_s << u"none"_s;
    QTest::newRow("own folder is a link") << u"unset"_s << u"link"_s << u"none"_s;
}

void TestInstanceLock::lockFolderIsPrivate()
{
    QFETCH(QString, runtime);
    QFETCH(QString, ownFolder);
    QFETCH(QString, chosen);
    // Only root can chown a folder to another owner.
    if ((runtime == u"other's" || ownFolder == u"other's") && geteuid() != 0)
        QSKIP("a folder of another user needs root; run the tests as root (as CI does)");

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString tmp = scratch.filePath(u"tmp"_s);
    QVERIFY(QDir().mkdir(tmp));
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&] {
        qputenv("TMPDIR", savedTmp);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    });
    // TMPDIR points into scratch, so the own folder is made inside the test's tree and never in
    // the real temporary folder.
    qputenv("TMPDIR", QFile::encodeName(tmp));

    // Makes a folder of the row's kind at path.
    const auto make = [&scratch](const QString &path, const QString &how) {
        const QByteArray name = QFile::encodeName(path);
        if (how == u"link") {
            const QString target = scratch.filePath(u"elsewhere"_s);
            return QDir().mkpath(target) &&
                   QFile::setPermissions(target,
                                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
                   QFile::link(target, path);
        }
        if (::mkdir(name.constData(), 0700) != 0)
            return false;
        if (how == u"open")
            return ::chmod(name.constData(), 01777) == 0;
        if (how == u"other's")
            return ::chown(name.constData(), 65534, 65534) == 0;
        return true;
    };
    const QString runtimeFolder = scratch.filePath(u"runtime"_s);
    if (runtime == u"unset")
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
    // Neither "unset" nor "missing" makes a folder; "missing" names a path that does not exist.
    if (runtime != u"unset" && runtime != u"missing")
        QVERIFY(make(runtimeFolder, runtime));
    // For example, euid 1000 gives <tmp>/zodiquill-1000.
    const QString own = tmp + u"/zodiquill-"_s + QString::number(geteuid());
    if (!ownFolder.isEmpty())
        QVERIFY(make(own, ownFolder));

    QString note;
    const QString folder = lockFolder(note);
    if (chosen == u"runtime") {
        QCOMPARE(folder, runtimeFolder);
        QVERIFY(note.isEmpty());
    } else if (chosen == u"own") {
        QCOMPARE(folder, own);
        QVERIFY2(whyNotPrivate(own).isEmpty(), qPrintable(whyNotPrivate(own)));
        QFileInfo made(own);
        // The User bits are masked off, leaving exactly the Owner's read, write and execute bits,
        // that is mode 0700.
        QCOMPARE(made.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(note.startsWith(u"using "_s), qPrintable(note));
    } else {
        QCOMPARE(folder, QString());
        QVERIFY2(note.startsWith(u"no instance lock"_s), qPrintable(note));
    }
}

// Run as a child process: one start's lock, on whatever is at the path.
static int tryLock(int argc, char *argv[])
{
    // tryLock returns 1 when refused and 0 otherwise. The word it prints on stdout tells the
    // parent whether the lock was taken.
    QCoreApplication app(argc, argv);
    QLockFile lock(QString::fromLocal8Bit(argv[2]));
    if (!acquireInstanceLock(lock, ownProgramName()))
        return 1;
    std::puts(lock.isLocked() ? "locked" : "started without the lock");
    return 0;
}

// This binary has three roles: lock-holding child, --try-lock child, or the test runner itself.
int main(int argc, char *argv[])
{
    if (const std::optional<int> status = zodiquill::testing::runLockHoldingChild(argc, argv))
        return *status;
    if (argc > 2 && qstrcmp(argv[1], "--try-lock") == 0)
        return tryLock(argc, argv);
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instance_lock.moc"
