#pragma once

#include "services/settings_and_clock.h"

#include <QMap>

namespace zodiquill::testing {

// Settings in memory, which can be made unreadable or unwritable, and a
// fixed today.
class FakeSettingsAndClock : public SettingsAndClock {
public:
    QDate todayDate{2026, 12, 13};
    QMap<QString, QString> settings;
    bool settingsReadable = true;
    bool settingsWritable = true;

    QDate today() override { return todayDate; }
    std::optional<QString> readSetting(const QString &key) override
    {
        if (!settingsReadable)
            return std::nullopt;
        return settings.value(key);
    }
    bool writeSetting(const QString &key, const QString &value) override
    {
        if (!settingsWritable)
            return false;
        settings.insert(key, value);
        return true;
    }
};

} // namespace zodiquill::testing
