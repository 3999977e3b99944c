#pragma once

#include "famous_person.h"

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

namespace zodiquill {

// The records keep plain ASCII text; these turn it into what a reading holds.

inline QString recordText(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A paragraph stored in two pieces reads as one, with one blank between them.
inline QString joinedParagraph(std::string_view first, std::string_view continued)
{
    if (continued.empty())
        return recordText(first);
    return recordText(first) + u' ' + recordText(continued);
}

// "Name One, Name Two, ..."
inline QString famousPersonNames(std::span<const FamousPerson> persons)
{
    QStringList names;
    names.reserve(qsizetype(persons.size()));
    for (const FamousPerson &person : persons)
        names.append(recordText(person.name));
    return names.join(QLatin1StringView(", "));
}

} // namespace zodiquill
