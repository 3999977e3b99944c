#include "records/path_bytes.h"
#include "records/saved_record.h"
#include "shell/record_hand_over.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <future>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace zodiquill;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Reads a child's log until a line holds `needle`; false when the child ends
// or stays silent first. Everything read is kept in `log`.
bool waitForLog(QProcess &child, const QByteArray &needle, QByteArray &log)
{
    while (!log.contains(needle)) {
        if (!child.waitForReadyRead(20000)) {
            log += child.readAllStandardError();
            return log.contains(needle);
        }
        log += child.readAllStandardError();
    }
    return true;
}

// Makes a folder of its own at path, as a runtime folder is.
bool makePrivate(const QString &path)
{
    return QDir().mkpath(path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestRecordHandOver : public QObject {
    Q_OBJECT

private slots:
    void init();
    void pathArrivesWhole_data();
    void pathArrivesWhole();
    void badMessagesAreDropped_data();
    void badMessagesAreDropped();
    void clientThatStopsHalfWayIsDropped();
    void leftoverSocketIsReplaced();
    void nobodyListening();
    void otherUsersAreRefused_data();
    void otherUsersAreRefused();
    void runningProgramTakesTheRecord();
    void onlyASocketOfThisUserIsTold();
    void longFoldersStillHandOver_data();
    void longFoldersStillHandOver();
    void socketGoesWithTheServer();
    void burstOfStartsAllHandOver();
    void recordsNamedInAnyEncodingOpen();

private:
    QString socketPath() const { return handOverSocketPath(folder->path()); }

    std::unique_ptr<QTemporaryDir> folder;
    QStringList opened;
};

void TestRecordHandOver::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    opened.clear();
}

void TestRecordHandOver::pathArrivesWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << u"/home/ann/ann.chi"_s;
    QTest::newRow("spaces, accents, percent") << u"/home/ann/Cecília 100% sure.str"_s;
    QTest::newRow("a line break in the name") << u"/tmp/two\nlines.chi"_s;
    QTest::newRow("relative, made absolute") << u"saved/bo.str"_s;
    QTest::newRow("not UTF-8") << pathFromBytes("/home/ann/caf\xe9 \x93quoted\x94.str");
    QTest::newRow("not UTF-8, relative") << pathFromBytes("saved/caf\xe9.str");
}

void TestRecordHandOver::pathArrivesWhole()
{
    QFETCH(QString, path);
    RecordHandOverServer server([this](const QString &p) { opened.append(p); });
    QVERIFY(server.listen(socketPath()));

    // The sender blocks, so it runs beside the event loop that serves it.
    std::future<bool> sent =
        std::async(std::launch::async, [this, path] { return handRecordOver(socketPath(), path); });
    QTRY_COMPARE(opened.size(), 1);
    QVERIFY(sent.get());
    QCOMPARE(opened.front(), QDir::isAbsolutePath(path) ? path : QDir::current().filePath(path));
}

void TestRecordHandOver::badMessagesAreDropped_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("too long, no line end") << QByteArray(HandOverMessageLimit + 100, 'a');
    QTest::newRow("too long line")
        << "open " + QByteArray(HandOverMessageLimit, 'a') + "\n" + QByteArray(1024, 'b');
    QTest::newRow("another command") << QByteArray("delete /home/ann/ann.chi\n");
    QTest::newRow("no command") << QByteArray("\n");
}

void TestRecordHandOver::badMessagesAreDropped()
{
    QFETCH(QByteArray, message);
    RecordHandOverServer server([this](const QString &p) { opened.append(p); });
    // Only the message itself, never the clock, may end these connections.
    server.setClientTimeout(1h);
    QVERIFY(server.listen(socketPath()));

    QLocalSocket client;
    QSignalSpy closed(&client, &QLocalSocket::disconnected);
    client.connectToServer(socketPath());
    QVERIFY(client.waitForConnected(5000));
    client.write(message);
    QVERIFY(closed.wait(10000));
    QVERIFY(!client.readAll().contains("ok"));
    QCoreApplication::processEvents(); // a queued open would run here
    QVERIFY(opened.isEmpty());
}

