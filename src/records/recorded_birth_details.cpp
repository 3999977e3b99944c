#include "recorded_birth_details.h"

#include "zodiac/date_texts.h"

namespace zodiquill {

SavedRecordTexts recordTexts(const BirthDetails &details)
{
    const DateTexts date = dateTexts(details.dateOfBirth);
    return {details.name, nameOf(details.sex), date.day, date.month, date.year};
}

namespace {

// The number whose entry in a list of first to last is exactly the text.
std::optional<int> listedNumber(const QString &text, int first, int last)
{
    for (int n = first; n <= last; ++n) {
        if (text == QString::number(n))
            return n;
    }
    return std::nullopt;
}

std::optional<int> listedMonth(const QString &text)
{
    for (std::size_t i = 0; i < monthNames.size(); ++i) {
        if (text == monthNames[i])
            return int(i) + 1;
    }
    return std::nullopt;
}

} // namespace

RecordedBirthDetails readBirthDetails(const SavedRecordTexts &texts)
{
    return {
        texts.name,
        texts.sex == nameOf(Sex::Male) ? Sex::Male : Sex::Female,
        listedNumber(texts.day, 1, 31),
        listedMonth(texts.month),
        listedNumber(texts.year, FirstBirthYear, LastBirthYear),
    };
}

std::optional<BirthDetails> completeBirthDetails(const RecordedBirthDetails &recorded)
{
    if (!recorded.day || !recorded.month || !recorded.year)
        return std::nullopt;
    const QDate date(*recorded.year, *recorded.month, *recorded.day);
    if (!date.isValid())
        return std::nullopt;
    return BirthDetails{recorded.name.trimmed(), recorded.sex, date};
}

} // namespace zodiquill
