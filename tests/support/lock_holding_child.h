#pragma once

#include "shell/instance_lock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QString>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace zodiquill::testing {

inline constexpr char HoldLockOption[] = "--hold-instance-lock";

// Another instance of this test program, in a process of its own, that
// takes the instance lock at lockPath as the program does and holds it until
// it is killed. The test program's main() hands such a start to
// runLockHoldingChild first.
struct LockHoldingChild {
    QProcess process;
    bool holding = false;

    explicit LockHoldingChild(const QString &lockPath)
    {
        process.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(HoldLockOption), lockPath});
        if (process.waitForStarted() && process.waitForReadyRead(30000))
            holding = process.readAllStandardOutput().trimmed() == "locked";
    }
    ~LockHoldingChild() { killAtOnce(); }

    qint64 pid() const { return process.processId(); }

    // kill -9: no chance to remove its lock file. True once it has ended.
    bool killAtOnce()
    {
        if (process.state() == QProcess::NotRunning)
            return true;
        process.kill();
        return process.waitForFinished();
    }
};

// In the child: takes the lock named on the command line, says "locked" and
// waits to be killed. Nothing when this start is not such a child.
inline std::optional<int> runLockHoldingChild(int argc, char *argv[])
{
    if (argc < 3 || qstrcmp(argv[1], HoldLockOption) != 0)
        return std::nullopt;
    QCoreApplication app(argc, argv);
    QLockFile lock(QString::fromLocal8Bit(argv[2]));
    if (!acquireInstanceLock(lock, QFileInfo(QCoreApplication::applicationFilePath()).fileName()))
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::minutes(5));
    return 0;
}

} // namespace zodiquill::testing