void TestRecordHandOver::clientThatStopsHalfWayIsDropped()
{
    RecordHandOverServer server([this](const QString &p) { opened.append(p); });
    server.setClientTimeout(0ms);
    QVERIFY(server.listen(socketPath()));

    QLocalSocket client;
    QSignalSpy closed(&client, &QLocalSocket::disconnected);
    client.connectToServer(socketPath());
    QVERIFY(client.waitForConnected(5000));
    client.write("open /home/ann/ann.chi"); // and never the line end
    QVERIFY(closed.wait(10000));
    QVERIFY(opened.isEmpty());
}

void TestRecordHandOver::leftoverSocketIsReplaced()
{
    // Whatever a killed instance left at the socket's path.
    {
        QFile leftover(socketPath());
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    RecordHandOverServer server([this](const QString &p) { opened.append(p); });
    QVERIFY(server.listen(socketPath()));
    std::future<bool> sent = std::async(
        std::launch::async, [this] { return handRecordOver(socketPath(), u"/a.chi"_s); });
    QTRY_COMPARE(opened, QStringList{u"/a.chi"_s});
    QVERIFY(sent.get());
    // Only its user may connect: no rights for the group or others.
    QCOMPARE(QFileInfo(socketPath()).permissions() &
                 ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                   QFile::WriteUser | QFile::ExeUser),
             QFile::Permissions());
}

void TestRecordHandOver::nobodyListening()
{
    QVERIFY(!handRecordOver(socketPath(), u"/a.chi"_s, 1000ms));
    {
        QFile leftover(socketPath());
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    QVERIFY(!handRecordOver(socketPath(), u"/a.chi"_s, 1000ms));
}

void TestRecordHandOver::otherUsersAreRefused_data()
{
    QTest::addColumn<bool>("openSocketMode");
    QTest::newRow("the socket as made") << false;
    // Even a socket that anyone may open (a careless umask, a copied
    // folder) takes nothing from another user.
    QTest::newRow("socket open to all") << true;
}

void TestRecordHandOver::otherUsersAreRefused()
{
    QFETCH(bool, openSocketMode);
    if (geteuid() != 0)
        QSKIP("acting as another user needs root; run the tests as root (as CI does) to cover it");

    // Another user can reach the folder but not, by its mode, the socket.
    QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ExeGroup |
                                                      QFile::ExeOther));
    RecordHandOverServer server([this](const QString &p) { opened.append(p); });
    server.setClientTimeout(1h);
    QVERIFY(server.listen(socketPath()));
    if (openSocketMode)
        QCOMPARE(::chmod(QFile::encodeName(socketPath()).constData(), 0666), 0);

    QProcess other;
    other.start(QCoreApplication::applicationFilePath(),
                {u"--hand-over-as-nobody"_s, socketPath()});
    // The server is not served meanwhile: what the other user sent waits in
    // the socket and is read below.
    QVERIFY(other.waitForFinished(20000));
    QCOMPARE(other.exitStatus(), QProcess::NormalExit);
    QCOMPARE(other.exitCode(), 1); // not taken
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    QVERIFY(opened.isEmpty());
}

