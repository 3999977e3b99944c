#include "navigator.h"
#include "qt_platform_services.h"
#include "start_up.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zodiquill.Zodiquill"));
    zodiquill::QtPlatformServices services;
    zodiquill::CurrentReading reading;
    zodiquill::Navigator navigator(reading, services);
    if (!zodiquill::startUp(navigator, services))
        return 0;
    return QApplication::exec();
}
