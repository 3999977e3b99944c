#pragma once

#include <QString>
#include <QStringList>

namespace zodiquill {

// What the command line asks of this run.
struct CommandLine {
    enum class Action {
        Start,   // start the program, opening recordPath when it is set
        Help,    // print `text` (the usage) on standard output, exit 0
        Version, // print `text` on standard output, exit 0
        Refuse,  // print `text` (the error and the usage) on standard error, exit 2
    };

    Action action = Action::Start;
    QString recordPath;
    QString text;

    int exitStatus() const { return action == Action::Refuse ? 2 : 0; }
};

// Reads the arguments, the program's name first. Needs no application object,
// so --help and --version work without a display. Qt's own window-system
// options (-platform, -style, -display and the like) are let through for the
// application object to take.
CommandLine parseCommandLine(const QStringList &arguments);

} // namespace zodiquill
