#pragma once

#include <QString>
#include <QStringList>

namespace zodiquill {

// Translated sentences as one text: a blank between two, except after a
// sentence that ends in Chinese or Japanese, whose full stop is already as
// wide as a character and which sets no blank between sentences. Empty
// sentences are left out.
QString joinedSentences(const QStringList &sentences);

} // namespace zodiquill
