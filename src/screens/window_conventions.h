#pragma once

#include <QString>

class QWidget;

namespace zodiquill {

inline const QString ApplicationTitle = QStringLiteral("Zodiquill");
inline const QString WindowCaption = QStringLiteral("Zodiquill v1.95");

// Every working window: the caption, the program's icon, and a fixed size without minimise and
// maximise buttons. Call it once the window's contents are in place, since it fixes the size they
// need.
void applyWindowConventions(QWidget &window);

// Writes the maker's site name where a design says "{site}".
void fillSiteName(QWidget &window);

// The base font of every window: Verdana 8.25 pt (DejaVu Sans stands in
// where Verdana is missing). Set it before the window's children are made,
// so they are made in it.
void applyBaseFont(QWidget &widget);

} // namespace zodiquill
