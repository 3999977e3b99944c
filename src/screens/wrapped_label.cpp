#include "wrapped_label.h"

#include <QEvent>

namespace zodiquill {

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent) {}

WrappedLabel::Measured WrappedLabel::now() const
{
    return {text(),       font(),      contentsMargins(), margin(),    indent(),
            frameWidth(), alignment(), wordWrap(),        textFormat()};
}

int WrappedLabel::heightForWidth(int width) const
{
    // Only plain wrapped text is measured the same way each time; pictures,
    // rich text and unwrapped labels go to QLabel as they are.
    if (!wordWrap() || !pixmap().isNull() || textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return QLabel::heightForWidth(width);
    Measured current = now();
    if (!(current == measuredFor)) {
        heights.clear();
        measuredFor = std::move(current);
    }
    const auto known = heights.constFind(width);
    if (known != heights.cend())
        return *known;
    const int height = QLabel::heightForWidth(width);
    heights.insert(width, height);
    return height;
}

void WrappedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        heights.clear();
    QLabel::changeEvent(event);
}

} // namespace zodiquill
