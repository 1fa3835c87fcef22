#pragma once

#include <QLockFile>
#include <QPointer>
#include <QSharedMemory>
#include <QString>

class QObject;

// Tells whether another copy of the program is running. The running copy
// holds a small shared-memory segment named after the program; the segment is
// only a presence marker, its content is never used.
//
// On Linux a segment outlives a process that is killed, so the holder also
// keeps a lock file beside Qt's own key files, which the system releases when
// the process dies. Whoever gets that lock knows that no live copy holds the
// segment and drops a segment left behind before creating its own.
class SingleInstanceGuard
{
public:
    SingleInstanceGuard(const QString& name, QObject* parent);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when another process holds the segment.
    bool isAnotherRunning();
    // True when this process now holds the segment; false when another one
    // holds it or it cannot be created.
    bool tryToRun();

private:
    QString m_name;
    QString m_key;
    QPointer<QSharedMemory> m_sharedMem;
    QLockFile m_lock;
};
