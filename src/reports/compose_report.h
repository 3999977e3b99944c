#pragma once

#include "reports/report_run.h"
#include "zodiac/current_reading.h"

#include <QList>

namespace zodiquill {

// The runs of a report, in the order they are placed into the report view.
// Values go in exactly as stored; an empty value leaves its label alone.
// Every run is emphasised.

// The Chinese date line is written in the default locale's short date format.
QList<ReportRun> composeChineseReport(const CurrentReading &reading);

// The date line is written as a saved record writes the day, month and
// year ("March 7, 1990"), so it reads the same whatever the locale.
QList<ReportRun> composeStarReport(const CurrentReading &reading);

} // namespace zodiquill
