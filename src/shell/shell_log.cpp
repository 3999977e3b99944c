/*
 * Defines the shell's logging category, which shows warnings and above unless logging rules enable
 * more.
 */
#include "shell_log.h"

namespace zodiquill {

Q_LOGGING_CATEGORY(lcShell, "zodiquill.shell", QtWarningMsg)

} // namespace zodiquill
