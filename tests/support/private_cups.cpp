/*
 * Runs a CUPS scheduler of its own inside a folder for the tests. The constructor clears the
 * folder, makes its subfolders and writes two configuration files. It then points CUPS_SERVER and
 * HOME into the folder, drops LPDEST and PRINTER, and starts cupsd. start polls the scheduler's
 * socket until it answers. Any failure leaves its reason in whyNot, which a success clears. The
 * queue and job helpers go through run, which keeps the tool's output in lastOutput for jobCount
 * to count.
 */
#include "private_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zodiquill::testing {

namespace {

// The longest path a Unix socket can have, with room to spare.
constexpr qsizetype SocketPathLimit = 100;

QString findTool(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    // Tools missing from PATH are still found in the sbin folders, where cupsd and lpadmin may be
    // installed.
    return QStandardPaths::findExecutable(name, {u"/usr/sbin"_s, u"/sbin"_s});
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    // True only when every UTF-8 byte of the text was written.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// cupsd refuses to run jobs as root: as root it works as lp, otherwise as
// the user running the tests.
QString runAs()
{
    if (geteuid() == 0)
        return u"User lp\nGroup lp\nSystemGroup root\n"_s;
    const passwd *user = getpwuid(geteuid());
    const group *grp = getgrgid(getegid());
    return u"User %1\nGroup %2\nSystemGroup %2\n"_s.arg(QString::fromLocal8Bit(user->pw_name),
                                                        QString::fromLocal8Bit(grp->gr_name));
}

// Whether something listens on the Unix socket at this path.
bool answers(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that does not fit sun_path with its terminating zero counts as not answering; ">="
    // keeps room for that zero.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // A successful connect means the scheduler listens; the socket is closed at once either way.
    const bool ok =
        ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

} // namespace

PrivateCups::PrivateCups(const QString &folder) : root(folder)
{
    // The socket path is root plus "/cups.sock". A 95-character root gives 107, over the limit, so
    // a short temporary folder is used instead; shortRoot owns it for the object's lifetime.
    if (root.size() + 12 > SocketPathLimit) {
        shortRoot = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/zq-cups-XXXXXX"_s);
        root = shortRoot->path();
    }
    // Leftovers from an earlier run would otherwise remain in spool and state.
    QDir(root).removeRecursively();
    const QStringList folders{u"spool"_s, u"cache"_s, u"state"_s, u"tmp"_s, u"log"_s, u"ppd"_s};
    for (const QString &f : folders) {
        if (!QDir().mkpath(root + u'/' + f)) {
            whyNot = u"cannot make the folder %1/%2"_s.arg(root, f);
            return;
        }
    }
    // Readable and passable for the user the scheduler works as.
    QFile(root).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                               QFile::ExeOther);

    // Every %1 becomes root, so the socket and logs stay inside it. The Location blocks allow all
    // requests, letting lpadmin work without authentication.
    const QString config = uR"(Listen %1/cups.sock
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)"_s.arg(root);
    // runAs appends the User, Group and SystemGroup lines after these locations.
    const QString files = uR"(ServerRoot %1
RequestRoot %1/spool
CacheDir %1/cache
StateDir %1/state
TempDir %1/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice Yes
)"_s.arg(root) + runAs();
    // On failure the scheduler is never started.
    if (!writeFile(root + u"/cupsd.conf"_s, config) ||
        !writeFile(root + u"/cups-files.conf"_s, files)) {
        whyNot = u"cannot write the scheduler's configuration in "_s + root;
        return;
    }

    // Everything printed from here on goes to this scheduler, with no
    // user's or system's default queue in the way.
    qputenv("CUPS_SERVER", QFile::encodeName(root + u"/cups.sock"_s));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    QDir().mkpath(root + u"/home"_s);
    // A private HOME keeps client settings under the user's real home from being read.
    qputenv("HOME", QFile::encodeName(root + u"/home"_s));

    // Merged channels let the readAll after an early exit show cupsd's error messages.
    scheduler.setProcessChannelMode(QProcess::MergedChannels);
    // The scheduler ends with the test process, even one that crashes.
    scheduler.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start();
}

