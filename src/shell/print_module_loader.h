#pragma once

#include "printing/report_printer.h"

#include <QStringList>

namespace zodiquill {

// Where the program looks for its printing module: next to itself (the
// build tree), then in the library folder it is installed with.
QStringList printModuleFolders();

// The printing module from the first folder that has it, loaded on the first
// call. Null, with the reason in error, when none loads.
ReportPrinter *loadReportPrinter(const QStringList &folders, QString &error);

} // namespace zodiquill
