#pragma once

#include "first_paint.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QWidget>

namespace zodiquill::bench {

// A floor's window before its children are made: Zodiquill's base font, so
// they are made in it, and a title.
inline void prepareFloorWindow(QWidget &window, const QString &title)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    window.setFont(font);
    window.setWindowTitle(title);
}

// Shows a floor's window at the main screen's size with DejaVu Sans, so that
// every start-up fills a backing store of the same size, and runs the
// program until just after its first paint.
inline int runUntilFirstPaint(QWidget &window)
{
    window.setFixedSize(452, 463);
    AfterFirstPaint quit([&window](QObject *o) { return o == &window; },
                         [&window] {
                             window.close();
                             QCoreApplication::quit();
                         });
    window.show();
    return QApplication::exec();
}

} // namespace zodiquill::bench
