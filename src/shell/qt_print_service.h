#pragma once

#include "printing/report_printer.h"
#include "services/print_service.h"

namespace zodiquill {

// Printing through the printing module, loaded on the first print.
class QtPrintService : public PrintService {
public:
    PrintResult print(QWidget *parent, const QTextDocument &document) override;

    // Stands in for the print dialog, so that tests can choose a printer or
    // a file without a window; an empty one brings back Qt's dialog.
    void replacePrintDialog(ChoosePrinter choose);

private:
    ChoosePrinter choosePrinter; // empty: Qt's print dialog
};

} // namespace zodiquill
