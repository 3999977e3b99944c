#pragma once

#include <QString>
#include <QtGui/qrgb.h> // header only: the colour type, without linking QtGui

namespace zodiquill {

// One line of a report: its text with the line breaks that end it, drawn in
// one colour, with or without emphasis.
struct ReportRun {
    QString text;
    QRgb colour = 0;
    bool emphasis = false;

    friend bool operator==(const ReportRun &, const ReportRun &) = default;
};

// The colours of the classic sixteen-colour palette that the reports use.
namespace ReportColour {
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Green = qRgb(0, 128, 0);
inline constexpr QRgb Teal = qRgb(0, 128, 128);
inline constexpr QRgb Maroon = qRgb(128, 0, 0);
inline constexpr QRgb Purple = qRgb(128, 0, 128);
inline constexpr QRgb Olive = qRgb(128, 128, 0);
inline constexpr QRgb Grey = qRgb(128, 128, 128);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Cyan = qRgb(0, 255, 255);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Magenta = qRgb(255, 0, 255);
} // namespace ReportColour

} // namespace zodiquill
