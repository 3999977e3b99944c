/*
 * Prints a text document through a report printer loaded from the print module folders; a load
 * failure becomes a Failed result that carries the loader's reason.
 */
#include "qt_print_service.h"

#include "print_module_loader.h"

#include <QCoreApplication>

namespace zodiquill {

PrintResult QtPrintService::print(QWidget *parent, const QTextDocument &document)
{
    // Printing brings in Qt's print support and libcups: loaded on first use.
    QString why;
    ReportPrinter *printer = loadReportPrinter(printModuleFolders(), why);
    if (!printer)
        return {PrintOutcome::Failed, QCoreApplication::translate(
                                          "Printing", "The printing module could not be loaded. %1")
                                          .arg(why)};
    // Passes the chooser that replacePrintDialog last stored, so a replacement takes effect for
    // every later print.
    return printer->print(document, parent, choosePrinter);
}

void QtPrintService::replacePrintDialog(ChoosePrinter choose)
{
    choosePrinter = std::move(choose);
}

} // namespace zodiquill
