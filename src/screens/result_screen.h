#pragma once

#include "page.h"

#include <QMainWindow>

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
