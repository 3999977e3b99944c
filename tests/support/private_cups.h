#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace zodiquill::testing {

// A CUPS scheduler of the test's own: configuration, spool and socket in a
// folder of the build tree, reached through CUPS_SERVER, which the
// constructor sets for this process. Queues are raw and print to /dev/null,
// so every job's PDF stays in the spool exactly as the program sent it.
// Stopped by its PID when the object goes, and with the test process if
// that dies first; nothing of the system's own printing is touched.
class PrivateCups {
public:
    explicit PrivateCups(const QString &folder);
    ~PrivateCups();
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    // Empty when the scheduler runs; otherwise why it could not start.
    QString problem() const { return whyNot; }

    bool addQueue(const QString &name);
    bool removeQueue(const QString &name);
    bool setDefault(const QString &name);
    // Runs a CUPS command-line tool against this scheduler (lpadmin,
    // cupsreject, cupsdisable...); true when it succeeds.
    bool run(const QString &tool, const QStringList &arguments);
    // Ends the scheduler, as on a machine without printing.
    void stop();
    bool start();

    // Every job the scheduler has taken, in whatever state.
    int jobCount();
    // The document of the newest job, as it was sent.
    QString newestJobFile() const;

private:
    QString root;
    std::unique_ptr<QTemporaryDir> shortRoot; // where the build tree is too deep for a socket
    QProcess scheduler;
    QString whyNot;
    QString lastOutput;
};

} // namespace zodiquill::testing
