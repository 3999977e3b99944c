#pragma once

#include "services/running_instance.h"

#include <QStringList>

#include <functional>

namespace zodiquill::testing {

// A lock that is free or held as the test says; records hand-overs and quits.
class FakeRunningInstance : public RunningInstance {
public:
    bool instanceLockFree = true;
    bool runningInstanceTakesRecords = true;
    QStringList handedRecords; // paths handed to a running instance
    // Set once the program listens for records from later starts; a test
    // calls it to hand one over.
    std::function<void(const QString &)> handedRecordOpener;
    int quitCount = 0;

    bool acquireSingleInstanceLock() override { return instanceLockFree; }
    bool handRecordToRunningInstance(const QString &path) override
    {
        handedRecords.append(path);
        return runningInstanceTakesRecords;
    }
    void acceptHandedRecords(std::function<void(const QString &)> open) override
    {
        handedRecordOpener = std::move(open);
    }
    void quit() override { ++quitCount; }
};

} // namespace zodiquill::testing
