#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>

namespace zodiquill {

// The platform's style with a clearer focus mark on the current item of a
// list or table (the calendar's day), and with two savings, neither of which
// changes what is drawn:
// - Under Fusion, group box frames come from Fusion's own frame picture read
//   as PNG only, so the first frame no longer loads every image plugin.
// - Standard icons asked for without a style option are made once per
//   process: the calendar of every Chinese result screen asks for its two
//   arrows, and Qt decodes their pictures anew each time.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    void drawItemFocus(const QStyleOption *option, QPainter *painter) const;
    bool drawKeptLineEditPanel(const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const;
    void drawFusionGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const;

    mutable QPixmap groupBoxFrame;
    mutable QHash<int, QIcon> icons;
};

// Makes ProgramStyle the application's style (once; later calls do nothing).
// Call it after the QApplication is made and before the first window.
void installProgramStyle();

} // namespace zodiquill
