#include "about_window.h"

#include "accessibility.h"
#include "ui_about_window.h"
#include "window_conventions.h"

#include <QIcon>
#include <QScreen>

namespace zodiquill {

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::AboutWindow>())
{
    installAccessibleInterfaces();
    // Set before the children exist, so they are made in it rather than told of a change.
    applyBaseFont(*this);
    ui->setupUi(this);
    ui->programNameLabel->setText(WindowCaption);
    setModal(true);
    ui->iconPicture->setPixmap(QIcon(QStringLiteral(":/icon/zodiquill.svg")).pixmap(QSize(48, 48)));
    ui->homePageLink->setText(ui->homePageLink->text().replace(
        QLatin1StringView("{home}"), pageAddress(Page::HomePage).toString()));

    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->homePageLink, &LinkLabel::clicked, this,
            [this] { emit pageRequested(Page::HomePage); });
    // This offer's details are on the full-branding page.
    connect(ui->brandingDetailsLink, &LinkLabel::clicked, this,
            [this] { emit pageRequested(Page::FullBrand); });

    applyWindowConventions(*this);
    // OK is the default button; Enter presses it, not the link above it.
    ui->okButton->setFocus();
    if (QScreen *display = screen())
        move(display->availableGeometry().center() - rect().center());
}

AboutWindow::~AboutWindow() = default;

} // namespace zodiquill
