#pragma once

#include <QString>

namespace zodiquill {

// Why the folder may not hold the instance lock and the hand-over socket,
// or an empty text when it may: it must be a folder, not a link to one,
// owned by the user, and no one else may write in it. Anywhere else another
// user could put a lock that keeps the program out, or a socket that
// receives the user's records.
QString whyNotPrivate(const QString &folder);

// The program's own folder, <temporary folder>/zodiquill-<user id>, made
// with mode 0700 where it is missing; the reason it cannot be used in why.
QString ownTemporaryFolder(QString &why);

// Where the lock and the socket live: the runtime folder ($XDG_RUNTIME_DIR)
// when it is private, else the program's own temporary folder. Empty when
// neither will do; note says what was chosen instead of the runtime folder,
// and why.
QString lockFolder(QString &note);

} // namespace zodiquill