// Two starts of the real program: the second, given a saved reading, hands it
// to the first and ends; a socket left by the first after kill -9 does not
// keep a later start from taking over.
void TestRecordHandOver::runningProgramTakesTheRecord()
{
    QDir home(folder->path());
    QVERIFY(home.mkpath(u"runtime"_s) && home.mkpath(u"config"_s));
    QVERIFY(QFile::setPermissions(home.filePath(u"runtime"_s),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString ann = home.filePath(u"ann.chi"_s);
    const QString bo = home.filePath(u"bo.str"_s);
    QVERIFY(writeSavedRecord(ann, {u"Ann"_s, u"Female"_s, u"3"_s, u"March"_s, u"1980"_s}).ok());
    QVERIFY(writeSavedRecord(bo, {u"Bo"_s, u"Male"_s, u"9"_s, u"July"_s, u"1975"_s}).ok());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"runtime"_s));
    env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"QT_LOGGING_RULES"_s, u"zodiquill.shell.info=true"_s);
    const auto start = [&env](QProcess &program, const QString &record) {
        program.setProcessEnvironment(env);
        program.setReadChannel(QProcess::StandardError);
        program.start(QStringLiteral(ZODIQUILL_PROGRAM), {record});
        return program.waitForStarted();
    };
    const QByteArray listening = "taking saved readings from later starts";

    QProcess first;
    QByteArray firstLog;
    QVERIFY(start(first, ann));
    QVERIFY2(waitForLog(first, listening, firstLog), firstLog.constData());
    QVERIFY(firstLog.contains("showing \"chineseReadingScreen\""));

    QProcess second;
    QVERIFY(start(second, bo));
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardError().contains("to the running instance"));
    const QByteArray opening = "opening handed-over record \"" + bo.toUtf8() + "\"";
    QVERIFY2(waitForLog(first, "showing \"starReadingScreen\"", firstLog), firstLog.constData());
    QVERIFY2(firstLog.contains(opening), firstLog.constData());

    // Killed, it leaves its lock and its socket behind.
    first.kill();
    QVERIFY(first.waitForFinished(20000));
    QVERIFY(QFile::exists(handOverSocketPath(home.filePath(u"runtime"_s))));

    QProcess third;
    QByteArray thirdLog;
    QVERIFY(start(third, bo));
    QVERIFY2(waitForLog(third, listening, thirdLog), thirdLog.constData());
    QVERIFY(thirdLog.contains("opening record"));
    QProcess fourth;
    QVERIFY(start(fourth, ann));
    QVERIFY(fourth.waitForFinished(20000));
    QCOMPARE(fourth.exitCode(), 0);
    QVERIFY2(waitForLog(third, "showing \"chineseReadingScreen\"", thirdLog), thirdLog.constData());
    third.kill();
    QVERIFY(third.waitForFinished(20000));
}

// A socket another user listens on, where this user's socket would be (a
// folder that was not private): the path must never reach it.
void TestRecordHandOver::onlyASocketOfThisUserIsTold()
{
    if (geteuid() != 0)
        QSKIP("acting as another user needs root; run the tests as root (as CI does)");
    QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::WriteOther | QFile::ExeOther));
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {u"--listen-as-nobody"_s, socketPath()});
    QVERIFY(other.waitForReadyRead(20000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("listening"));

    QVERIFY(!handRecordOver(socketPath(), u"/home/ann/secret.chi"_s, 2s));
    QVERIFY(other.waitForFinished(20000));
    // The other user's program saw a connection and not one byte.
    QCOMPARE(other.readAllStandardOutput().trimmed(), QByteArray("received 0 bytes"));
}

void TestRecordHandOver::longFoldersStillHandOver_data()
{
    QTest::addColumn<int>("tmpLength"); // of the temporary folder; 0 for a short one
    QTest::addColumn<QString>("kind");  // of the socket used: "path" or "abstract"
    QTest::newRow("short private folder") << 0 << u"path"_s;
    QTest::newRow("abstract socket") << 120 << u"abstract"_s;
}

// A runtime folder whose socket path would not fit a socket's address (108
// bytes on Linux).
void TestRecordHandOver::longFoldersStillHandOver()
{
    QFETCH(int, tmpLength);
    QFETCH(QString, kind);
    QString deep = folder->path();
    while (deep.size() < 130)
        deep += u"/a-long-folder-name"_s;
    QVERIFY(makePrivate(deep));
    QString tmp = folder->filePath(u"t"_s);
    while (tmpLength > 0 && tmp.size() < tmpLength)
        tmp += u"/another-long-temporary-folder"_s;
    QVERIFY(QDir().mkpath(tmp));
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const auto restore = qScopeGuard([&savedTmp] { qputenv("TMPDIR", savedTmp); });

    QString note;
    const QString socket = handOverSocketPath(deep, &note);
    QVERIFY2(!note.isEmpty(), "the fallback is not logged");
    QVERIFY2(note.contains(socket), qPrintable(note));
    if (kind == u"abstract") {
        QVERIFY2(socket.startsWith(u"@zodiquill-"_s), qPrintable(socket));
    } else {
        QVERIFY2(socket.startsWith(tmp + u"/zodiquill-"_s), qPrintable(socket));
        QVERIFY(QFile::encodeName(socket).size() < 108);
    }
    // Every start finds the same address.
    QCOMPARE(handOverSocketPath(deep), socket);
    QVERIFY(handOverSocketPath(deep + u"/other"_s) != socket);

    RecordHandOverServer server([this](const QString &p) { opened.append(p); });
    QVERIFY2(server.listen(socket), qPrintable(server.error()));
    std::future<bool> sent =
        std::async(std::launch::async, [socket] { return handRecordOver(socket, u"/a.chi"_s); });
    QTRY_COMPARE(opened, QStringList{u"/a.chi"_s});
    QVERIFY(sent.get());
}

