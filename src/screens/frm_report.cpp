#include "frm_report.h"

#include "accessibility.h"
#include "platform_services.h"
#include "readable_colours.h"
#include "reports/compose_report.h"
#include "reports/saved_record.h"
#include "ui_frm_report.h"
#include "window_conventions.h"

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

FrmReport::FrmReport(ReadingKind kind, const CurrentReading &reading, PlatformServices &services,
                     QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::FrmReport>()), kind(kind), reading(reading),
      services(services)
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    ui->setupUi(this);
    putInFront(*ui->lblFullBrand, *ui->lblCoBrand);
    paintAsPage(*ui->RTB);
    setModal(true);
    if (kind == ReadingKind::Chinese) {
        setObjectName(QStringLiteral("frmChineseSave"));
    } else {
        setObjectName(QStringLiteral("frmStarSave"));
        ui->Label1->setObjectName(QStringLiteral("Label3"));
    }

    placeRuns(*ui->RTB, kind == ReadingKind::Chinese ? ComposeChineseReport(reading)
                                                     : ComposeStarReport(reading));
    ui->RTB->moveCursor(QTextCursor::Start);

    connect(ui->cmdSave, &QPushButton::clicked, this, &FrmReport::cmdSave_Click);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &FrmReport::cmdPrint_Click);
    const auto link = [this](LinkLabel *label, Page page) {
        connect(label, &LinkLabel::clicked, this, [this, page] { emit pageRequested(page); });
    };
    link(ui->Label14, Page::HomePage);
    link(ui->Label1, Page::HomePage);
    link(ui->lblFullBrand, Page::FullBrand);
    link(ui->lblCoBrand, Page::CoBrand);

    applyWindowConventions(*this);
    // The window opens on the report: Space scrolls it, Enter saves it.
    ui->RTB->setFocus();
}

FrmReport::~FrmReport() = default;

void FrmReport::cmdSave_Click()
{
    const bool chinese = kind == ReadingKind::Chinese;
    FileDialogRequest request;
    request.title = chinese ? tr("Save Your Chinese Astrology Result ....")
                            : tr("Save Your Star Sign Result ....");
    request.filters = {chinese ? tr("Rich Text Format (*.chi)") : tr("Rich Text Format (*.str)")};
    // A name typed without an extension gets this screen's own, so that the
    // record can be opened again.
    request.defaultSuffix = chinese ? QStringLiteral("chi") : QStringLiteral("str");

    const QString path = services.chooseFileToSave(this, request);
    if (path.isEmpty())
        return;
    const SaveResult result = WriteSavedRecord(path, reading.birthDetails);
    if (!result.ok())
        services.showMessage(this, MessageIcon::Critical,
                             tr("The record was not saved.\n%1").arg(result.error));
}

void FrmReport::cmdPrint_Click()
{
    QTextCursor cursor = ui->RTB->textCursor();
    cursor.clearSelection();
    ui->RTB->setTextCursor(cursor);

    // Whether a printer or a dialog is used is the services' business; a
    // cancelled dialog is the user's own choice and needs no word.
    const PrintResult result = services.print(this, *ui->RTB->document());
    if (result.outcome == PrintOutcome::Failed)
        services.showMessage(this, MessageIcon::Critical,
                             tr("The report was not printed.\n%1").arg(result.reason));
}

} // namespace zodiquill
