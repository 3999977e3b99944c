#pragma once

#include "services/settings_and_clock.h"

namespace zodiquill {

// The program's settings file in the user's configuration folder, and the
// system clock.
class QtSettingsAndClock : public SettingsAndClock {
public:
    QDate today() override;
    std::optional<QString> readSetting(const QString &key) override;
    bool writeSetting(const QString &key, const QString &value) override;
};

} // namespace zodiquill
