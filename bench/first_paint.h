#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace zodiquill::bench {

// With BENCH_MAPPED_FILES naming a file, writes there the files this process
// has mapped (its libraries and plugins), one a line, so bench/run can tell
// what start-up loaded. Does nothing otherwise.
inline void writeMappedFiles()
{
    const QString path = qEnvironmentVariable("BENCH_MAPPED_FILES");
    if (path.isEmpty())
        return;
    QFile maps(QStringLiteral("/proc/self/maps"));
    QFile out(path);
    if (!maps.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QSet<QByteArray> seen;
    // Each line ends with the mapped file's path, after the fifth field.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray file = line.mid(slash);
        if (!seen.contains(file)) {
            seen.insert(file);
            out.write(file + '\n');
        }
    }
}

// With BENCH_SMAPS naming a file, copies this process's /proc/self/smaps
// there: what each mapping holds resident at the first paint, for telling
// where a difference in peak memory lies. Does nothing otherwise.
inline void writeResidentMappings()
{
    const QString path = qEnvironmentVariable("BENCH_SMAPS");
    if (path.isEmpty())
        return;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    QFile out(path);
    if (smaps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(smaps.readAll());
}

// Watches every event of the application and, once a widget that `isTarget`
// accepts has had its first paint event, calls `done` from the event loop.
// Queued rather than called at once, so the rest of that frame (the children
// and the flush to the window) is finished before the program ends. Both
// start-up programs use this same watch, so its cost is on both sides.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(std::function<bool(QObject *)> isTarget, std::function<void()> done)
        : isTarget(std::move(isTarget)), done(std::move(done))
    {
        QCoreApplication::instance()->installEventFilter(this);
        // A run that never paints (a question left open, no display) must not
        // hang the series.
        QTimer::singleShot(30000, this, [] {
            std::fputs("no first paint within 30 s\n", stderr);
            std::_Exit(3);
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen && isTarget(watched)) {
            seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    writeMappedFiles();
                    writeResidentMappings();
                    done();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(QObject *)> isTarget;
    std::function<void()> done;
    bool seen = false;
};

} // namespace zodiquill::bench
