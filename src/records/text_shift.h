#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zodiquill {

// Saved texts are written in Windows-1252 with every byte raised by this
// shift, so that they are not legible as plain text. Three keeps "ü" (252)
// within one byte, and no character from the blank up becomes CR or LF.
// Files written with one shift can only be read with the same shift.
inline constexpr int TextShift = 3;

// The shifted Windows-1252 bytes of a text (normalised to NFC first). A
// character outside Windows-1252 becomes "?"; one whose shifted code would
// pass 255 is left out. Control characters are shifted like any other, so
// callers that need whole lines refuse them first (firstUnstorableCharacter).
QByteArray encodeToBytes(const QString &text);

// The inverse of encodeToBytes: bytes below TextShift, which it never
// writes, are left out.
QString decodeFromBytes(QByteArrayView bytes);

// The same shift on texts: each character of the result has the shifted
// Windows-1252 code of the character it stands for (U+0000 to U+00FF).
QString encodeText(const QString &text);

// Characters below TextShift or above U+00FF cannot have come from
// encodeText and are left out.
QString decodeText(const QString &text);

// The first character of text (after NFC; an unpaired surrogate as its own
// value) that a saved line cannot hold
// exactly: one outside Windows-1252, one whose shifted code would pass 255
// ("ÿ"), or a control character below the blank (a tab or line break would
// break the line layout). Empty when the whole text can be stored.
std::optional<char32_t> firstUnstorableCharacter(const QString &text);

} // namespace zodiquill
