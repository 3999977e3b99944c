#pragma once

#include <QString>

class QLockFile;

namespace zodiquill {

// Whether the process named in a lock file is a running instance of the
// program: alive, of this user, on this host, and running the executable of
// that name. Anything else (a dead or reused process id, another program,
// another host) cannot keep a start out.
bool isRunningInstance(qint64 pid, const QString &hostName, const QString &programName);

// Takes the single-instance lock. Only a lock held by a running instance of
// programName refuses (false); a lock that cannot be read (empty or garbled,
// as a crash while writing leaves it), names another host or a process that
// is not a running instance is taken over. A lock that cannot be made at all
// (no writable runtime folder) does not keep the program from starting.
bool acquireInstanceLock(QLockFile &lock, const QString &programName);

} // namespace zodiquill
