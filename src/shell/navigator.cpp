#include "navigator.h"

#include "records/open_saved_record.h"
#include "screens/about_window.h"
#include "screens/chinese_reading_screen.h"
#include "screens/main_screen.h"
#include "screens/report_window.h"
#include "screens/star_reading_screen.h"
#include "shell_log.h"
#include "web_links.h"
#include "window_placement.h"

#include <QApplication>

namespace zodiquill {

Navigator::Navigator(CurrentReading &reading, const PlatformServices &services, QObject *parent)
    : QObject(parent), reading(reading), services(services)
{
}

MainScreen *Navigator::showMain()
{
    auto *screen = new MainScreen(reading, services.dialogs);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, &MainScreen::proceedAccepted, this,
            [this](ReadingKind kind) { showResult(kind); });
    connect(screen, &MainScreen::pageRequested, this, [this, screen](Page page) {
        openPage(services.browser, services.dialogs, page, screen);
    });
    connect(screen, &MainScreen::closed, this, [this, screen] { screenClosed(screen); });
    handOver(screen);
    return screen;
}

ResultScreen *Navigator::showResult(ReadingKind kind)
{
    ResultScreen *screen = nullptr;
    if (kind == ReadingKind::Chinese)
        screen = new ChineseReadingScreen(reading);
    else
        screen = new StarReadingScreen(reading);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connectResultScreen(screen, kind);
    handOver(screen);
    return screen;
}

void Navigator::connectResultScreen(ResultScreen *screen, ReadingKind kind)
{
    connect(screen, &ResultScreen::backRequested, this, [this] { showMain(); });
    connect(screen, &ResultScreen::printRequested, this,
            [this, screen, kind] { showReport(kind, screen); });
    connect(screen, &ResultScreen::aboutRequested, this, [this, screen] { showAbout(screen); });
    connect(screen, &ResultScreen::pageRequested, this, [this, screen](Page page) {
        openPage(services.browser, services.dialogs, page, screen);
    });
    connect(screen, &ResultScreen::closed, this, [this, screen] { screenClosed(screen); });
}

ReportWindow *Navigator::showReport(ReadingKind kind, QWidget *over)
{
    auto *report = new ReportWindow(kind, reading, services.dialogs, services.printing, over);
    report->setAttribute(Qt::WA_DeleteOnClose);
    connect(report, &ReportWindow::pageRequested, this, [this, report](Page page) {
        openPage(services.browser, services.dialogs, page, report);
    });
    report->show();
    return report;
}

AboutWindow *Navigator::showAbout(QWidget *over)
{
    auto *about = new AboutWindow(over);
    about->setAttribute(Qt::WA_DeleteOnClose);
    connect(about, &AboutWindow::pageRequested, this, [this, about](Page page) {
        openPage(services.browser, services.dialogs, page, about);
    });
    about->show();
    return about;
}

void Navigator::openHandedRecord(const QString &path)
{
    if (ending)
        return;
    waitingRecords.append(path);
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // A report, the about box or a message is waiting for the user: it
        // comes forward now, the reading once it closes.
        qCInfo(lcShell) << "busy, opening" << path << "once" << modal->objectName() << "closes";
        if (current)
            current->raise();
        modal->raise();
        modal->activateWindow();
        return;
    }
    openWaitingRecords();
}

void Navigator::openWaitingRecords()
{
    // Each in turn, as if handed over one after the other; a message that
    // one of them shows holds up the rest until it is answered.
    while (!ending && !waitingRecords.isEmpty() && !QApplication::activeModalWidget()) {
        const QString path = waitingRecords.takeFirst();
        qCInfo(lcShell) << "opening handed-over record" << path;
        MainScreen *screen = showMain();
        screen->raise();
        screen->activateWindow();
        screen->openGivenRecord(path);
    }
}

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    // The working screen takes input again: the modal window over it has
    // closed. Opened from the event loop, once whatever closed it is done.
    if (event->type() == QEvent::WindowUnblocked && watched == current && !waitingRecords.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { openWaitingRecords(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void Navigator::handOver(QWidget *next)
{
    qCInfo(lcShell) << "showing" << next->objectName();
    QPointer<QWidget> previous = current;
    current = next;
    next->installEventFilter(this);
    if (previous)
        takePlaceOf(*next, *previous);
    next->show();
    if (previous)
        previous->close();
    // Handed over while the start-up question was open, before any screen.
    if (!waitingRecords.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { openWaitingRecords(); }, Qt::QueuedConnection);
}

void Navigator::screenClosed(QWidget *screen)
{
    // A screen closed by the hand-over is no longer the current one.
    if (!ending && screen == current)
        endProgram();
}

void Navigator::endProgram()
{
    if (ending)
        return;
    ending = true;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            window->close();
    }
    services.instance.quit();
}

} // namespace zodiquill
