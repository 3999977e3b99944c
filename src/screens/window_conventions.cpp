#include "window_conventions.h"

#include "focus_ring.h"
#include "link_label.h"
#include "page.h"
#include "png_image.h"

#include <QAction>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace zodiquill {

QString baseFontFamily(const QStringList &installedFamilies)
{
    const QString verdana = QStringLiteral("Verdana");
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    const auto installed = [&installedFamilies](const QString &family) {
        return std::any_of(installedFamilies.begin(), installedFamilies.end(),
                           [&family](const QString &name) {
                               // "Family [Foundry]" where two foundries make one.
                               return name.compare(family, Qt::CaseInsensitive) == 0 ||
                                      (name.startsWith(family, Qt::CaseInsensitive) &&
                                       name.mid(family.size()).startsWith(QLatin1String(" [")));
                           });
    };
    if (installed(verdana) || !installed(dejaVuSans))
        return verdana;
    return dejaVuSans;
}

void applyBaseFont(QWidget &widget)
{
    // Verdana's stand-in named outright rather than left to the desktop's
    // choice: that choice follows the locale (a Chinese, Japanese or Korean
    // desktop would set every Latin text in the wider Latin letters of its
    // CJK font), and asking for it costs a font look-up for every script
    // shown. CJK characters still come from the CJK font, character by
    // character.
    static const QString family = baseFontFamily(QFontDatabase::families());
    QFont font(family);
    font.setPointSizeF(8.25);
    widget.setFont(font);
}

void makeControlsInBaseFont(QWidget &window, const std::function<void()> &makeControls)
{
    const QFont desktopFont = QGuiApplication::font();
    QGuiApplication::setFont(window.font());
    makeControls();
    QGuiApplication::setFont(desktopFont);
}

void fillSiteName(QWidget &window)
{
    const QLatin1StringView placeholder("{site}");
    const QLatin1StringView site(MainSiteHost);
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().contains(placeholder))
            label->setText(label->text().replace(placeholder, site));
    }
    for (LinkLabel *link : window.findChildren<LinkLabel *>()) {
        if (link->text().contains(placeholder))
            link->setText(link->text().replace(placeholder, site));
    }
    for (QGroupBox *frame : window.findChildren<QGroupBox *>()) {
        if (frame->title().contains(placeholder))
            frame->setTitle(frame->title().replace(placeholder, site));
    }
}

// The drawn sizes rather than the SVG: no SVG renderer, icon engine plugin or
// QtSvg at start-up, and the platform gets ready pixels. Taken from the
// pixels the build decoded from the PNGs, so nothing is decoded at start-up
// (the PNG itself where they are missing). Made once and shared by every
// window.
const QIcon &programIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48, 64}) {
            QImage image = decodedPixels(QStringLiteral(":/icon/zodiquill-%1.argb").arg(size));
            if (image.size() != QSize(size, size))
                image = readPngImage(QStringLiteral(":/icon/zodiquill-%1.png").arg(size));
            i.addPixmap(QPixmap::fromImage(image));
        }
        return i;
    }();
    return icon;
}

void applyWindowConventions(QWidget &window)
{
    fillSiteName(window);
    window.setWindowTitle(WindowCaption);
    window.setWindowIcon(programIcon());
    window.setWindowFlags((window.windowFlags() & ~(Qt::WindowMinMaxButtonsHint)) |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.adjustSize();
    window.setFixedSize(window.sizeHint());
    showFocusRing(window);
}

void giveStandardShortcuts(QAction &print, QAction &exit, QAction &help)
{
    print.setShortcuts(QKeySequence::Print);
    // Where the platform has no key for quitting, Ctrl+Q as on most desktops.
    const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    exit.setShortcuts(quit.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                                     : quit);
    help.setShortcuts(QKeySequence::HelpContents);
}

void letEnterPress(std::initializer_list<QPushButton *> buttons)
{
    for (QPushButton *button : buttons)
        button->setAutoDefault(true);
}

void fitWholeLines(QPlainTextEdit &box, int lines, const QString &text)
{
    box.ensurePolished();
    // A script the box's font lacks (Chinese) is drawn in a fallback font
    // whose lines are taller: measured on the text itself, as the box lays
    // it out.
    int lineHeight = box.fontMetrics().lineSpacing();
    if (!text.isEmpty()) {
        QTextLayout probe(text, box.font());
        probe.beginLayout();
        QTextLine line = probe.createLine();
        line.setLeadingIncluded(true);
        probe.endLayout();
        lineHeight = std::max(lineHeight, qCeil(line.height()));
    }
    const int height = lines * lineHeight;
    // The margin above the first line only: a margin below would show the
    // top of the next line.
    const int margins = int(box.document()->documentMargin()) + 2 * box.frameWidth();
    box.setMinimumHeight(height + margins);
    box.setMaximumHeight(height + margins);
}

void keepPhraseWhole(QLabel &label, const QString &phrase)
{
    const QString plain = label.text();
    if (!plain.contains(phrase))
        return;
    QString joined = phrase;
    // A word joiner after each slash: no break there, nothing drawn.
    joined.replace(u'/', QStringLiteral("/\u2060"));
    label.setText(QString(plain).replace(phrase, joined));
    if (label.accessibleName().isEmpty())
        label.setAccessibleName(plain);
}

} // namespace zodiquill
