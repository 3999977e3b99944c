#pragma once

#include "report_printer.h"

namespace zodiquill {

// Qt's standard print dialog, with the notice above its choices.
bool runPrintDialog(QPrinter &printer, QWidget *parent, const QString &notice);

// What the module's ReportPrinter does.
PrintResult printReport(const QTextDocument &document, QWidget *parent,
                        const ChoosePrinter &choose);
bool printReportToFile(const QTextDocument &document, const QString &path);

} // namespace zodiquill
