#include "report_printing.h"

#include "away_from_window.h"
#include "cups_queue.h"
#include "page_painting.h"
#include "print_server.h"
#include "report_paper.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace zodiquill {

namespace {

// The name of the job in the queue, and of the PDF the dialog offers.
QString jobTitle()
{
    return QCoreApplication::translate("Printing", "Zodiquill report");
}

PrintResult failed(const QString &reason)
{
    return {PrintOutcome::Failed, reason};
}

// The whole report as a PDF on the paper of the user's locale.
bool writePdf(const QTextDocument &document, QIODevice &out)
{
    QPdfWriter writer(&out);
    writer.setPageLayout(reportPageLayout(QLocale()));
    writer.setTitle(jobTitle());
    writer.setCreator(QStringLiteral("Zodiquill"));
    return paintDocument(document, writer);
}

// Sends the PDF to a queue over the server's connection.
PrintResult printOnQueue(const QByteArray &pdf, const CupsQueue &queue, PrintServer &server)
{
    server.allow(PrintServer::AnswerTime);
    if (const QString refusal = queue.refusal(); !refusal.isEmpty())
        return failed(server.timedOut() ? server.silence() : refusal);
    // Handed to the scheduler whole, as one job.
    server.allow(PrintServer::AnswerTime);
    if (const QString why = queue.submitPdf(pdf, jobTitle()); !why.isEmpty())
        return failed(server.timedOut() ? server.silence() : why);
    return {};
}

// What became of a print on the default queue, found off the window's thread.
struct DefaultQueuePrint {
    QString server; // where the server was looked for
    bool serverFound = false;
    bool queueFound = false;
    PrintResult result;
};

DefaultQueuePrint printOnDefaultQueue(const QByteArray &pdf)
{
    const std::unique_ptr<PrintServer> server = PrintServer::connect();
    if (!server)
        return {PrintServer::configuredAddress(), false, false, {}};
    const QString where = server->address();
    const std::optional<CupsQueue> queue = CupsQueue::userDefault(server->http());
    if (!queue) {
        if (server->timedOut())
            return {where, true, true, failed(server->silence())};
        return {where, true, false, {}};
    }
    return {where, true, true, printOnQueue(pdf, *queue, *server)};
}

// Why a printer chosen in the dialog would not take a job now, or an empty text.
QString chosenQueueRefusal(const QString &name)
{
    const std::unique_ptr<PrintServer> server = PrintServer::connect();
    if (!server)
        return QCoreApplication::translate("Printing",
                                           "No print server can be reached for the printer \"%1\".")
            .arg(name);
    const std::optional<CupsQueue> queue = CupsQueue::named(server->http(), name);
    if (server->timedOut())
        return server->silence();
    if (!queue)
        return QCoreApplication::translate("Printing", "The printer \"%1\" cannot be found.")
            .arg(name);
    server->allow(PrintServer::AnswerTime);
    const QString refusal = queue->refusal();
    return server->timedOut() ? server->silence() : refusal;
}

PrintResult printWhereChosen(const QTextDocument &document, QWidget *parent,
                             const ChoosePrinter &choose, const QString &notice)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPageLayout(QLocale()));
    printer.setDocName(jobTitle());
    if (!choose(printer, parent, notice))
        return {PrintOutcome::Cancelled, {}};

    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (!toFile) {
        const QString name = printer.printerName();
        if (const QString refusal = awayFromWindow([&name] { return chosenQueueRefusal(name); });
            !refusal.isEmpty())
            return failed(refusal);
    }
    // Qt's engine sends a chosen printer the options set in the dialog
    // (copies, two-sided) along with the pages; the server has just answered.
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

bool runPrintDialog(QPrinter &printer, QWidget *parent, const QString &notice)
{
    QPrintDialog dialog(&printer, parent);
    if (!notice.isEmpty()) {
        auto *label = new QLabel(notice, &dialog);
        label->setObjectName(QStringLiteral("printerNotice"));
        label->setWordWrap(true);
        if (auto *column = qobject_cast<QBoxLayout *>(dialog.layout()))
            column->insertWidget(0, label);
        else
            dialog.setWindowTitle(notice);
    }
    // The report is short and printed whole: no page range or selection.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

PrintResult printReport(const QTextDocument &document, QWidget *parent, const ChoosePrinter &choose)
{
    // The window stays usable while the server is asked, and may even be
    // closed: from here on only copies are used.
    const std::unique_ptr<QTextDocument> report(document.clone());
    const QPointer<QWidget> window(parent);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!writePdf(*report, buffer))
        return failed(QCoreApplication::translate("Printing",
                                                  "The report could not be laid out on the page."));
    const DefaultQueuePrint sent = awayFromWindow([&pdf] { return printOnDefaultQueue(pdf); });
    if (sent.queueFound)
        return sent.result;
    // Without a print server the dialog can offer only a file: say why.
    const QString notice =
        sent.serverFound
            ? QString()
            : QCoreApplication::translate("Printing",
                                          "No printer can be reached: no print server answers "
                                          "at %1. The report can still be saved as a PDF file.")
                  .arg(sent.server);
    return printWhereChosen(*report, window, choose, notice);
}

bool printReportToFile(const QTextDocument &document, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && writePdf(document, file) && file.flush();
}

} // namespace zodiquill
