#include "report_printing.h"

#include "cups_queue.h"
#include "page_painting.h"
#include "report_paper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace zodiquill {

namespace {

// The name of the job in the queue, and of the PDF the dialog offers.
const QString JobTitle = QStringLiteral("Zodiquill report");

PrintResult failed(const QString &reason)
{
    return {PrintOutcome::Failed, reason};
}

// The whole report as a PDF on the paper of the user's locale.
bool writePdf(const QTextDocument &document, QIODevice &out)
{
    QPdfWriter writer(&out);
    writer.setPageLayout(reportPageLayout(QLocale()));
    writer.setTitle(JobTitle);
    writer.setCreator(QStringLiteral("Zodiquill"));
    return paintDocument(document, writer);
}

PrintResult printOnQueue(const QTextDocument &document, const CupsQueue &queue)
{
    if (const QString refusal = queue.refusal(); !refusal.isEmpty())
        return failed(refusal);

    // Handed to the scheduler whole, as one job.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!writePdf(document, buffer))
        return failed(QCoreApplication::translate("Printing",
                                                  "The report could not be laid out on the page."));
    if (const QString why = queue.submitPdf(pdf, JobTitle); !why.isEmpty())
        return failed(why);
    return {};
}

PrintResult printWhereChosen(const QTextDocument &document, QWidget *parent,
                             const ChoosePrinter &choose)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPageLayout(QLocale()));
    printer.setDocName(JobTitle);
    if (!choose(printer, parent))
        return {PrintOutcome::Cancelled, {}};

    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (!toFile) {
        const std::optional<CupsQueue> queue = CupsQueue::named(printer.printerName());
        if (!queue)
            return failed(
                QCoreApplication::translate("Printing", "The printer \"%1\" cannot be found.")
                    .arg(printer.printerName()));
        if (const QString refusal = queue->refusal(); !refusal.isEmpty())
            return failed(refusal);
    }
    // Qt's engine sends a chosen printer the options set in the dialog
    // (copies, two-sided) along with the pages.
    if (!paintDocument(document, printer) || printer.printerState() == QPrinter::Error) {
        if (toFile)
            return failed(
                QCoreApplication::translate("Printing", "The file \"%1\" could not be written.")
                    .arg(printer.outputFileName()));
        return failed(
            QCoreApplication::translate("Printing", "The printer \"%1\" did not take the report.")
                .arg(printer.printerName()));
    }
    return {};
}

} // namespace

bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    // The report is short and printed whole: no page range or selection.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

PrintResult printReport(const QTextDocument &document, QWidget *parent, const ChoosePrinter &choose)
{
    if (const std::optional<CupsQueue> queue = CupsQueue::userDefault())
        return printOnQueue(document, *queue);
    return printWhereChosen(document, parent, choose);
}

bool printReportToFile(const QTextDocument &document, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && writePdf(document, file) && file.flush();
}

} // namespace zodiquill
