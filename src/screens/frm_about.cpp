#include "frm_about.h"

#include "accessibility.h"
#include "ui_frm_about.h"
#include "window_conventions.h"

#include <QIcon>
#include <QScreen>

namespace zodiquill {

FrmAbout::FrmAbout(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::FrmAbout>())
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    ui->setupUi(this);
    ui->Label2->setText(WindowCaption);
    setModal(true);
    ui->picIcon->setPixmap(QIcon(QStringLiteral(":/icon/zodiquill.svg")).pixmap(QSize(48, 48)));
    ui->lblHomePage->setText(ui->lblHomePage->text().replace(
        QLatin1StringView("{home}"), pageAddress(Page::HomePage).toString()));

    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->lblHomePage, &LinkLabel::clicked, this,
            [this] { emit pageRequested(Page::HomePage); });
    // This offer's details are on the full-branding page.
    connect(ui->lblCoBrand, &LinkLabel::clicked, this,
            [this] { emit pageRequested(Page::FullBrand); });

    applyWindowConventions(*this);
    // OK is the default button; Enter presses it, not the link above it.
    ui->cmdOK->setFocus();
    if (QScreen *display = screen())
        move(display->availableGeometry().center() - rect().center());
}

FrmAbout::~FrmAbout() = default;

} // namespace zodiquill
