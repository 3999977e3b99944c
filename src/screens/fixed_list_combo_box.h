#pragma once

#include <QComboBox>

namespace zodiquill {

// A combo box whose list is filled once and then left alone, like the day,
// month and year lists. A plain QComboBox measures every item each time its
// size hint is asked for (three times before the main screen's first paint,
// and the year list is long); this one asks QComboBox once and keeps the
// answer until its items, font or style change. Set the icon size, the
// placeholder and the size policy before it is first measured.
class FixedListComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit FixedListComboBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void forgetSize();

    mutable QSize measured;
};

} // namespace zodiquill
