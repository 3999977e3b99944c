#pragma once

#include "screens/page.h"
#include "services/platform_services.h"
#include "zodiac/current_reading.h"
#include "zodiac/reading_kind.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace zodiquill {

class AboutWindow;
class MainScreen;
class ReportWindow;
class ResultScreen;

// Hands over between the working screens. Exactly one of the main screen and
// the two result screens is loaded at a time: each is created when shown and
// destroyed when closed. The navigator creates every window, so it alone
// decides that closing one deletes it; the windows themselves do not. Proceed
// and Back show the next screen first and then close the current one; any
// other close of a working screen ends the program.
class Navigator : public QObject {
    Q_OBJECT

public:
    Navigator(CurrentReading &reading, const PlatformServices &services, QObject *parent = nullptr);

    MainScreen *showMain();
    ResultScreen *showResult(ReadingKind kind);
    // Modal over the given result screen; closing them returns to it.
    ReportWindow *showReport(ReadingKind kind, QWidget *over);
    AboutWindow *showAbout(QWidget *over);

    // A saved reading that a later start of the program handed over: a fresh
    // main screen comes to the front and opens it. While a modal window is
    // open (a report, the about box, a message) that window comes to the
    // front at once, and the reading waits until it closes.
    void openHandedRecord(const QString &path);

    // Closes every loaded screen and ends the program; nothing is asked or saved.
    void endProgram();

    QWidget *currentScreen() const { return current; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openWaitingRecords();
    void handOver(QWidget *next);
    void screenClosed(QWidget *screen);
    void connectResultScreen(ResultScreen *screen, ReadingKind kind);

    CurrentReading &reading;
    PlatformServices services;
    QPointer<QWidget> current;
    QStringList waitingRecords; // handed over while a modal window was open
    bool ending = false;
};

} // namespace zodiquill
