#pragma once

#include "page.h"

#include <QMainWindow>

class QLabel;

namespace zodiquill {

// What the two result screens share: the File and Help menus, the Print,
// Exit and Back buttons, and the links. Each control is found by its object
// name in the screen's design, so both forms wire up the same way.
class ResultScreen : public QMainWindow {
    Q_OBJECT

public:
    using QMainWindow::QMainWindow;

    // "Mr. " for exactly "Male", "Ms. / Mrs. " for anything else.
    static QString titledName(const QString &sex, const QString &name);

    // Puts the titled name into the label, whose maximum width is the panel's
    // room for it. A name too long for the panel is
    // shortened with an ellipsis; the whole name stays in the tooltip and is
    // what a screen reader reads.
    static void showName(QLabel &label, const QString &titled);

signals:
    void backRequested();
    void printRequested();
    void aboutRequested();
    void pageRequested(zodiquill::Page page);
    void closed();

protected:
    // Call once the design is set up.
    void wireCommonControls();
    void closeEvent(QCloseEvent *event) override;
};

} // namespace zodiquill