PrivateCups::~PrivateCups()
{
    stop();
    QDir(root).removeRecursively();
}

bool PrivateCups::start()
{
    const QString cupsd = findTool(u"cupsd"_s);
    if (cupsd.isEmpty()) {
        whyNot = u"cupsd is not installed (package cups-daemon)"_s;
        return false;
    }
    for (const QString &tool : {u"lpadmin"_s, u"lpstat"_s}) {
        if (findTool(tool).isEmpty()) {
            whyNot = tool + u" is not installed (package cups-client)"_s;
            return false;
        }
    }

    // -f keeps cupsd in the foreground, so QProcess tracks its state and stop's signal reaches it.
    scheduler.start(
        cupsd, {u"-f"_s, u"-c"_s, root + u"/cupsd.conf"_s, u"-s"_s, root + u"/cups-files.conf"_s});
    if (!scheduler.waitForStarted(10000)) {
        whyNot = u"cupsd did not start: "_s + scheduler.errorString();
        return false;
    }
    // Ready once its socket takes connections.
    const QString socketPath = root + u"/cups.sock"_s;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // Checked each round, so a scheduler that quits is reported with its output instead of
        // waiting out the 10 s.
        if (scheduler.state() != QProcess::Running) {
            whyNot = u"cupsd stopped at once: "_s + QString::fromLocal8Bit(scheduler.readAll());
            return false;
        }
        if (answers(socketPath)) {
            whyNot.clear();
            return true;
        }
        QThread::msleep(20);
    }
    whyNot = u"cupsd did not open its socket within 10 s"_s;
    stop();
    return false;
}

void PrivateCups::stop()
{
    if (scheduler.state() == QProcess::NotRunning)
        return;
    scheduler.terminate(); // SIGTERM to its PID
    // After 10 s without ending, SIGTERM is followed by kill.
    if (!scheduler.waitForFinished(10000)) {
        scheduler.kill();
        scheduler.waitForFinished(5000);
    }
}

bool PrivateCups::run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(findTool(tool), arguments);
    // Success needs all three: finishing within 20 s, a normal exit and exit code 0. A tool
    // findTool cannot find fails to start, so it fails here too.
    const bool ok = process.waitForFinished(20000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    // The output is kept even on failure, for the warning and for jobCount.
    lastOutput = QString::fromLocal8Bit(process.readAll());
    if (!ok)
        qWarning("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(u' ')),
                 qPrintable(lastOutput));
    return ok;
}

bool PrivateCups::addQueue(const QString &name)
{
    return run(u"lpadmin"_s,
               {u"-p"_s, name, u"-E"_s, u"-v"_s, u"file:///dev/null"_s, u"-m"_s, u"raw"_s});
}

bool PrivateCups::removeQueue(const QString &name)
{
    return run(u"lpadmin"_s, {u"-x"_s, name});
}

bool PrivateCups::setDefault(const QString &name)
{
    return run(u"lpadmin"_s, {u"-d"_s, name});
}

int PrivateCups::jobCount()
{
    // -W all also lists completed jobs, which PreserveJobHistory keeps, one line each; three lines
    // give 3, and a failed lpstat gives -1.
    if (!run(u"lpstat"_s, {u"-W"_s, u"all"_s, u"-o"_s}))
        return -1;
    return int(lastOutput.split(u'\n', Qt::SkipEmptyParts).size());
}

QString PrivateCups::newestJobFile() const
{
    // Job documents are named d<job number, 5 digits>-<document number>.
    const QDir spool(root + u"/spool"_s);
    // Name order follows job order because job numbers are zero-padded: d00002-001 sorts after
    // d00001-001, so the last entry is the newest. PreserveJobFiles keeps these files.
    const QStringList documents = spool.entryList({u"d*-001"_s}, QDir::Files, QDir::Name);
    return documents.isEmpty() ? QString() : spool.filePath(documents.last());
}

} // namespace zodiquill::testing
