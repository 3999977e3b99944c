#include "navigator.h"
#include "qt_platform_services.h"
#include "start_up.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zodiquill::QtPlatformServices services;
    zodiquill::CurrentReading reading;
    zodiquill::Navigator navigator(reading, services);
    if (!zodiquill::startUp(navigator, services))
        return 0;
    return QApplication::exec();
}
