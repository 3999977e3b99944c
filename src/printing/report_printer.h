#pragma once

#include "printing/print_result.h"
#include "zodiquill_version.h"

#include <QString>
#include <QtPlugin>

#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

namespace zodiquill {

// Lets the user choose where the report goes, on a printer set up for the
// report's paper; false when the user cancels. The notice, when not empty,
// tells the user why no printer may be on offer.
using ChoosePrinter =
    std::function<bool(QPrinter &printer, QWidget *parent, const QString &notice)>;

// The printing of reports. It lives in a module of its own that the program
// loads when the user first prints, so that Qt's print support and the CUPS
// library cost nothing at start-up.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    // Prints the whole document at once on the user's default printer, as
    // one job and without a dialog. Where there is no default printer,
    // choose (Qt's print dialog when empty) picks a printer or a file.
    virtual PrintResult print(const QTextDocument &document, QWidget *parent,
                              const ChoosePrinter &choose) = 0;
    // Writes the PDF that the default printer would be sent.
    virtual bool printToFile(const QTextDocument &document, const QString &path) = 0;
};

} // namespace zodiquill

// Named after the application id, so that the program loads only its own module.
#define ZodiquillReportPrinter_iid ZODIQUILL_APPLICATION_ID ".ReportPrinter/1"
Q_DECLARE_INTERFACE(zodiquill::ReportPrinter, ZodiquillReportPrinter_iid)
