#include "SingleInstanceGuard.h"

#include <QDir>

SingleInstanceGuard::SingleInstanceGuard(const QString& name, QObject* parent)
    : m_name(name)
    , m_key(name + QStringLiteral("_tlvr"))
    , m_sharedMem(new QSharedMemory(m_key, parent))
    , m_lock(QDir(QDir::tempPath()).filePath(m_key + QStringLiteral(".lock")))
{
    // The lock is never old enough to be taken from a live holder.
    m_lock.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_sharedMem) {
        m_sharedMem->detach();
        delete m_sharedMem;
    }
    // m_lock is released after the segment is gone.
}

bool SingleInstanceGuard::isAnotherRunning()
{
    if (!m_sharedMem)
        return false;
    if (m_sharedMem->attach(QSharedMemory::ReadOnly)) {
        m_sharedMem->detach();
        return true;
    }
    return false;
}

bool SingleInstanceGuard::tryToRun()
{
    if (!m_sharedMem)
        return false;
    if (m_lock.tryLock(0)) {
        // No live copy holds the lock, so a segment that still exists was left
        // by one that died (and may still count that copy's attachment for a
        // moment): take it over as this copy's marker.
        if (m_sharedMem->create(8, QSharedMemory::ReadWrite))
            return true;
        return m_sharedMem->error() == QSharedMemory::AlreadyExists
               && m_sharedMem->attach(QSharedMemory::ReadWrite);
    }
    if (m_lock.error() == QLockFile::LockFailedError)
        return false;
    // Without a usable lock file the segment alone decides.
    if (isAnotherRunning())
        return false;
    return m_sharedMem->create(8, QSharedMemory::ReadWrite);
}