void TestRecordHandOver::socketGoesWithTheServer()
{
    {
        RecordHandOverServer server([](const QString &) {});
        QVERIFY(server.listen(socketPath()));
        QVERIFY(QFileInfo(socketPath()).exists());
    }
    QVERIFY(!QFileInfo(socketPath()).exists());

    // A socket a later instance has put in its place stays.
    auto first = std::make_unique<RecordHandOverServer>([](const QString &) {});
    QVERIFY(first->listen(socketPath()));
    RecordHandOverServer later([this](const QString &p) { opened.append(p); });
    QVERIFY(later.listen(socketPath()));
    first.reset();
    std::future<bool> sent = std::async(
        std::launch::async, [this] { return handRecordOver(socketPath(), u"/b.str"_s); });
    QTRY_COMPARE(opened, QStringList{u"/b.str"_s});
    QVERIFY(sent.get());
}

// Twenty later starts of the real program at once, as a file manager opening
// twenty selected records does: every one hands its record over, and the
// running program opens each in turn.
void TestRecordHandOver::burstOfStartsAllHandOver()
{
    constexpr int Starts = 20;
    QDir home(folder->path());
    QVERIFY(makePrivate(home.filePath(u"runtime"_s)) && home.mkpath(u"config"_s));
    QStringList records;
    for (int i = 0; i < Starts; ++i) {
        const QString name = u"Rec"_s + QChar(u'A' + i);
        records.append(home.filePath(name + u".str"_s));
        QVERIFY(writeSavedRecord(records.last(),
                                 {name, u"Female"_s, QString::number(i + 1), u"May"_s, u"1980"_s})
                    .ok());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"runtime"_s));
    env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"QT_LOGGING_RULES"_s, u"zodiquill.shell.info=true"_s);

    QProcess first;
    first.setProcessEnvironment(env);
    first.setReadChannel(QProcess::StandardError);
    first.start(QStringLiteral(ZODIQUILL_PROGRAM), {});
    const auto stopFirst = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished(20000);
    });
    QByteArray firstLog;
    QVERIFY2(waitForLog(first, "taking saved readings from later starts", firstLog),
             firstLog.constData());

    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> later;
    for (const QString &record : records) {
        later.push_back(std::make_unique<QProcess>());
        later.back()->setProcessEnvironment(env);
        later.back()->start(QStringLiteral(ZODIQUILL_PROGRAM), {record});
    }
    for (int i = 0; i < Starts; ++i) {
        QProcess &start = *later[std::size_t(i)];
        QVERIFY(start.waitForFinished(30000));
        const QByteArray log = start.readAllStandardError();
        QVERIFY2(start.exitCode() == 0 && log.contains("to the running instance"),
                 qPrintable(records[i] + u": "_s + QString::fromUtf8(log)));
    }

    // Each record opened once, each on a screen of its own before the next.
    QStringList openedInOrder;
    const QByteArray opening = "opening handed-over record \"";
    QDeadlineTimer deadline(30000);
    while (openedInOrder.size() < Starts && !deadline.hasExpired()) {
        first.waitForReadyRead(200);
        firstLog += first.readAllStandardError();
        openedInOrder.clear();
        // Between one opening and the next, the record's reading is shown.
        const QList<QByteArray> lines = firstLog.split('\n');
        QString pending;
        for (const QByteArray &line : lines) {
            if (const qsizetype at = line.indexOf(opening); at >= 0)
                pending = QString::fromUtf8(line.mid(at + opening.size()).chopped(1));
            else if (!pending.isEmpty() && line.contains("showing \"starReadingScreen\""))
                openedInOrder.append(std::exchange(pending, QString()));
        }
    }
    QVERIFY2(!firstLog.contains("busy"), firstLog.constData());
    QStringList sorted = openedInOrder;
    sorted.sort();
    QCOMPARE(sorted, records);
    qInfo("%d starts handed over and opened in %lld ms", Starts, clock.elapsed());
}

