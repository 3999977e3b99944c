#include "report_window.h"

#include "accessibility.h"
#include "readable_colours.h"
#include "records/recorded_birth_details.h"
#include "records/saved_record.h"
#include "reports/compose_report.h"
#include "services/dialogs.h"
#include "services/print_service.h"
#include "ui_report_window.h"
#include "window_conventions.h"

#include <QPointer>
#include <QTextCursor>

namespace zodiquill {

namespace {

// Puts the runs one after the other at the end of the view, each in its own
// colour and in bold.
void placeRuns(QTextEdit &view, const QList<ReportRun> &runs)
{
    QTextCursor cursor(view.document());
    cursor.movePosition(QTextCursor::End);
    for (const ReportRun &run : runs) {
        QTextCharFormat format;
        format.setFontWeight(run.emphasis ? QFont::Bold : QFont::Normal);
        // 0xRRGGBB is QRgb without its alpha, which fromRgb sets opaque.
        format.setForeground(QColor::fromRgb(run.colour));
        // The runs end their lines with CR LF; the view starts a paragraph at LF.
        QString text = run.text;
        text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
        cursor.insertText(text, format);
    }
}

} // namespace

ReportWindow::ReportWindow(ReadingKind kind, const CurrentReading &reading, Dialogs &dialogs,
                           PrintService &printing, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ReportWindow>()), kind(kind), reading(reading),
      dialogs(dialogs), printing(printing)
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    ui->setupUi(this);
    putInFront(*ui->fullBrandLink, *ui->coBrandLink);
    paintAsPage(*ui->reportView);
    setModal(true);

    placeRuns(*ui->reportView, kind == ReadingKind::Chinese ? composeChineseReport(reading)
                                                            : composeStarReport(reading));
    ui->reportView->moveCursor(QTextCursor::Start);

    connect(ui->saveButton, &QPushButton::clicked, this, &ReportWindow::saveRecord);
    connect(ui->printButton, &QPushButton::clicked, this, &ReportWindow::print);
    const auto link = [this](LinkLabel *label, Page page) {
        connect(label, &LinkLabel::clicked, this, [this, page] { emit pageRequested(page); });
    };
    link(ui->forumLink, Page::HomePage);
    link(ui->forumAddressLink, Page::HomePage);
    link(ui->fullBrandLink, Page::FullBrand);
    link(ui->coBrandLink, Page::CoBrand);

    applyWindowConventions(*this);
    // The window opens on the report: Space scrolls it, Enter saves it.
    ui->reportView->setFocus();
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::saveRecord()
{
    const bool chinese = kind == ReadingKind::Chinese;
    FileDialogRequest request;
    request.title = chinese ? tr("Save Your Chinese Astrology Result ....")
                            : tr("Save Your Star Sign Result ....");
    request.filters = {chinese ? tr("Rich Text Format (*.chi)") : tr("Rich Text Format (*.str)")};
    // A name typed without an extension gets this screen's own, so that the
    // record can be opened again.
    request.defaultSuffix = chinese ? QStringLiteral("chi") : QStringLiteral("str");

    const QString path = dialogs.chooseFileToSave(this, request);
    if (path.isEmpty())
        return;
    const SaveResult result = writeSavedRecord(path, recordTexts(reading.birthDetails));
    if (!result.ok())
        dialogs.showMessage(this, MessageIcon::Critical,
                            tr("The record was not saved.\n%1").arg(result.error));
}

void ReportWindow::print()
{
    QTextCursor cursor = ui->reportView->textCursor();
    cursor.clearSelection();
    ui->reportView->setTextCursor(cursor);

    // Whether a printer or a dialog is used is the services' business; a
    // cancelled dialog is the user's own choice and needs no word. The
    // window keeps answering while a print server is asked, so one print
    // at a time, and the window may be closed before the answer comes.
    const QPointer<ReportWindow> self(this);
    const bool hadFocus = ui->printButton->hasFocus();
    ui->printButton->setEnabled(false);
    const PrintResult result = printing.print(this, *ui->reportView->document());
    if (!self)
        return;
    ui->printButton->setEnabled(true);
    if (hadFocus)
        ui->printButton->setFocus();
    if (result.outcome == PrintOutcome::Failed)
        dialogs.showMessage(this, MessageIcon::Critical,
                            tr("The report was not printed.\n%1").arg(result.reason));
}

} // namespace zodiquill
