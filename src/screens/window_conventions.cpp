#include "window_conventions.h"

#include "page.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QWidget>

namespace zodiquill {

void applyBaseFont(QWidget &widget)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    widget.setFont(font);
}

void fillSiteName(QWidget &window)
{
    const QLatin1StringView placeholder("{site}");
    const QLatin1StringView site(MainSiteHost);
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().contains(placeholder))
            label->setText(label->text().replace(placeholder, site));
    }
    for (QGroupBox *frame : window.findChildren<QGroupBox *>()) {
        if (frame->title().contains(placeholder))
            frame->setTitle(frame->title().replace(placeholder, site));
    }
}

namespace {

// The drawn sizes rather than the SVG: no SVG renderer, icon engine plugin or
// QtSvg at start-up, and the platform gets ready pixels. Made once and shared
// by every window.
const QIcon &programIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48, 64})
            i.addFile(QStringLiteral(":/icon/zodiquill-%1.png").arg(size), QSize(size, size));
        return i;
    }();
    return icon;
}

} // namespace

void applyWindowConventions(QWidget &window)
{
    fillSiteName(window);
    window.setWindowTitle(WindowCaption);
    window.setWindowIcon(programIcon());
    window.setWindowFlags((window.windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.adjustSize();
    window.setFixedSize(window.sizeHint());
}

} // namespace zodiquill
