#include "page_painting.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <memory>

namespace zodiquill {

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
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);

    const int pages = document->pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !device.newPage())
            return false;
        const QRectF shown(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        context.clip = shown;
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

} // namespace zodiquill
