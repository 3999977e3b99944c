#include "readable_colours.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zodiquill {

namespace {

double relativeLuminance(const QColor &colour)
{
    const auto channel = [](float value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &wanted, const QColor &background)
{
    if (contrastRatio(wanted, background) >= LeastContrast)
        return wanted;
    // Move the lightness away from the background's, in small steps, keeping
    // the hue and saturation so the colour stays recognisably itself.
    const bool lighten = relativeLuminance(background) < 0.18;
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    wanted.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    for (int step = 1; step <= 100; ++step) {
        const float l = lighten ? std::min(1.0f, lightness + step * 0.01f)
                                : std::max(0.0f, lightness - step * 0.01f);
        const QColor shade = QColor::fromHslF(hue, saturation, l);
        if (contrastRatio(shade, background) >= LeastContrast)
            return shade.toRgb();
    }
    return lighten ? QColor(Qt::white) : QColor(Qt::black);
}

namespace {

// Runs a colouring again when the desktop's palette changes while the window
// is open, so the colours follow a switch between light and dark.
class Recolour final : public QObject {
public:
    Recolour(QWidget &widget, std::function<void()> apply)
        : QObject(&widget), apply(std::move(apply))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return false;
    }

private:
    std::function<void()> apply;
};

void recolourOnPaletteChange(QWidget &widget, std::function<void()> apply)
{
    constexpr char watched[] = "zodiquillRecolours";
    if (widget.property(watched).toBool())
        return;
    widget.setProperty(watched, true);
    new Recolour(widget, std::move(apply));
}

} // namespace

void colourHeadline(QLabel &label)
{
    QPalette palette = label.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor background = palette.color(group, label.backgroundRole());
        palette.setColor(group, label.foregroundRole(), readableOn(HeadlineColour, background));
    }
    label.setPalette(palette);
    recolourOnPaletteChange(label, [&label] {
        label.setPalette(QPalette()); // back to the desktop's, then choose again
        colourHeadline(label);
    });
}

void colourWeekend(QCalendarWidget &calendar)
{
    // The days stand on the base colour, the day names on the window colour.
    // The desktop's palette: on a change it is new before the calendar's is.
    const QPalette palette = QApplication::palette(&calendar);
    const QColor red = readableOn(readableOn(Qt::red, palette.color(QPalette::Base)),
                                  palette.color(QPalette::Window));
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat format = calendar.weekdayTextFormat(day);
        format.setForeground(red);
        calendar.setWeekdayTextFormat(day, format);
    }
    recolourOnPaletteChange(calendar, [&calendar] { colourWeekend(calendar); });
}

void paintAsPage(QTextEdit &view)
{
    QPalette palette = view.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    view.setPalette(palette);
}

} // namespace zodiquill
