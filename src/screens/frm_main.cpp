#include "frm_main.h"

#include "accessibility.h"
#include "content/fill_reading.h"
#include "no_control_characters.h"
#include "platform_services.h"
#include "reports/saved_record.h"
#include "ui_frm_main.h"
#include "window_conventions.h"
#include "zodiac/vocabulary.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace zodiquill {

namespace {

constexpr int FirstYear = 1900;
constexpr int LastYear = 2100;
// The screen opens on 1 January of this year.
constexpr int OpeningYear = 1936;

// Positions in the lists, as the date checks read them.
constexpr int February = 1;
constexpr int Day29 = 28;
constexpr int Day30 = 29;
constexpr int Day31 = 30;

} // namespace

FrmMain::FrmMain(CurrentReading &reading, PlatformServices &services, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::FrmMain>()), reading(reading), services(services)
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    ui->setupUi(this);
    // A saved record dropped from the file manager opens like Open does.
    setAcceptDrops(true);
    putInFront(*ui->lblFullBrand, *ui->lblCoBrand);
    keepPhraseWhole(*ui->Label4, QStringLiteral("MM/DD/YYYY"));

    optSex = new QButtonGroup(this);
    optSex->addButton(ui->optSex_0, 0);
    optSex->addButton(ui->optSex_1, 1);
    optOptions = new QButtonGroup(this);
    optOptions->addButton(ui->optOptions_0, 0);
    optOptions->addButton(ui->optOptions_1, 1);

    for (int day = 1; day <= 31; ++day)
        ui->cboDate->addItem(QString::number(day));
    for (QLatin1StringView month : MonthName)
        ui->cboMonth->addItem(month);
    for (int year = FirstYear; year <= LastYear; ++year)
        ui->cboYear->addItem(QString::number(year));
    ui->cboDate->setCurrentIndex(0);
    ui->cboMonth->setCurrentIndex(0);
    ui->cboYear->setCurrentIndex(OpeningYear - FirstYear);

    connect(ui->cmdProceed, &QPushButton::clicked, this, &FrmMain::cmdProceed_Click);
    connect(ui->cmdOpen, &QPushButton::clicked, this, &FrmMain::cmdOpen_Click);
    // Proceed is drawn as the default button, so Enter in the name presses it.
    connect(ui->txtName, &QLineEdit::returnPressed, ui->cmdProceed, &QPushButton::click);
    letEnterPress({ui->cmdOpen});
    connect(ui->Label61, &LinkLabel::clicked, this, [this] { emit pageRequested(Page::HomePage); });
    connect(ui->lblCoBrand, &LinkLabel::clicked, this,
            [this] { emit pageRequested(Page::CoBrand); });
    connect(ui->lblFullBrand, &LinkLabel::clicked, this,
            [this] { emit pageRequested(Page::FullBrand); });

    // A saved record holds one line per text.
    ui->txtName->setValidator(new NoControlCharacters(ui->txtName));

    applyWindowConventions(*this);
    // The links come first in reading order, but typing starts with the name.
    ui->txtName->setFocus();
}

FrmMain::~FrmMain() = default;

void FrmMain::bringToFront(PromotionLabel label)
{
    if (label == PromotionLabel::CoBrand)
        putInFront(*ui->lblCoBrand, *ui->lblFullBrand);
    else
        putInFront(*ui->lblFullBrand, *ui->lblCoBrand);
}

bool FrmMain::CheckBirthDetails()
{
    const auto refuse = [this](const QString &message, QWidget *focus) {
        services.showMessage(this, MessageIcon::Information, message);
        if (focus)
            focus->setFocus();
        return false;
    };

    if (ui->txtName->text().isEmpty())
        return refuse(tr("Please Enter Your Name"), ui->txtName);
    if (optSex->checkedId() < 0)
        return refuse(tr("Please Specify Your Sex"), ui->cmdProceed);
    if (optOptions->checkedId() < 0)
        return refuse(tr("Please Select One Option"), ui->cmdProceed);

    // A day the month does not have, by list positions (Day29 is the entry "29", April the
    // fourth month). The two messages differ on purpose: only the second has a blank before "!".
    const bool leapYear = QDate::isLeapYear(ui->cboYear->currentText().toInt());
    const int month = ui->cboMonth->currentIndex();
    const int day = ui->cboDate->currentIndex();
    if (month == February && (day == Day31 || day == Day30 || (!leapYear && day == Day29)))
        return refuse(tr("Please Enter Correct Date Or Month!"), nullptr);
    constexpr int April = 3, June = 5, September = 8, November = 10;
    if ((month == April || month == June || month == September || month == November) &&
        day == Day31)
        return refuse(tr("Please Enter Correct Date Or Month !"), nullptr);
    return true;
}

