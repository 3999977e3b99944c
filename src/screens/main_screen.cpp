#include "main_screen.h"

#include "accessibility.h"
#include "content/make_reading.h"
#include "no_control_characters.h"
#include "records/open_saved_record.h"
#include "records/path_bytes.h"
#include "records/record_file_check.h"
#include "services/dialogs.h"
#include "ui_main_screen.h"
#include "window_conventions.h"
#include "zodiac/shown_names.h"
#include "zodiac/vocabulary.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

namespace zodiquill {

namespace {

// The screen opens on 1 January of this year.
constexpr int OpeningYear = 1936;

} // namespace

MainScreen::MainScreen(CurrentReading &reading, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::MainScreen>()), reading(reading), dialogs(dialogs)
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    makeControlsInBaseFont(*this, [this] { ui->setupUi(this); });
    // A saved record dropped from the file manager opens like Open does.
    setAcceptDrops(true);
    putInFront(*ui->fullBrandLink, *ui->coBrandLink);
    //: The date format as the note below the lists names it, kept on one line:
    //: month, day, year, in your language's letters (French MM/JJ/AAAA). Write it
    //: into the note exactly as here, or name the order in words without slashes.
    keepPhraseWhole(*ui->dateFormatNote, tr("MM/DD/YYYY"));

    sexGroup = new QButtonGroup(this);
    sexGroup->addButton(ui->maleButton, 0);
    sexGroup->addButton(ui->femaleButton, 1);
    readingKindGroup = new QButtonGroup(this);
    readingKindGroup->addButton(ui->chineseButton, 0);
    readingKindGroup->addButton(ui->starButton, 1);

    for (int day = 1; day <= 31; ++day)
        ui->dayList->addItem(QString::number(day));
    // Shown in the user's language; the date takes the month by its position.
    for (int month = 1; month <= int(monthNames.size()); ++month)
        ui->monthList->addItem(shownMonth(month));
    for (int year = FirstBirthYear; year <= LastBirthYear; ++year)
        ui->yearList->addItem(QString::number(year));
    ui->dayList->setCurrentIndex(0);
    ui->monthList->setCurrentIndex(0);
    ui->yearList->setCurrentIndex(OpeningYear - FirstBirthYear);
    sayWhatListIsFor(*ui->monthList, tr("Month of birth"));
    sayWhatListIsFor(*ui->dayList, tr("Day of birth"));
    sayWhatListIsFor(*ui->yearList, tr("Year of birth"));

    connect(ui->proceedButton, &QPushButton::clicked, this, &MainScreen::proceed);
    connect(ui->openButton, &QPushButton::clicked, this, qOverload<>(&MainScreen::openRecord));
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

QDate MainScreen::chosenDate() const
{
    // The lists hold every day, month and year in order, from 1 and FirstBirthYear.
    return QDate(FirstBirthYear + ui->yearList->currentIndex(), ui->monthList->currentIndex() + 1,
                 ui->dayList->currentIndex() + 1);
}

std::optional<BirthDetails> MainScreen::acceptedBirthDetails()
{
    const auto refuse = [this](const QString &message, QWidget *focus) {
        dialogs.showMessage(this, MessageIcon::Information, message);
        if (focus)
            focus->setFocus();
        return std::nullopt;
    };

    if (ui->nameEdit->text().isEmpty())
        return refuse(tr("Please Enter Your Name"), ui->nameEdit);
    if (sexGroup->checkedId() < 0)
        return refuse(tr("Please Specify Your Sex"), ui->proceedButton);
    if (readingKindGroup->checkedId() < 0)
        return refuse(tr("Please Select One Option"), ui->proceedButton);

    // A day the month does not have. The two messages differ on purpose: only
    // the second, for the months of 30 days, has a blank before "!".
    const QDate date = chosenDate();
    if (!date.isValid()) {
        constexpr int February = 2;
        return refuse(ui->monthList->currentIndex() + 1 == February
                          ? tr("Please Enter Correct Date Or Month!")
                          : tr("Please Enter Correct Date Or Month !"),
                      nullptr);
    }
    return BirthDetails{ui->nameEdit->text().trimmed(),
                        sexGroup->checkedId() == 0 ? Sex::Male : Sex::Female, date};
}

void MainScreen::proceed()
{
    const std::optional<BirthDetails> details = acceptedBirthDetails();
    if (!details)
        return;
    const ReadingKind kind =
        readingKindGroup->checkedId() == 0 ? ReadingKind::Chinese : ReadingKind::Star;
    takeReading(reading, *details, kind);
    emit proceedAccepted(kind);
}

void MainScreen::openRecord()
{
    FileDialogRequest request;
    request.title = tr("Select the source file");
    request.filters = {tr("Zodiquill Chinese Zodiac (*.chi)"), tr("Zodiquill Star Signs(*.str)")};
    request.selectedFilter = request.filters.at(1);
    request.defaultSuffix = QStringLiteral("txt");
    const QString path = dialogs.chooseFileToOpen(this, request);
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
        dialogs.showMessage(this, MessageIcon::Critical, opened.refusal);
        return;
    }

    const RecordedBirthDetails &details = opened.record->details;
    ui->nameEdit->setText(details.name);
    (details.sex == Sex::Male ? ui->maleButton : ui->femaleButton)->setChecked(true);
    // A part the record does not name leaves its list as it was.
    if (details.day)
        ui->dayList->setCurrentIndex(*details.day - 1);
    if (details.month)
        ui->monthList->setCurrentIndex(*details.month - 1);
    if (details.year)
        ui->yearList->setCurrentIndex(*details.year - FirstBirthYear);
    (opened.record->kind == ReadingKind::Chinese ? ui->chineseButton : ui->starButton)
        ->setChecked(true);

    proceed();
}

void MainScreen::openGivenRecord(const QString &path)
{
    if (recordKind(path)) {
        const QString why = whyRecordUnreadable(path);
        if (!why.isEmpty()) {
            dialogs.showMessage(this, MessageIcon::Critical,
                                tr("The record %1 could not be read: %2.")
                                    .arg(QDir::toNativeSeparators(displayedPath(path)), why));
            return;
        }
    }
    openRecord(path);
}

namespace {

// The one local file a drag carries, or an empty text.
QString draggedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile())
        return {};
    if (!url.host().isEmpty())
        return url.toLocalFile();
    // The name's bytes, whatever their encoding: toLocalFile would turn
    // those that are not UTF-8 into U+FFFD, a name of no file.
    return pathFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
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
        this, [this, path] { openGivenRecord(path); }, Qt::QueuedConnection);
}

void MainScreen::keyPressEvent(QKeyEvent *event)
{
    // Proceed is drawn as the default button: an Enter that no control takes
    // (in the name, on a list, on an option) presses it, as in a dialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        ui->proceedButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainScreen::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace zodiquill
