#include "calendar_days.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QCalendarWidget>
#include <QFont>
#include <QModelRoleDataSpan>
#include <QStyledItemDelegate>

#include <array>

namespace zodiquill {

namespace {

class CalendarCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // QStyledItemDelegate's own, less the check state and the decoration.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        option->index = index;
        std::array<QModelRoleData, 5> values{
            QModelRoleData(Qt::FontRole), QModelRoleData(Qt::TextAlignmentRole),
            QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::DisplayRole),
            QModelRoleData(Qt::BackgroundRole)};
        const QModelRoleDataSpan span(values);
        index.multiData(span);

        const QVariant *value = span.dataForRole(Qt::FontRole);
        if (value->isValid() && !value->isNull()) {
            option->font = qvariant_cast<QFont>(*value).resolve(option->font);
            option->fontMetrics = QFontMetrics(option->font);
        }
        value = span.dataForRole(Qt::TextAlignmentRole);
        if (value->isValid() && !value->isNull())
            option->displayAlignment = Qt::Alignment(value->toInt());
        value = span.dataForRole(Qt::ForegroundRole);
        if (value->canConvert<QBrush>())
            option->palette.setBrush(QPalette::Text, qvariant_cast<QBrush>(*value));
        value = span.dataForRole(Qt::DisplayRole);
        if (value->isValid() && !value->isNull()) {
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = displayText(*value, option->locale);
        }
        option->backgroundBrush = qvariant_cast<QBrush>(*span.dataForRole(Qt::BackgroundRole));
        option->styleObject = nullptr;
    }
};

} // namespace

void drawCalendarCellsFrugally(QCalendarWidget &calendar)
{
    if (auto *days = calendar.findChild<QAbstractItemView *>())
        days->setItemDelegate(new CalendarCellDelegate(days));
}

} // namespace zodiquill
