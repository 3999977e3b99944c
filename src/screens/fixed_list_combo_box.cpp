#include "fixed_list_combo_box.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

namespace zodiquill {

FixedListComboBox::FixedListComboBox(QWidget *parent) : QComboBox(parent)
{
    const QAbstractItemModel *items = model();
    connect(items, &QAbstractItemModel::rowsInserted, this, &FixedListComboBox::forgetSize);
    connect(items, &QAbstractItemModel::rowsRemoved, this, &FixedListComboBox::forgetSize);
    connect(items, &QAbstractItemModel::dataChanged, this, &FixedListComboBox::forgetSize);
    connect(items, &QAbstractItemModel::modelReset, this, &FixedListComboBox::forgetSize);
    connect(items, &QAbstractItemModel::layoutChanged, this, &FixedListComboBox::forgetSize);
}

namespace {

struct DigitBox {
    int left;
    int width;
    int advance;
};
using DigitBoxes = std::array<DigitBox, 10>;

// Each digit's ink box and advance in this font, or nothing
// where a digit is missing from the font (it would come from a fallback
// font, in a run of its own). Kept for the last font asked, as the lists of
// one screen share it.
std::optional<DigitBoxes> digitBoxes(const QFont &font, const QFontMetrics &metrics)
{
    struct Kept {
        QString fontKey;
        int hinting = -1;
        qreal dotsPerInch = 0;
        std::optional<DigitBoxes> boxes;
    };
    static Kept kept;
    if (kept.fontKey == font.key() && kept.hinting == font.hintingPreference() &&
        kept.dotsPerInch == metrics.fontDpi())
        return kept.boxes;

    std::optional<DigitBoxes> boxes;
    const QRawFont primary = QRawFont::fromFont(font);
    DigitBoxes found{};
    bool complete = true;
    for (int d = 0; d < 10 && complete; ++d) {
        const QChar digit(u'0' + d);
        if (!primary.supportsCharacter(digit)) {
            complete = false;
            break;
        }
        const QRect box = metrics.boundingRect(digit);
        // Two of the same digit span one advance and one box width.
        const int advance = metrics.boundingRect(QString(2, digit)).width() - box.width();
        complete = box.width() > 0 && advance > 0;
        found[d] = {box.x(), box.width(), advance};
    }
    if (complete)
        boxes = found;
    kept = {font.key(), font.hintingPreference(), metrics.fontDpi(), boxes};
    return boxes;
}

} // namespace

QSize FixedListComboBox::sizeHint() const
{
    if (!measured.isValid())
        measured = sizeOfNumbers();
    if (!measured.isValid())
        measured = QComboBox::sizeHint();
    return measured;
}

QSize FixedListComboBox::sizeOfNumbers() const
{
    // QComboBox takes the widest ink box of its items' texts, each shaped on
    // its own (QFontMetrics::boundingRect), which for the 201 years is most
    // of the main screen's measuring. A box over a run of glyphs from one
    // font is worked out from each glyph's own box and its advance alone (not
    // the shaped, kerned one), so for texts made only of the digits 0-9 it
    // follows from ten digits' boxes and advances. Anything else is left to
    // QComboBox, and the widest number is measured by it as a check.
    if (count() == 0 || minimumContentsLength() != 0 || !placeholderText().isEmpty() ||
        (sizeAdjustPolicy() != AdjustToContents &&
         sizeAdjustPolicy() != AdjustToContentsOnFirstShow))
        return {};
    QStringList texts;
    texts.reserve(count());
    for (int row = 0; row < count(); ++row) {
        if (!itemIcon(row).isNull())
            return {};
        texts.append(itemText(row));
        for (const QChar c : std::as_const(texts.back())) {
            if (c < u'0' || c > u'9')
                return {};
        }
    }
    const QFontMetrics metrics = fontMetrics();
    const std::optional<DigitBoxes> digits = digitBoxes(font(), metrics);
    if (!digits)
        return {};

    int widest = 0;
    qsizetype widestRow = -1;
    for (qsizetype row = 0; row < texts.size(); ++row) {
        int pen = 0;
        int left = INT_MAX;
        int right = 0;
        for (const QChar c : std::as_const(texts[row])) {
            const DigitBox &digit = (*digits)[c.unicode() - u'0'];
            left = std::min(left, pen + digit.left);
            right = std::max(right, pen + digit.left + digit.width);
            pen += digit.advance;
        }
        const int width = texts[row].isEmpty() ? 0 : right - left;
        if (widestRow < 0 || width > widest) {
            widest = width;
            widestRow = row;
        }
    }
    if (metrics.boundingRect(texts[widestRow]).width() != widest)
        return {};

    // The rest as QComboBox does it for items without icons.
    const QSize contents(widest, std::max(int(std::ceil(QFontMetricsF(metrics).height())), 14) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize FixedListComboBox::minimumSizeHint() const
{
    // Without a minimum contents length QComboBox works both out the same way.
    return minimumContentsLength() == 0 ? sizeHint() : QComboBox::minimumSizeHint();
}

void FixedListComboBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetSize();
    QComboBox::changeEvent(event);
}

void FixedListComboBox::forgetSize()
{
    if (!measured.isValid())
        return;
    measured = QSize();
    updateGeometry();
}

} // namespace zodiquill
