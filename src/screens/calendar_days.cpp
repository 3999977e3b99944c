#include "calendar_days.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QCalendarWidget>
#include <QFont>
#include <QModelRoleDataSpan>
#include <QStyledItemDelegate>
#include <QTextCharFormat>

#include <array>

namespace zodiquill {

namespace {

class CalendarCellDelegate final : public QStyledItemDelegate {
public:
    CalendarCellDelegate(const QCalendarWidget &calendar, QAbstractItemView &days)
        : QStyledItemDelegate(&days), calendar(calendar), days(days)
    {
    }

protected:
    // QStyledItemDelegate's own, less the check state and the decoration,
    // with a day's font and colours from one format rather than three.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        option->index = index;
        std::array<QModelRoleData, 2> values{QModelRoleData(Qt::TextAlignmentRole),
                                             QModelRoleData(Qt::DisplayRole)};
        const QModelRoleDataSpan span(values);
        index.multiData(span);

        QVariant font;
        QVariant foreground;
        QVariant background;
        const QDate day = dayIn(index, *span.dataForRole(Qt::DisplayRole));
        if (day.isValid()) {
            const QTextCharFormat format = dayFormat(index.column(), day);
            font = format.font();
            foreground = format.foreground().color();
            background = format.background().color();
        } else {
            std::array<QModelRoleData, 3> header{QModelRoleData(Qt::FontRole),
                                                 QModelRoleData(Qt::ForegroundRole),
                                                 QModelRoleData(Qt::BackgroundRole)};
            index.multiData(header);
            font = header[0].data();
            foreground = header[1].data();
            background = header[2].data();
        }

        if (font.isValid() && !font.isNull()) {
            option->font = qvariant_cast<QFont>(font).resolve(option->font);
            option->fontMetrics = QFontMetrics(option->font);
        }
        const QVariant *value = span.dataForRole(Qt::TextAlignmentRole);
        if (value->isValid() && !value->isNull())
            option->displayAlignment = Qt::Alignment(value->toInt());
        if (foreground.canConvert<QBrush>())
            option->palette.setBrush(QPalette::Text, qvariant_cast<QBrush>(foreground));
        value = span.dataForRole(Qt::DisplayRole);
        if (value->isValid() && !value->isNull()) {
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = displayText(*value, option->locale);
        }
        option->backgroundBrush = qvariant_cast<QBrush>(background);
        option->styleObject = nullptr;
    }

private:
    int firstDayColumn() const
    {
        return calendar.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    }

    // The day a cell shows: the shown month's, or in the first rows the
    // month before's and in the last rows the month after's. Invalid for
    // the day names and week numbers.
    QDate dayIn(const QModelIndex &index, const QVariant &shown) const
    {
        const int firstRow =
            calendar.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
        const int week = index.row() - firstRow;
        if (week < 0 || index.column() < firstDayColumn() || shown.typeId() != QMetaType::Int)
            return {};
        const int number = shown.toInt();
        QDate month(calendar.yearShown(), calendar.monthShown(), 1);
        if (week < 2 && number > 20)
            month = month.addMonths(-1);
        else if (week > 3 && number < 15)
            month = month.addMonths(1);
        return QDate(month.year(), month.month(), number);
    }

    // What the calendar's model makes of a day's cell.
    QTextCharFormat dayFormat(int column, QDate day) const
    {
        const QPalette palette = days.palette();
        QPalette::ColorGroup group = QPalette::Active;
        if (!days.isEnabled())
            group = QPalette::Disabled;
        else if (!days.isActiveWindow())
            group = QPalette::Inactive;

        QTextCharFormat format;
        format.setFont(days.font());
        format.setBackground(palette.brush(group, QPalette::Base));
        format.setForeground(palette.brush(group, QPalette::Text));
        const int weekday = (calendar.firstDayOfWeek() - 1 + column - firstDayColumn()) % 7 + 1;
        format.merge(calendar.weekdayTextFormat(Qt::DayOfWeek(weekday)));
        format.merge(calendar.dateTextFormat(day));
        if (day < calendar.minimumDate() || day > calendar.maximumDate())
            format.setBackground(palette.brush(group, QPalette::Window));
        if (day.month() != calendar.monthShown())
            format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
        return format;
    }

    const QCalendarWidget &calendar;
    QAbstractItemView &days;
};

} // namespace

void drawCalendarCellsFrugally(QCalendarWidget &calendar)
{
    if (auto *days = calendar.findChild<QAbstractItemView *>())
        days->setItemDelegate(new CalendarCellDelegate(calendar, *days));
}

} // namespace zodiquill
