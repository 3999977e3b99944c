#pragma once

#include <QHash>
#include <QTextLayout>
#include <QWidget>

namespace zodiquill {

// A label that acts as a link: underlined, a pointing hand, clickable,
// reachable with Tab, pressed with Enter or Space, and framed while it has
// the keyboard focus. It lays out and paints its text itself from the font's
// metrics, shaping the text once and breaking it into lines for each width
// asked, so a window full of wrapped links sizes cheaply. Screen readers see
// it as a link with a press action.
class LinkLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

public:
    explicit LinkLabel(QWidget *parent = nullptr);
    ~LinkLabel() override;

    QString text() const { return shown; }
    void setText(const QString &text);
    bool wordWrap() const { return wrapping; }
    void setWordWrap(bool on);
    Qt::Alignment alignment() const { return aligned; }
    void setAlignment(Qt::Alignment alignment);

    // What a click, Enter, Space and a screen reader's press all do.
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // Room kept around the text for the focus frame.
    static constexpr int FrameMargin = 2;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The text broken into lines of this width in `laidOut`, and the size
    // it takes.
    QSizeF layOut(qreal lineWidth) const;
    QSize textSizeFor(qreal lineWidth) const;
    void forgetSizes();

    QString shown;
    bool wrapping = false;
    Qt::Alignment aligned = Qt::AlignLeft | Qt::AlignVCenter;

    mutable QHash<int, QSize> sizeForWidth; // text widths by line width
    mutable QSize hint;
    mutable QSize minimumHint;
    // Shaped once per text and font; only its lines change with the width.
    mutable QTextLayout laidOut;
    mutable bool shaped = false;
    mutable qreal linesWidth = -1;
};

// Two links that share one place, of which only the one in front is seen.
// The one behind is hidden (keeping its room), so it is no Tab stop, takes
// no click and is left out of what a screen reader is told of the frame.
void putInFront(LinkLabel &front, LinkLabel &behind);

} // namespace zodiquill
