#include "program.h"

#include "command_line.h"
#include "interface_language.h"
#include "navigator.h"
#include "qt_platform_services.h"
#include "records/path_bytes.h"
#include "start_up.h"
#include "zodiquill_version.h"

#include <QApplication>

#include <cstdio>

namespace zodiquill {

int runProgram(int argc, char *argv[], const std::function<void(Navigator &)> &beforeStart)
{
    // A record's name is bytes, whatever its encoding.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(pathFromBytes(argv[i]));
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action == CommandLine::Action::Version) {
        std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
        return commandLine.exitStatus();
    }
    if (commandLine.action != CommandLine::Action::Start) {
        // Help and errors speak the user's language; catalogues are installed
        // on an application object, which needs no display.
        QCoreApplication core(argc, argv);
        const InterfaceLanguage language;
        const CommandLine translated = parseCommandLine(arguments);
        std::FILE *out = translated.action == CommandLine::Action::Refuse ? stderr : stdout;
        std::fputs(translated.text.toLocal8Bit().constData(), out);
        return translated.exitStatus();
    }

    QApplication app(argc, argv);
    // Before any window or message.
    const InterfaceLanguage language;
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QLatin1StringView(ApplicationId));
    QtPlatformServices services;
    CurrentReading reading;
    Navigator navigator(reading, services);
    if (beforeStart)
        beforeStart(navigator);
    if (!startUp(navigator, services, commandLine.recordPath))
        return 0;
    return QApplication::exec();
}

} // namespace zodiquill
