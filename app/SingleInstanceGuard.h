#pragma once

#include <QString>

class QObject;

// Tells whether another copy of the program runs for the same user. Every
// running copy holds a shared lock on one lock file of that user (in the
// user's runtime folder, or else in a private folder of the user's in the
// temporary folder; the user id in its name); a copy that starts asks for the
// lock exclusively first, which it gets only when no copy holds it. The
// system drops a process's locks when it ends, however it ends, so a killed
// copy leaves nothing that counts. A lock file that is not the user's own is
// never used, and the start never waits long on another process.
class SingleInstanceGuard
{
public:
    SingleInstanceGuard(const QString& name, QObject* parent);
    // Lets go of the lock: this copy no longer counts.
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when another copy runs (asked before this copy counts itself).
    bool isAnotherRunning();
    // Counts this copy as running for as long as the guard lives, in every
    // case; true when no other copy was running, false when one was. A lock
    // file that cannot be opened tells nothing: true.
    bool tryToRun();

    // The lock file of the name for this user; empty when there is no
    // folder of the user's own to hold it.
    static QString lockPath(const QString& name);

private:
    bool openFiles();

    QString m_path;
    int m_fd = -1;
    int m_gateFd = -1;
};
