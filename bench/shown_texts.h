#pragma once

#include "screens/link_label.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace zodiquill::bench {

// With BENCH_SHOWN_TEXTS naming a file, writes there (UTF-8, one a line) the
// texts the window shows: its visible labels, links, buttons, group titles,
// lists and line edits. bench/run gives them to a floor that shows them in
// one label, so the cost of drawing a language's text is seen apart from the
// program's own. Does nothing otherwise.
inline void writeShownTexts(const QWidget &window)
{
    const QString path = qEnvironmentVariable("BENCH_SHOWN_TEXTS");
    if (path.isEmpty())
        return;
    QStringList texts;
    const auto add = [&texts](const QWidget *w, const QString &text) {
        if (w->isVisible() && !text.isEmpty())
            texts.append(text);
    };
    for (const QLabel *w : window.findChildren<QLabel *>())
        add(w, w->text());
    for (const LinkLabel *w : window.findChildren<LinkLabel *>())
        add(w, w->text());
    for (const QAbstractButton *w : window.findChildren<QAbstractButton *>())
        add(w, QString(w->text()).remove(u'&'));
    for (const QGroupBox *w : window.findChildren<QGroupBox *>())
        add(w, w->title());
    for (const QComboBox *w : window.findChildren<QComboBox *>())
        add(w, w->currentText());
    for (const QLineEdit *w : window.findChildren<QLineEdit *>())
        add(w, w->text());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(texts.join(u'\n').toUtf8() + '\n');
}

} // namespace zodiquill::bench
