#pragma once

#include "zodiquill_version.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QLabel;

class QAction;
class QIcon;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace zodiquill {

inline const QString ApplicationTitle = QStringLiteral("Zodiquill");
inline const QString WindowCaption =
    ApplicationTitle + QStringLiteral(" v") + QLatin1StringView(Version);

// The program's icon, which every window and message box carries.
const QIcon &programIcon();

// Every working window: the caption, the program's icon, a fixed size without minimise and
// maximise buttons, and a ring that shows which control has the keyboard focus. Call it once the
// window's contents are in place, since it fixes the size they need.
void applyWindowConventions(QWidget &window);

// Writes the maker's site name where a design says "{site}".
void fillSiteName(QWidget &window);

// The base font of every window: Verdana 8.25 pt (DejaVu Sans stands in
// where Verdana is missing). Set it before the window's children are made,
// so they are made in it.
void applyBaseFont(QWidget &widget);

// The family applyBaseFont asks for, given the installed families (as
// QFontDatabase::families() lists them): Verdana where it is installed or
// where DejaVu Sans is not either, otherwise DejaVu Sans.
QString baseFontFamily(const QStringList &installedFamilies);

// Runs makeControls (a form's setupUi) with the application's font lent the
// window's base font. A line edit lays out its empty text while being made,
// in the application's font, before it takes the window's: made so, no
// font of its own is loaded for that. The application's font is given back
// afterwards, so message boxes and Qt's dialogs keep the desktop's.
void makeControlsInBaseFont(QWidget &window, const std::function<void()> &makeControls);

// The platform's standard keys for the menu commands that have one: Print,
// Quit and Help contents (Ctrl+P, Ctrl+Q and F1 on most desktops).
void giveStandardShortcuts(QAction &print, QAction &exit, QAction &help);

// Outside a dialog a focused button takes only Space; these take Enter too.
void letEnterPress(std::initializer_list<QPushButton *> buttons);

// Makes a read-only box exactly as high as the given number of whole lines
// of the text it is to show, so that no half line shows below them.
void fitWholeLines(QPlainTextEdit &box, int lines, const QString &text);

// Keeps a phrase such as "MM/DD/YYYY" from being broken across lines at its
// slashes. The screen reader still hears the label's plain text.
void keepPhraseWhole(QLabel &label, const QString &phrase);

} // namespace zodiquill
