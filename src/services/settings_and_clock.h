#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace zodiquill {

// The per-user settings store and today's date: what the update reminder
// keeps and compares.
class SettingsAndClock {
public:
    virtual ~SettingsAndClock() = default;

    virtual QDate today() = 0;
    // A missing value reads as an empty text; nullopt means the store itself
    // could not be read.
    virtual std::optional<QString> readSetting(const QString &key) = 0;
    virtual bool writeSetting(const QString &key, const QString &value) = 0;
};

} // namespace zodiquill
