#pragma once

#include <QString>

namespace zodiquill {

// Why the file at `path` cannot be read as a saved record, in words for the
// user ("there is no such file", "it is a folder", "it is empty", or the
// system's reason why it cannot be opened); an empty text when it can be.
QString whyRecordUnreadable(const QString &path);

} // namespace zodiquill
