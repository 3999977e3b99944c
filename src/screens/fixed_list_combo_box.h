#pragma once

#include <QComboBox>

namespace zodiquill {

// A combo box whose list is filled once and then left alone, like the day,
// month and year lists. A plain QComboBox measures every item each time its
// size hint is asked for (three times before the main screen's first paint,
// and the year list is long); this one works it out once and keeps the
// answer until its items, font or style change. A list of numbers is
// measured from its ten digits rather than item by item, to the same size.
// Set the icon size, the placeholder and the size policy before it is first
// measured.
class FixedListComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit FixedListComboBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The size hint worked out without shaping each item, where that is
    // sure to give QComboBox's own answer; otherwise an invalid size.
    QSize sizeOfNumbers() const;
    void forgetSize();

    mutable QSize measured;
};

} // namespace zodiquill
