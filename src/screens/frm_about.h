#pragma once

#include "page.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FrmAbout;
}

namespace zodiquill {

// The about box: fixed in its design, modal over a result screen. OK, Enter,
// Esc and the close box all close it.
class FrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit FrmAbout(QWidget *parent = nullptr);
    ~FrmAbout() override;

signals:
    void pageRequested(zodiquill::Page page);

private:
    std::unique_ptr<Ui::FrmAbout> ui;
};

} // namespace zodiquill
