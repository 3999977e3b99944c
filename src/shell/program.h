#pragma once

#include <functional>

namespace zodiquill {

class Navigator;

// The whole program: reads the command line (help, version and errors need no
// display), then makes the application, the platform services and the
// navigator and runs the start-up sequence and the event loop. `beforeStart`,
// when given, sees the navigator just before the start-up sequence (the
// start-up benchmark hooks in there). Returns the exit status.
int runProgram(int argc, char *argv[], const std::function<void(Navigator &)> &beforeStart = {});

} // namespace zodiquill
