#include "fixed_list_combo_box.h"

#include <QAbstractItemModel>
#include <QEvent>

namespace zodiquill {

FixedListComboBox::FixedListComboBox(QWidget *parent) : QComboBox(parent)
{
    const QAbstractItemModel *items = model();
    connect(items, &QAbstractItemModel::rowsInserted, this, &FixedListComboBox::forgetSize);
    connect(items, &QAbstractItemModel::rowsRemoved, this, &FixedListComboBox::forgetSize);
    connect(items, &QAbstractItemModel::dataChanged, this, &FixedListComboBox::forgetSize);
    connect(items, &QAbstractItemModel::modelReset, this, &FixedListComboBox::forgetSize);
    connect(items, &QAbstractItemModel::layoutChanged, this, &FixedListComboBox::forgetSize);
}

QSize FixedListComboBox::sizeHint() const
{
    if (!measured.isValid())
        measured = QComboBox::sizeHint();
    return measured;
}

QSize FixedListComboBox::minimumSizeHint() const
{
    // Without a minimum contents length QComboBox works both out the same way.
    return minimumContentsLength() == 0 ? sizeHint() : QComboBox::minimumSizeHint();
}

void FixedListComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetSize();
    QComboBox::changeEvent(event);
}

void FixedListComboBox::forgetSize()
{
    if (!measured.isValid())
        return;
    measured = QSize();
    updateGeometry();
}

} // namespace zodiquill
