#pragma once

#include "famous_person.h"
#include "zodiac/joined_sentences.h"

#include <QCoreApplication>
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

// A record's text as the reader's language shows it. The texts are marked
// with QT_TRANSLATE_NOOP in that context; English has no catalogue and gets
// the record's own words.
inline QString shownText(const char *context, std::string_view text)
{
    if (text.empty())
        return {};
    // The records hold string literals, so text.data() ends with a nul.
    return QCoreApplication::translate(context, text.data());
}

// A paragraph stored in two pieces reads as one, joined as the language joins
// sentences (Chinese sets no blank after its full stop).
inline QString joinedParagraph(const QString &first, const QString &continued)
{
    return joinedSentences({first, continued});
}

// "Name One, Name Two, ..." in the reader's language and its list separator.
inline QString famousPersonNames(std::span<const FamousPerson> persons)
{
    QStringList names;
    names.reserve(qsizetype(persons.size()));
    for (const FamousPerson &person : persons)
        names.append(shownText("FamousPerson", person.name));
    //: Between two names in the list of famous people born under a sign.
    return names.join(QCoreApplication::translate("FamousPerson", ", "));
}

} // namespace zodiquill
