// Zodiquill's real start-up, the very function the program runs, ending the
// program right after the main screen's first paint: the benchmark adds only
// that watch.
//
// With BENCH_SHOWN_TEXTS naming a file it also writes the main screen's texts
// there (shown_texts.h), for the floor that shows a language's text.
//
// Run it only with XDG_CONFIG_HOME and XDG_RUNTIME_DIR pointing at folders of
// its own (bench/run makes temporary ones): it stores the reminder's date and
// takes the single-instance lock like the program does.

#include "first_paint.h"
#include "screens/main_screen.h"
#include "shell/navigator.h"
#include "shell/program.h"
#include "shown_texts.h"

#include <QtGlobal>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") ||
        qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        std::fputs("bench-startup: set XDG_CONFIG_HOME and XDG_RUNTIME_DIR to folders of its "
                   "own (bench/run does)\n",
                   stderr);
        return 2;
    }

    std::unique_ptr<zodiquill::bench::AfterFirstPaint> end;
    const zodiquill::MainScreen *painted = nullptr;
    return zodiquill::runProgram(argc, argv, [&end, &painted](zodiquill::Navigator &navigator) {
        // Installed before start-up so no paint of the main screen can be missed.
        end = std::make_unique<zodiquill::bench::AfterFirstPaint>(
            [&painted](QObject *o) {
                painted = qobject_cast<zodiquill::MainScreen *>(o);
                return painted != nullptr;
            },
            [&navigator, &painted] {
                zodiquill::bench::writeShownTexts(*painted);
                navigator.endProgram();
            });
    });
}
