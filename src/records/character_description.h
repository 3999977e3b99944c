#pragma once

#include <QString>

namespace zodiquill {

// The character as a message shows it: a visible one quoted as itself
// ("“ÿ”"), an invisible or formatting one (control, format, line and
// paragraph separators, an unpaired surrogate) in plain words ("an invisible
// right-to-left mark"), never raw.
QString describeCharacter(char32_t c);

} // namespace zodiquill
