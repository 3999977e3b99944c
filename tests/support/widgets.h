#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

namespace zodiquill::testing {

// Whether the text, wrapped at the width in the font, puts the characters
// from `first` to `last` on more than one line.
inline bool breaksBetween(const QString &text, const QFont &font, int width, qsizetype first,
                          qsizetype last)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    return layout.lineForTextPosition(int(first)).lineNumber() !=
           layout.lineForTextPosition(int(last)).lineNumber();
}

// The control of that type and object name in the window. A name the form
// does not have stops the test at once, naming the control.
template <typename T = QWidget> T *child(const QWidget &window, const QString &name)
{
    auto *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window.objectName()));
    return found;
}

template <typename T = QWidget> T *child(const QWidget &window, const char *name)
{
    return child<T>(window, QString::fromLatin1(name));
}

template <typename T = QWidget> T *child(const QWidget *window, const QString &name)
{
    return child<T>(*window, name);
}

template <typename T = QWidget> T *child(const QWidget *window, const char *name)
{
    return child<T>(*window, QString::fromLatin1(name));
}

// The object names of the visible top-level windows, sorted.
inline QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            names.append(w->objectName());
    }
    names.sort();
    return names;
}

// Lets the deferred deletions of closed windows happen.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// For a test's cleanup(): deletes every window the test left behind. Windows
// own their dialogs, so only the owners are deleted, each once.
inline void deleteAllWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->parentWidget())
            windows.append(w);
    }
    qDeleteAll(windows);
}

} // namespace zodiquill::testing
