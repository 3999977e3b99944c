#pragma once

#include "screens/platform_services.h"

#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

namespace zodiquill {

// Lets the user choose where the report goes, on a printer set up for the
// report's paper; false when the user cancels.
using ChoosePrinter = std::function<bool(QPrinter &printer, QWidget *parent)>;

// Qt's standard print dialog: the installed printers and a PDF file.
bool runPrintDialog(QPrinter &printer, QWidget *parent);

// Prints the whole document at once on the user's default printer, as one
// job and without a dialog. Where there is no default printer, choose picks
// a printer or a file instead.
PrintResult printReport(const QTextDocument &document, QWidget *parent,
                        const ChoosePrinter &choose);

// Writes the PDF that the default printer would be sent.
bool printReportToFile(const QTextDocument &document, const QString &path);

} // namespace zodiquill
