#pragma once

#include <QString>

#include <functional>

namespace zodiquill {

// This process as the one running instance of the program: the lock that
// makes it so, the hand-over of records from later starts, and its end.
class RunningInstance {
public:
    virtual ~RunningInstance() = default;

    // False when another instance of the program already holds the lock.
    virtual bool acquireSingleInstanceLock() = 0;
    // Hands a saved reading's path to the instance that holds the lock; true
    // once that instance has taken it.
    virtual bool handRecordToRunningInstance(const QString &path) = 0;
    // From now on, paths that later starts hand over reach `open`. Only the
    // instance that holds the lock listens.
    virtual void acceptHandedRecords(std::function<void(const QString &path)> open) = 0;
    // Ends the event loop and with it the process.
    virtual void quit() = 0;
};

} // namespace zodiquill
