#include "main_screen.h"

#include "accessibility.h"
#include "content/fill_reading.h"
#include "no_control_characters.h"
#include "platform_services.h"
#include "records/open_saved_record.h"
#include "ui_main_screen.h"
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

MainScreen::MainScreen(CurrentReading &reading, PlatformServices &services, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainScreen>()), reading(reading), services(services)
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    ui->setupUi(this);
    // A saved record dropped from the file manager opens like Open does.
    setAcceptDrops(true);
    putInFront(*ui->fullBrandLink, *ui->coBrandLink);
    keepPhraseWhole(*ui->dateFormatNote, QStringLiteral("MM/DD/YYYY"));

    sexGroup = new QButtonGroup(this);
    sexGroup->addButton(ui->maleButton, 0);
    sexGroup->addButton(ui->femaleButton, 1);
    readingKindGroup = new QButtonGroup(this);
    readingKindGroup->addButton(ui->chineseButton, 0);
    readingKindGroup->addButton(ui->starButton, 1);

    for (int day = 1; day <= 31; ++day)
        ui->dayList->addItem(QString::number(day));
    for (QLatin1StringView month : MonthName)
        ui->monthList->addItem(month);
    for (int year = FirstYear; year <= LastYear; ++year)
        ui->yearList->addItem(QString::number(year));
    ui->dayList->setCurrentIndex(0);
    ui->monthList->setCurrentIndex(0);
    ui->yearList->setCurrentIndex(OpeningYear - FirstYear);

    connect(ui->proceedButton, &QPushButton::clicked, this, &MainScreen::proceed);
    connect(ui->openButton, &QPushButton::clicked, this, qOverload<>(&MainScreen::openRecord));
    // Proceed is drawn as the default button, so Enter in the name presses it.
    connect(ui->nameEdit, &QLineEdit::returnPressed, ui->proceedButton, &QPushButton::click);
    letEnterPress({ui->openButton});
    connect(ui->forumLink, &LinkLabel::clicked, this,
            [this] { emit pageRequested(Page::HomePage); });
    connect(ui->coBrandLink, &LinkLabel::clicked, this,
            [this] { emit pageRequested(Page::CoBrand); });
    connect(ui->fullBrandLink, &LinkLabel::clicked, this,
            [this] { emit pageRequested(Page::FullBrand); });

    // A saved record holds one line per text.
    ui->nameEdit->setValidator(new NoControlCharacters(ui->nameEdit));

    applyWindowConventions(*this);
    // The links come first in reading order, but typing starts with the name.
    ui->nameEdit->setFocus();
}

MainScreen::~MainScreen() = default;

void MainScreen::bringToFront(PromotionLabel label)
{
    if (label == PromotionLabel::CoBrand)
        putInFront(*ui->coBrandLink, *ui->fullBrandLink);
    else
        putInFront(*ui->fullBrandLink, *ui->coBrandLink);
}

bool MainScreen::birthDetailsAreComplete()
{
    const auto refuse = [this](const QString &message, QWidget *focus) {
        services.showMessage(this, MessageIcon::Information, message);
        if (focus)
            focus->setFocus();
        return false;
    };

    if (ui->nameEdit->text().isEmpty())
        return refuse(tr("Please Enter Your Name"), ui->nameEdit);
    if (sexGroup->checkedId() < 0)
        return refuse(tr("Please Specify Your Sex"), ui->proceedButton);
    if (readingKindGroup->checkedId() < 0)
        return refuse(tr("Please Select One Option"), ui->proceedButton);

    // A day the month does not have, by list positions (Day29 is the entry "29", April the
    // fourth month). The two messages differ on purpose: only the second has a blank before "!".
    const bool leapYear = QDate::isLeapYear(ui->yearList->currentText().toInt());
    const int month = ui->monthList->currentIndex();
    const int day = ui->dayList->currentIndex();
    if (month == February && (day == Day31 || day == Day30 || (!leapYear && day == Day29)))
        return refuse(tr("Please Enter Correct Date Or Month!"), nullptr);
    constexpr int April = 3, June = 5, September = 8, November = 10;
    if ((month == April || month == June || month == September || month == November) &&
        day == Day31)
        return refuse(tr("Please Enter Correct Date Or Month !"), nullptr);
    return true;
}

void MainScreen::proceed()
{
    if (!birthDetailsAreComplete())
        return;

    BirthDetails &details = reading.birthDetails;
    details.name = ui->nameEdit->text().trimmed();
    details.sex = sexGroup->checkedId() == 0 ? QStringLiteral("Male") : QStringLiteral("Female");
    details.day = ui->dayList->currentText().trimmed();
    details.month = ui->monthList->currentText().trimmed();
    details.year = ui->yearList->currentText().trimmed();
    details.dateOfBirth =
        QDate(details.year.toInt(), ui->monthList->currentIndex() + 1, details.day.toInt());

    if (readingKindGroup->checkedId() == 0) {
        fillChineseReading(details.dateOfBirth, reading.chineseReading);
        emit proceedAccepted(ReadingKind::Chinese);
    } else {
        fillStarReading(details.day, details.month, reading.starReading);
        emit proceedAccepted(ReadingKind::Star);
    }
}

void MainScreen::openRecord()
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

void MainScreen::openRecord(const QString &path)
{
    showRecord(openSavedRecord(path));
}

void MainScreen::showRecord(const OpenedRecord &opened)
{
    if (!opened.record) {
        services.showMessage(this, MessageIcon::Critical, opened.refusal);
        return;
    }

    const SavedRecordTexts &record = opened.record->texts;
    ui->nameEdit->setText(record.name);
    (record.sex == QLatin1StringView("Male") ? ui->maleButton : ui->femaleButton)->setChecked(true);
    const auto select = [](QComboBox *list, const QString &text) {
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
    };
    select(ui->dayList, record.day);
    select(ui->monthList, record.month);
    select(ui->yearList, record.year);
    (opened.record->kind == ReadingKind::Chinese ? ui->chineseButton : ui->starButton)
        ->setChecked(true);

    proceed();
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

void MainScreen::dragEnterEvent(QDragEnterEvent *event)
{
    // Only what the open command would take shows the drop cursor.
    const QString path = draggedFile(event->mimeData());
    if (!path.isEmpty() && recordKind(path))
        event->acceptProposedAction();
}

void MainScreen::dropEvent(QDropEvent *event)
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

void MainScreen::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace zodiquill
