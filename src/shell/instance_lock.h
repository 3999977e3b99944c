#pragma once

#include <QString>

class QLockFile;

namespace zodiquill {

// Whether the process named in a lock file is a running instance of the
// program: alive, of this user, on this host, and running the executable of
// that name. Anything else (a dead or reused process id, another program,
// another host) cannot keep a start out.
bool isRunningInstance(qint64 pid, const QString &hostName, const QString &programName);

// The largest lock file that is read: QLockFile writes a process id, a
// program name, a host name and a machine id.
inline constexpr qint64 LockFileSizeLimit = 4096;

// Whatever is at the lock's path that is not a lock file (a FIFO, a folder,
// a link, a file larger than a lock can be) is never opened: removed where
// it is the user's own, otherwise reported (false, the reason in why).
bool clearNonLock(const QString &path, QString &why);

// Takes the single-instance lock. Only a lock held by a running instance of
// programName refuses (false); a lock that cannot be read (empty or garbled,
// as a crash while writing leaves it), names another host or a process that
// is not a running instance is taken over. A lock that cannot be made at all
// (no writable runtime folder), or that is not the user's, does not keep
// the program from starting.
bool acquireInstanceLock(QLockFile &lock, const QString &programName);

} // namespace zodiquill
