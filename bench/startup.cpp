// Zodiquill's real start-up (single-instance check, update reminder, main
// screen, promotional label) through the shell library, ending the program
// right after the main screen's first paint. It does what src/shell/main.cpp
// does (keep the two in step), plus that one watch, and takes no arguments.
//
// Run it only with XDG_CONFIG_HOME and XDG_RUNTIME_DIR pointing at folders of
// its own (bench/run makes temporary ones): it stores the reminder's date and
// takes the single-instance lock like the program does.

#include "first_paint.h"
#include "screens/frm_main.h"
#include "shell/navigator.h"
#include "shell/qt_platform_services.h"
#include "shell/start_up.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") ||
        qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        std::fputs("bench-startup: set XDG_CONFIG_HOME and XDG_RUNTIME_DIR to folders of its "
                   "own (bench/run does)\n",
                   stderr);
        return 2;
    }

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zodiquill.Zodiquill"));
    zodiquill::QtPlatformServices services;
    zodiquill::CurrentReading reading;
    zodiquill::Navigator navigator(reading, services);

    // Installed before start-up so no paint of the main screen can be missed.
    zodiquill::bench::AfterFirstPaint end(
        [](QObject *o) { return qobject_cast<zodiquill::FrmMain *>(o) != nullptr; },
        [&navigator] { navigator.EndProgram(); });

    if (!zodiquill::startUp(navigator, services)) {
        std::fputs("bench-startup: another instance holds the lock\n", stderr);
        return 1;
    }
    return QApplication::exec();
}
