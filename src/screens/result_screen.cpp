#include "result_screen.h"

#include "link_label.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace zodiquill {

QString ResultScreen::titledName(const QString &sex, const QString &name)
{
    return (sex == QLatin1StringView("Male") ? QStringLiteral("Mr. ")
                                             : QStringLiteral("Ms. / Mrs. ")) +
           name;
}

void ResultScreen::showName(QLabel &label, const QString &titled)
{
    // Measured in the font it is drawn in, which a style sheet may make bold.
    label.ensurePolished();
    const QFontMetrics metrics(label.font());
    const int width = label.maximumWidth();
    const auto words = titled.split(u' ');
    const bool wordTooLong = std::any_of(words.begin(), words.end(), [&](const QString &word) {
        return metrics.horizontalAdvance(word) > width;
    });
    if (wordTooLong || metrics.horizontalAdvance(titled) > 3 * width) {
        label.setWordWrap(false);
        label.setText(metrics.elidedText(titled, Qt::ElideRight, width));
    } else {
        label.setText(titled);
    }
    label.setToolTip(titled);
    label.setAccessibleName(titled);
}

void ResultScreen::wireCommonControls()
{
    setAttribute(Qt::WA_DeleteOnClose);

    const auto onButton = [this](const char *name, auto handler) {
        if (auto *button = findChild<QPushButton *>(QLatin1StringView(name)))
            connect(button, &QPushButton::clicked, this, handler);
    };
    const auto onAction = [this](const char *name, auto handler) {
        if (auto *action = findChild<QAction *>(QLatin1StringView(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    const auto onLink = [this](const char *name, Page page) {
        if (auto *label = findChild<LinkLabel *>(QLatin1StringView(name)))
            connect(label, &LinkLabel::clicked, this, [this, page] { emit pageRequested(page); });
    };

    const auto print = [this] {
        emit printRequested();
    };
    const auto back = [this] {
        emit backRequested();
    };
    const auto exit = [this] {
        close();
    };
    onButton("cmdPrint", print);
    onButton("cmdBack", back);
    onButton("cmdExit", exit);
    onAction("mnuPrint", print);
    onAction("mnuBack", back);
    onAction("mnuExit", exit);
    onAction("mnuAbout", [this] { emit aboutRequested(); });
    onAction("mnuOnline", [this] { emit pageRequested(Page::OnlineHelp); });
    onAction("mnuVisit", [this] { emit pageRequested(Page::HomePage); });
    onAction("mnuUpdate", [this] { emit pageRequested(Page::DownloadPage); });
    onAction("mnuMakeMoney", [this] { emit pageRequested(Page::FullBrand); });
    onLink("Label14", Page::HomePage);
    onLink("lblFullBrand", Page::FullBrand);
    onLink("lblCoBrand", Page::CoBrand);

    // Designer cannot name separators; give them their names here.
    const auto nameSeparators = [this](const char *menuName, QStringList names) {
        auto *menu = findChild<QMenu *>(QLatin1StringView(menuName));
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() && !names.isEmpty())
                action->setObjectName(names.takeFirst());
        }
    };
    nameSeparators("mnuFile", {QStringLiteral("mnuFileSep1")});
    nameSeparators("mnuHelp", {QStringLiteral("mnuHelpSep1"), QStringLiteral("mnuHelpSep2")});
}

void ResultScreen::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace zodiquill
