#include "page_painting.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace zodiquill {

namespace {

// Paints the lines whose top lies on the page, each on one page only. The
// layout moves a line that would cross the foot of a page to the top of the
// next; drawing whole blocks under a clip would also leave such lines,
// unseen, in the text of the neighbouring page.
void paintPage(QPainter &painter, const QTextDocument &document, qreal top, qreal height)
{
    // Line positions are kept to a 64th of a device pixel.
    constexpr qreal Slack = 1;
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal y = origin.y() + line.y();
            if (y >= top - Slack && y < top + height - Slack)
                line.draw(&painter, origin - QPointF(0, top));
        }
    }
}

} // namespace

bool paintDocument(const QTextDocument &source, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    // A copy laid out at the device's resolution, so that point sizes keep
    // their size on paper; the view's own layout stays as it is. The page
    // layout gives the margins, so the copy needs none of its own.
    const std::unique_ptr<QTextDocument> document(source.clone());
    document->documentLayout()->setPaintDevice(&device);
    document->setDocumentMargin(0);
    const QSizeF page(device.width(), device.height());
    document->setPageSize(page);

    // Every run has its own colour; text without one prints black whatever
    // the screen's palette is.
    painter.setPen(Qt::black);
    const int pages = document->pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !device.newPage())
            return false;
        paintPage(painter, *document, index * page.height(), page.height());
    }
    return painter.end();
}

} // namespace zodiquill
