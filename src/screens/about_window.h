#pragma once

#include "page.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AboutWindow;
}

namespace zodiquill {

// The about box: fixed in its design, modal over a result screen. OK, Enter,
// Esc and the close box all close it.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

signals:
    void pageRequested(zodiquill::Page page);

private:
    std::unique_ptr<Ui::AboutWindow> ui;
};

} // namespace zodiquill
