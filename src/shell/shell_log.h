#pragma once

#include <QLoggingCategory>

namespace zodiquill {

// What the shell does between screens and with other starts of the program.
// Silent unless enabled, e.g. QT_LOGGING_RULES="zodiquill.shell.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcShell)

} // namespace zodiquill