// Records whose names are Latin-1 bytes, given on the command line: the first
// start opens one, the second hands the other over.
void TestRecordHandOver::recordsNamedInAnyEncodingOpen()
{
    QDir home(folder->path());
    QVERIFY(makePrivate(home.filePath(u"runtime"_s)) && home.mkpath(u"config"_s));
    const QByteArray base = QFile::encodeName(folder->path());
    const QByteArray star = base + "/caf\xe9.str";
    const QByteArray chinese = base + "/\x93"
                                      "Bo\x94.chi";
    // Written by their bytes; QTemporaryDir cannot remove what it cannot name.
    const auto write = [](const QByteArray &file, const SavedRecordTexts &texts) {
        QByteArray content;
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const bool written =
            encodeSavedRecord(texts, content).ok() && fd >= 0 &&
            ::write(fd, content.constData(), size_t(content.size())) == ssize_t(content.size());
        ::close(fd);
        return written;
    };
    const auto remove = qScopeGuard([&] {
        ::unlink(star.constData());
        ::unlink(chinese.constData());
    });
    QVERIFY(write(star, {u"Ann"_s, u"Female"_s, u"3"_s, u"March"_s, u"1980"_s}));
    QVERIFY(write(chinese, {u"Bo"_s, u"Male"_s, u"9"_s, u"July"_s, u"1975"_s}));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"runtime"_s));
    env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"QT_LOGGING_RULES"_s, u"zodiquill.shell.info=true"_s);
    // QProcess passes arguments as UTF-8; the shell passes the raw bytes.
    const auto start = [&env](QProcess &program, const QByteArray &record) {
        QString octal;
        for (const char byte : record)
            octal += u"\\%1"_s.arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
        env.insert(u"RECORD_BYTES"_s, octal);
        program.setProcessEnvironment(env);
        program.setReadChannel(QProcess::StandardError);
        program.start(u"sh"_s, {u"-c"_s, u"exec \"$0\" \"$(printf \"$RECORD_BYTES\")\""_s,
                                QStringLiteral(ZODIQUILL_PROGRAM)});
        return program.waitForStarted();
    };

    QProcess first;
    QByteArray firstLog;
    QVERIFY(start(first, star));
    const auto stopFirst = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished(20000);
    });
    QVERIFY2(waitForLog(first, "taking saved readings", firstLog), firstLog.constData());
    QVERIFY2(waitForLog(first, "showing \"starReadingScreen\"", firstLog), firstLog.constData());

    QProcess second;
    QVERIFY(start(second, chinese));
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(waitForLog(first, "showing \"chineseReadingScreen\"", firstLog), firstLog.constData());
}

// Run as a child process by onlyASocketOfThisUserIsTold: as user nobody,
// listens on the socket and reports how much the first client sent.
static int listenAsNobody(const char *socket)
{
    constexpr uid_t Nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        return 2;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, socket, sizeof address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::umask(0);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0)
        return 3;
    std::puts("listening");
    std::fflush(stdout);
    pollfd waiting{fd, POLLIN, 0};
    if (::poll(&waiting, 1, 10000) != 1)
        return 4;
    const int client = ::accept(fd, nullptr, nullptr);
    // Whatever arrives within a second, answered as the program would.
    QByteArray got;
    for (pollfd entry{client, POLLIN, 0}; ::poll(&entry, 1, 1000) == 1;) {
        char chunk[256];
        const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
        if (n <= 0)
            break;
        got.append(chunk, n);
        ::send(client, "ok\n", 3, MSG_NOSIGNAL);
    }
    std::printf("received %d bytes\n", int(got.size()));
    return 0;
}

// Run as a child process by otherUsersAreRefused: as user nobody, hands a
// path to the socket; exits 0 when it was taken.
static int handOverAsNobody(const char *socket)
{
    constexpr uid_t Nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        return 2;
    return handRecordOver(QFile::decodeName(socket), u"/tmp/ann.chi"_s, 2s) ? 0 : 1;
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--hand-over-as-nobody") == 0)
        return handOverAsNobody(argv[2]);
    if (argc == 3 && qstrcmp(argv[1], "--listen-as-nobody") == 0)
        return listenAsNobody(argv[2]);
    QCoreApplication app(argc, argv);
    TestRecordHandOver test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_record_hand_over.moc"
