#pragma once

#include <QString>

namespace zodiquill {

// A colour as 0xRRGGBB. The reports stay free of QtGui; the screens make a
// QColor of it where they draw.
using ReportRgb = quint32;

constexpr ReportRgb reportRgb(quint32 red, quint32 green, quint32 blue)
{
    return (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}

// One line of a report: its text with the line breaks that end it, drawn in
// one colour, with or without emphasis.
struct ReportRun {
    QString text;
    ReportRgb colour = 0;
    bool emphasis = false;

    friend bool operator==(const ReportRun &, const ReportRun &) = default;
};

// The colours of the classic sixteen-colour palette that the reports use.
namespace ReportColour {
inline constexpr ReportRgb Black = reportRgb(0, 0, 0);
inline constexpr ReportRgb Navy = reportRgb(0, 0, 128);
inline constexpr ReportRgb Green = reportRgb(0, 128, 0);
inline constexpr ReportRgb Teal = reportRgb(0, 128, 128);
inline constexpr ReportRgb Maroon = reportRgb(128, 0, 0);
inline constexpr ReportRgb Purple = reportRgb(128, 0, 128);
inline constexpr ReportRgb Olive = reportRgb(128, 128, 0);
inline constexpr ReportRgb Grey = reportRgb(128, 128, 128);
inline constexpr ReportRgb Blue = reportRgb(0, 0, 255);
inline constexpr ReportRgb Cyan = reportRgb(0, 255, 255);
inline constexpr ReportRgb Red = reportRgb(255, 0, 0);
inline constexpr ReportRgb Magenta = reportRgb(255, 0, 255);
} // namespace ReportColour

} // namespace zodiquill
