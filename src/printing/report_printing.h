#pragma once

#include "report_printer.h"

namespace zodiquill {

// Qt's standard print dialog: the installed printers and a PDF file.
bool runPrintDialog(QPrinter &printer, QWidget *parent);

// What the module's ReportPrinter does.
PrintResult printReport(const QTextDocument &document, QWidget *parent,
                        const ChoosePrinter &choose);
bool printReportToFile(const QTextDocument &document, const QString &path);

} // namespace zodiquill
