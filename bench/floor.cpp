// The floor for start-up: a bare Qt Widgets program with one fixed-size
// window holding a label, in Zodiquill's base font, that quits right after its
// first paint. Zodiquill's start-up is measured against this.
//
// With BENCH_FLOOR_TEXT set, the label shows that text instead, wrapped (bench/run
// gives it the texts Zodiquill's main screen shows in a language): the cost of
// drawing that language's text, without the program's own.

#include "floor_window.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    zodiquill::bench::prepareFloorWindow(window, QStringLiteral("Floor"));
    auto *layout = new QVBoxLayout(&window);
    const QString text = qEnvironmentVariable("BENCH_FLOOR_TEXT");
    auto *label = new QLabel(text.isEmpty() ? QStringLiteral("Zodiquill") : text, &window);
    if (!text.isEmpty())
        label->setWordWrap(true);
    layout->addWidget(label);
    return zodiquill::bench::runUntilFirstPaint(window);
}
