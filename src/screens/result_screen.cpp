#include "result_screen.h"

#include "link_label.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace zodiquill {

namespace {

// A box lays each paragraph out, then finds where its cursor stands and
// paints: with the glyphs of the layout kept, the last two do not shape the
// text again. Set as the text arrives, before the box lays it out.
void keepShapedGlyphs(QPlainTextEdit &box)
{
    const QTextDocument *document = box.document();
    QObject::connect(
        document, &QTextDocument::contentsChange, &box, [document](int from, int, int added) {
            for (QTextBlock block = document->findBlock(from);
                 block.isValid() && block.position() <= from + added; block = block.next())
                block.layout()->setCacheEnabled(true);
        });
}

} // namespace

QString ResultScreen::titledName(Sex sex, const QString &name)
{
    // Some languages put the title after the name.
    return (sex == Sex::Male ? tr("Mr. %1") : tr("Ms. / Mrs. %1")).arg(name);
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

void ResultScreen::wireCommonControls(const CommonControls &controls)
{
    const auto onButton = [this](QPushButton &button, auto handler) {
        connect(&button, &QPushButton::clicked, this, handler);
    };
    const auto onAction = [this](QAction &action, auto handler) {
        connect(&action, &QAction::triggered, this, handler);
    };
    const auto onLink = [this](LinkLabel &label, Page page) {
        connect(&label, &LinkLabel::clicked, this, [this, page] { emit pageRequested(page); });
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
    onButton(controls.printButton, print);
    onButton(controls.backButton, back);
    onButton(controls.exitButton, exit);
    onAction(controls.printAction, print);
    onAction(controls.backAction, back);
    onAction(controls.exitAction, exit);
    onAction(controls.aboutAction, [this] { emit aboutRequested(); });
    onAction(controls.onlineHelpAction, [this] { emit pageRequested(Page::OnlineHelp); });
    onAction(controls.visitAction, [this] { emit pageRequested(Page::HomePage); });
    onAction(controls.updateAction, [this] { emit pageRequested(Page::DownloadPage); });
    onAction(controls.makeMoneyAction, [this] { emit pageRequested(Page::FullBrand); });
    onLink(controls.forumLink, Page::HomePage);
    onLink(controls.fullBrandLink, Page::FullBrand);
    onLink(controls.coBrandLink, Page::CoBrand);
}

void ResultScreen::showText(QPlainTextEdit &box, const QString &text)
{
    keepShapedGlyphs(box);
    if (isVisible())
        box.setPlainText(text);
    else
        waitingTexts.emplace_back(&box, text);
}

void ResultScreen::showEvent(QShowEvent *event)
{
    // By now every child has its final size.
    for (const auto &[box, text] : std::exchange(waitingTexts, {})) {
        if (box)
            box->setPlainText(text);
    }
    QMainWindow::showEvent(event);
}

void ResultScreen::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace zodiquill
