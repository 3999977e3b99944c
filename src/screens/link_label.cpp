#include "link_label.h"

#include "accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVariant>

#include <cmath>

namespace zodiquill {

namespace {

// Wide enough that no line of a link ever wraps.
constexpr qreal Unlimited = 1e6;

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : QWidget(parent)
{
    installAccessibleInterfaces();
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setForegroundRole(QPalette::WindowText);
    // Two links may share one rectangle; the one in front covers the other.
    setAutoFillBackground(true);
}

LinkLabel::~LinkLabel() = default;

void LinkLabel::setText(const QString &text)
{
    if (text == shown)
        return;
    shown = text;
    forgetSizes();
}

void LinkLabel::setWordWrap(bool on)
{
    if (on == wrapping)
        return;
    wrapping = on;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(on);
    setSizePolicy(policy);
    forgetSizes();
}

void LinkLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == aligned)
        return;
    aligned = alignment;
    forgetSizes();
}

void LinkLabel::click()
{
    emit clicked();
}

void LinkLabel::forgetSizes()
{
    sizeForWidth.clear();
    hint = QSize();
    minimumHint = QSize();
    if (shaped)
        laidOut.endLayout();
    shaped = false;
    linesWidth = -1;
    updateGeometry();
    update();
}

QSizeF LinkLabel::layOut(qreal lineWidth) const
{
    if (!shaped) {
        QString text = shown;
        text.replace(u'\n', QChar::LineSeparator);
        laidOut.setText(text);
        laidOut.setFont(font());
        QTextOption option(aligned & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wrapping ? QTextOption::WordWrap : QTextOption::ManualWrap);
        laidOut.setTextOption(option);
        // Begun once per text and font, ended when either changes: a new
        // beginLayout() would throw the shaped glyphs away. Clearing the
        // lines keeps them for the next width.
        laidOut.setCacheEnabled(true);
        laidOut.beginLayout();
        shaped = true;
    } else {
        laidOut.clearLayout();
    }
    linesWidth = lineWidth;

    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = laidOut.createLine(); line.isValid(); line = laidOut.createLine()) {
        line.setLineWidth(lineWidth);
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    return {widest, height};
}

QSize LinkLabel::textSizeFor(qreal lineWidth) const
{
    const int key = int(lineWidth);
    const auto known = sizeForWidth.constFind(key);
    if (known != sizeForWidth.cend())
        return *known;
    const QSizeF size = layOut(lineWidth);
    const QSize whole(int(std::ceil(size.width())), int(std::ceil(size.height())));
    sizeForWidth.insert(key, whole);
    return whole;
}

QSize LinkLabel::sizeHint() const
{
    if (hint.isValid())
        return hint;
    QSize text;
    if (!wrapping) {
        text = textSizeFor(Unlimited);
    } else {
        // Choose a pleasant width for a paragraph: about five by three,
        // narrowed where that leaves it too flat, never more than 80 'x'.
        const int most = fontMetrics().horizontalAdvance(u'x') * 80;
        text = textSizeFor(most);
        if (text.width() > 0) {
            int width = int(std::sqrt(5.0 * text.height() * text.width() / 3.0));
            text = textSizeFor(std::min(width, most));
            if (width * 3 < 5 * text.height()) {
                width = int(std::sqrt(2.0 * text.height() * text.width()));
                text = textSizeFor(std::min(width, most));
            }
            // The widest line at that width, so no room is left unused.
            text = textSizeFor(text.width());
        }
    }
    hint = text + QSize(2 * FrameMargin, 2 * FrameMargin);
    return hint;
}

QSize LinkLabel::minimumSizeHint() const
{
    if (minimumHint.isValid())
        return minimumHint;
    if (!wrapping) {
        minimumHint = sizeHint();
    } else {
        const QSize narrowest = textSizeFor(0);
        const QSize oneLine = textSizeFor(Unlimited);
        minimumHint = QSize(narrowest.width() + 2 * FrameMargin,
                            std::min(oneLine.height() + 2 * FrameMargin, sizeHint().height()));
    }
    return minimumHint;
}

bool LinkLabel::hasHeightForWidth() const
{
    return wrapping;
}

int LinkLabel::heightForWidth(int width) const
{
    if (!wrapping)
        return QWidget::heightForWidth(width);
    return textSizeFor(std::max(0, width - 2 * FrameMargin)).height() + 2 * FrameMargin;
}

void LinkLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(FrameMargin, FrameMargin, -FrameMargin, -FrameMargin);
    if (linesWidth != area.width())
        layOut(area.width());
    const qreal height =
        laidOut.lineCount() > 0 ? laidOut.lineAt(laidOut.lineCount() - 1).rect().bottom() : 0.0;
    qreal top = area.top();
    if (aligned & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    else if (aligned & Qt::AlignBottom)
        top += area.height() - height;
    painter.setPen(palette().color(foregroundRole()));
    laidOut.draw(&painter, QPointF(area.left(), std::floor(top)));

    if (hasFocus()) {
        // Drawn here rather than by the style, which in some styles shows
        // no focus mark on a label at all.
        QPen dotted(palette().color(foregroundRole()), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QWidget::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() & ~Qt::KeypadModifier) {
            QWidget::keyPressEvent(event);
            return;
        }
        click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void LinkLabel::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void LinkLabel::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void LinkLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetSizes();
    QWidget::changeEvent(event);
}

void putInFront(LinkLabel &front, LinkLabel &behind)
{
    for (LinkLabel *label : {&front, &behind}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    if (QWidget *frame = front.parentWidget())
        frame->setProperty(HidesHiddenChildrenProperty, true);
    const bool hadFocus = behind.hasFocus();
    behind.hide();
    front.show();
    front.raise();
    if (hadFocus)
        front.setFocus();
}

} // namespace zodiquill
