#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>

namespace zodiquill {

// A word-wrapped QLabel that remembers its height for each width asked. A
// plain QLabel breaks its text into lines anew on every heightForWidth(),
// and a layout asks the same width several times before the first paint.
// The heights are forgotten whenever anything they depend on differs.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // What QLabel's own measuring reads besides the width.
    struct Measured {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        int frameWidth = 0;
        Qt::Alignment alignment;
        bool wordWrap = false;
        Qt::TextFormat format = Qt::AutoText;
        bool operator==(const Measured &) const = default;
    };
    Measured now() const;

    mutable Measured measuredFor;
    mutable QHash<int, int> heights;
};

} // namespace zodiquill
