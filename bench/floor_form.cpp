// The floor with a form: the same bare program as floor.cpp, but its window
// holds the kinds of Qt widgets Zodiquill's main screen is made of (group
// boxes, wrapped labels, a line edit, three lists of the same lengths, radio
// and push buttons, the same layouts), stock Qt and none of the program's own
// code. What it costs above the floor is what any program showing such a
// form pays; bench/run measures its peak memory beside the other two.

#include "floor_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QComboBox *numbers(int first, int last, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    for (int n = first; n <= last; ++n)
        list->addItem(QString::number(n));
    return list;
}

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    zodiquill::bench::prepareFloorWindow(window, QStringLiteral("Floor with a form"));
    auto *layout = new QVBoxLayout(&window);

    auto *top = new QHBoxLayout;
    auto *forum = new QGroupBox(QStringLiteral("www.example.org"), &window);
    (new QVBoxLayout(forum))
        ->addWidget(wrapped(QStringLiteral("Talk with other readers in our free online discussion "
                                           "forum. Visit us at www.example.org"),
                            forum));
    auto *note = new QGroupBox(QStringLiteral("Note:"), &window);
    (new QVBoxLayout(note))
        ->addWidget(wrapped(QStringLiteral("This program has been designed keeping in mind date "
                                           "settings according to MM/DD/YYYY format"),
                            note));
    top->addWidget(forum);
    top->addWidget(note);
    layout->addLayout(top);

    auto *details = new QGroupBox(QStringLiteral("Your Details Please"), &window);
    auto *grid = new QGridLayout(details);
    grid->addWidget(new QLabel(QStringLiteral("Name"), details), 0, 0);
    grid->addWidget(new QLineEdit(details), 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Birth Day"), details), 1, 0);
    auto *months = new QComboBox(details);
    for (int month = 1; month <= 12; ++month)
        months->addItem(QLocale::c().monthName(month));
    grid->addWidget(months, 1, 1);
    grid->addWidget(numbers(1, 31, details), 1, 2);
    grid->addWidget(numbers(1900, 2100, details), 1, 3);
    grid->addWidget(new QRadioButton(QStringLiteral("Male"), details), 2, 1);
    grid->addWidget(new QRadioButton(QStringLiteral("Female"), details), 2, 2);
    auto *kind = new QGroupBox(QStringLiteral("Option"), details);
    auto *kinds = new QVBoxLayout(kind);
    kinds->addWidget(new QRadioButton(QStringLiteral("Chinese Zodiac"), kind));
    kinds->addWidget(new QRadioButton(QStringLiteral("Star Signs"), kind));
    grid->addWidget(kind, 3, 1, 1, 2);
    grid->addWidget(new QPushButton(QStringLiteral("&Proceed"), details), 3, 3, Qt::AlignBottom);
    layout->addWidget(details);

    layout->addWidget(new QPushButton(QStringLiteral("&Open Previously Saved Record"), &window));
    auto *advert = new QGroupBox(&window);
    (new QVBoxLayout(advert))
        ->addWidget(wrapped(QStringLiteral("Start your own business. Get this software branded "
                                           "for your website. Click here for more details."),
                            advert));
    layout->addWidget(advert);
    return zodiquill::bench::runUntilFirstPaint(window);
}
