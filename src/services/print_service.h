#pragma once

#include "printing/print_result.h"

class QTextDocument;
class QWidget;

namespace zodiquill {

// Printing of a report, which may wait for a printer or for the user.
class PrintService {
public:
    virtual ~PrintService() = default;

    // Prints the whole document at once on the default printer, without a
    // dialog. Where there is no default printer, the user chooses a printer
    // or a PDF file in the print dialog instead.
    virtual PrintResult print(QWidget *parent, const QTextDocument &document) = 0;
};

} // namespace zodiquill
