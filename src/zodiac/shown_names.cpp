#include "shown_names.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace zodiquill {

namespace {

// The vocabulary's names again, in the same order, marked for the catalogues
// under the context "Vocabulary" (the checks below keep them the same).
constexpr std::array<const char *, 12> animalWords{
    QT_TRANSLATE_NOOP("Vocabulary", "Rat"),    QT_TRANSLATE_NOOP("Vocabulary", "Ox"),
    QT_TRANSLATE_NOOP("Vocabulary", "Tiger"),  QT_TRANSLATE_NOOP("Vocabulary", "Rabbit"),
    QT_TRANSLATE_NOOP("Vocabulary", "Dragon"), QT_TRANSLATE_NOOP("Vocabulary", "Snake"),
    QT_TRANSLATE_NOOP("Vocabulary", "Horse"),  QT_TRANSLATE_NOOP("Vocabulary", "Goat"),
    QT_TRANSLATE_NOOP("Vocabulary", "Monkey"), QT_TRANSLATE_NOOP("Vocabulary", "Rooster"),
    QT_TRANSLATE_NOOP("Vocabulary", "Dog"),    QT_TRANSLATE_NOOP("Vocabulary", "Pig"),
};
constexpr std::array<const char *, 5> elementWords{
    QT_TRANSLATE_NOOP("Vocabulary", "Fire"),  QT_TRANSLATE_NOOP("Vocabulary", "Earth"),
    QT_TRANSLATE_NOOP("Vocabulary", "Metal"), QT_TRANSLATE_NOOP("Vocabulary", "Water"),
    QT_TRANSLATE_NOOP("Vocabulary", "Wood"),
};
constexpr std::array<const char *, 12> starSignWords{
    QT_TRANSLATE_NOOP("Vocabulary", "Aries"),       QT_TRANSLATE_NOOP("Vocabulary", "Taurus"),
    QT_TRANSLATE_NOOP("Vocabulary", "Gemini"),      QT_TRANSLATE_NOOP("Vocabulary", "Cancer"),
    QT_TRANSLATE_NOOP("Vocabulary", "Leo"),         QT_TRANSLATE_NOOP("Vocabulary", "Virgo"),
    QT_TRANSLATE_NOOP("Vocabulary", "Libra"),       QT_TRANSLATE_NOOP("Vocabulary", "Scorpio"),
    QT_TRANSLATE_NOOP("Vocabulary", "Sagittarius"), QT_TRANSLATE_NOOP("Vocabulary", "Capricorn"),
    QT_TRANSLATE_NOOP("Vocabulary", "Aquarius"),    QT_TRANSLATE_NOOP("Vocabulary", "Pisces"),
};
constexpr std::array<const char *, 12> monthWords{
    QT_TRANSLATE_NOOP("Vocabulary", "January"),
    QT_TRANSLATE_NOOP("Vocabulary", "February"),
    QT_TRANSLATE_NOOP("Vocabulary", "March"),
    QT_TRANSLATE_NOOP("Vocabulary", "April"),
    //: the month
    QT_TRANSLATE_NOOP("Vocabulary", "May"),
    QT_TRANSLATE_NOOP("Vocabulary", "June"),
    QT_TRANSLATE_NOOP("Vocabulary", "July"),
    QT_TRANSLATE_NOOP("Vocabulary", "August"),
    QT_TRANSLATE_NOOP("Vocabulary", "September"),
    QT_TRANSLATE_NOOP("Vocabulary", "October"),
    QT_TRANSLATE_NOOP("Vocabulary", "November"),
    QT_TRANSLATE_NOOP("Vocabulary", "December"),
};

template <std::size_t N>
constexpr bool sameNames(const std::array<const char *, N> &words,
                         const std::array<QLatin1StringView, N> &names)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (std::string_view(words[i]) != std::string_view(names[i].data(), names[i].size()))
            return false;
    }
    return true;
}
static_assert(sameNames(animalWords, animalNames));
static_assert(sameNames(elementWords, elementNames));
static_assert(sameNames(starSignWords, starSignNames));
static_assert(sameNames(monthWords, monthNames));

QString shownWord(const char *word)
{
    return QCoreApplication::translate("Vocabulary", word);
}

} // namespace

QString shownMonth(int month)
{
    if (month < 1 || month > int(monthWords.size()))
        return {};
    return shownWord(monthWords[std::size_t(month - 1)]);
}

QString shownName(Animal animal)
{
    return shownWord(animalWords[std::size_t(animal)]);
}

QString shownName(Element element)
{
    return shownWord(elementWords[std::size_t(element)]);
}

QString shownName(StarSign sign)
{
    return shownWord(starSignWords[std::size_t(sign)]);
}

QString writtenOutDate(QDate date)
{
    // An invalid date leaves the three blank and keeps the separators, as the
    // report has always written it.
    const bool valid = date.isValid();
    const QString month = valid ? shownMonth(date.month()) : QString();
    const QString day = valid ? QString::number(date.day()) : QString();
    const QString year = valid ? QString::number(date.year()) : QString();
    if (valid && date.day() == 1) {
        //: The same on the first day of a month (%2 is 1), for a language that
        //: writes that day otherwise, as French does: "1er janvier 2000"
        return QCoreApplication::translate("Vocabulary", "%1 %2, %3", "the first of the month")
            .arg(month, day, year);
    }
    //: %1 the month's name, %2 the day of the month, %3 the year
    return QCoreApplication::translate("Vocabulary", "%1 %2, %3").arg(month, day, year);
}

} // namespace zodiquill