void FrmMain::cmdProceed_Click()
{
    if (!CheckBirthDetails())
        return;

    BirthDetails &details = reading.birthDetails;
    details.Name = ui->txtName->text().trimmed();
    details.Sex = optSex->checkedId() == 0 ? QStringLiteral("Male") : QStringLiteral("Female");
    details.Day = ui->cboDate->currentText().trimmed();
    details.Month = ui->cboMonth->currentText().trimmed();
    details.Year = ui->cboYear->currentText().trimmed();
    details.DateOfBirth =
        QDate(details.Year.toInt(), ui->cboMonth->currentIndex() + 1, details.Day.toInt());

    if (optOptions->checkedId() == 0) {
        FillChineseReading(details.DateOfBirth, reading.chineseReading);
        emit proceedAccepted(ReadingKind::Chinese);
    } else {
        FillStarReading(details.Day, details.Month, reading.starReading);
        emit proceedAccepted(ReadingKind::Star);
    }
}

void FrmMain::cmdOpen_Click()
{
    FileDialogRequest request;
    request.title = tr("Select the source file");
    request.filters = {tr("Zodiquill Chinese Zodiac (*.chi)"), tr("Zodiquill Star Signs(*.str)")};
    request.selectedFilter = request.filters.at(1);
    request.defaultSuffix = QStringLiteral("txt");
    const QString path = services.chooseFileToOpen(this, request);
    if (path.isEmpty())
        return;
    openRecord(path);
}

std::optional<ReadingKind> FrmMain::recordKind(const QString &path)
{
    // The extension alone tells the kind of reading, compared exactly.
    const QString extension = path.right(3);
    if (extension == QLatin1StringView("chi"))
        return ReadingKind::Chinese;
    if (extension == QLatin1StringView("str"))
        return ReadingKind::Star;
    return std::nullopt;
}

void FrmMain::openRecord(const QString &path)
{
    const std::optional<ReadingKind> kind = recordKind(path);
    if (!kind) {
        services.showMessage(this, MessageIcon::Critical, tr("Please Check The File."));
        return;
    }

    const SavedRecordTexts record = ReadSavedRecord(path);
    ui->txtName->setText(record.name);
    (record.sex == QLatin1StringView("Male") ? ui->optSex_0 : ui->optSex_1)->setChecked(true);
    const auto select = [](QComboBox *list, const QString &text) {
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    select(ui->cboDate, record.day);
    select(ui->cboMonth, record.month);
    select(ui->cboYear, record.year);
    (*kind == ReadingKind::Chinese ? ui->optOptions_0 : ui->optOptions_1)->setChecked(true);

    cmdProceed_Click();
}

namespace {

// The one local file a drag carries, or an empty text.
QString draggedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

void FrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    // Only what the open command would take shows the drop cursor.
    const QString path = draggedFile(event->mimeData());
    if (!path.isEmpty() && recordKind(path))
        event->acceptProposedAction();
}

void FrmMain::dropEvent(QDropEvent *event)
{
    const QString path = draggedFile(event->mimeData());
    if (path.isEmpty() || !recordKind(path))
        return;
    event->acceptProposedAction();
    // Opened once the drag has finished, so a message box or the hand-over to
    // the result screen never runs inside the drag source's event handling.
    QMetaObject::invokeMethod(
        this, [this, path] { openRecord(path); }, Qt::QueuedConnection);
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace zodiquill
