#pragma once

#include <QString>

namespace zodiquill {

// What became of a print: sent to a printer or written to a file, left by the
// user in the print dialog, or failed, with a reason the user can act on.
enum class PrintOutcome { Printed, Cancelled, Failed };
struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Printed;
    QString reason;
};

} // namespace zodiquill
