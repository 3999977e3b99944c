#pragma once

#include "page.h"
#include "zodiac/vocabulary.h"

#include <QMainWindow>
#include <QPointer>

#include <utility>
#include <vector>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zodiquill {

class LinkLabel;

// The controls both result screens have, under the names their forms give
// them. A screen hands its own through controlsOf(*ui), so a control renamed
// or missing in either form stops the build instead of going dead.
struct CommonControls {
    QPushButton &printButton;
    QPushButton &backButton;
    QPushButton &exitButton;
    QAction &printAction;
    QAction &backAction;
    QAction &exitAction;
    QAction &aboutAction;
    QAction &onlineHelpAction;
    QAction &visitAction;
    QAction &updateAction;
    QAction &makeMoneyAction;
    LinkLabel &forumLink;
    LinkLabel &fullBrandLink;
    LinkLabel &coBrandLink;
};

template <typename Form> CommonControls controlsOf(Form &ui)
{
    return {
        .printButton = *ui.printButton,
        .backButton = *ui.backButton,
        .exitButton = *ui.exitButton,
        .printAction = *ui.printAction,
        .backAction = *ui.backAction,
        .exitAction = *ui.exitAction,
        .aboutAction = *ui.aboutAction,
        .onlineHelpAction = *ui.onlineHelpAction,
        .visitAction = *ui.visitAction,
        .updateAction = *ui.updateAction,
        .makeMoneyAction = *ui.makeMoneyAction,
        .forumLink = *ui.forumLink,
        .fullBrandLink = *ui.fullBrandLink,
        .coBrandLink = *ui.coBrandLink,
    };
}

// What the two result screens share: the File and Help menus, the Print,
// Exit and Back buttons, and the links, all reported through signals.
class ResultScreen : public QMainWindow {
    Q_OBJECT

public:
    using QMainWindow::QMainWindow;

    // "Mr. " for a man, "Ms. / Mrs. " for a woman.
    static QString titledName(Sex sex, const QString &name);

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
    void wireCommonControls(const CommonControls &controls);

    // Fills a read-only text box. Before the screen is first shown the text
    // waits for the show: the box then lays it out once, at its final width,
    // rather than at the width it has while the screen is being made and
    // again when it is shown (the widest part of a result screen's cost).
    void showText(QPlainTextEdit &box, const QString &text);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::vector<std::pair<QPointer<QPlainTextEdit>, QString>> waitingTexts;
};

} // namespace zodiquill
