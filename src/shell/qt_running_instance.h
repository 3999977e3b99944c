#pragma once

#include "services/running_instance.h"

#include <QLockFile>

#include <memory>

namespace zodiquill {

class RecordHandOverServer;

// The instance lock and the hand-over socket beside it, in the user's
// runtime folder when it is private (lockFolder); quitting ends Qt's event
// loop.
class QtRunningInstance : public RunningInstance {
public:
    QtRunningInstance();
    ~QtRunningInstance() override;

    bool acquireSingleInstanceLock() override;
    bool handRecordToRunningInstance(const QString &path) override;
    void acceptHandedRecords(std::function<void(const QString &path)> open) override;
    void quit() override;

private:
    QString handOverSocket(QString *note = nullptr) const;

    std::unique_ptr<QLockFile> instanceLock;
    std::unique_ptr<RecordHandOverServer> handOverServer;
};

} // namespace zodiquill
