#include "SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int openLockFile(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

int lock(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& name, QObject*)
    : m_path(lockPath(name))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_gateFd >= 0)
        ::close(m_gateFd);
}

QString SingleInstanceGuard::lockPath(const QString& name)
{
    // The runtime folder is the user's own; where there is none, the shared
    // temporary folder, told apart by the user id.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("%1_tlvr-%2.lock").arg(name).arg(::getuid()));
}

bool SingleInstanceGuard::openFiles()
{
    if (m_fd < 0)
        m_fd = openLockFile(m_path);
    if (m_gateFd < 0)
        m_gateFd = openLockFile(m_path + QStringLiteral(".gate"));
    return m_fd >= 0 && m_gateFd >= 0;
}

bool SingleInstanceGuard::isAnotherRunning()
{
    const int fd = openLockFile(m_path);
    if (fd < 0)
        return false;
    const bool another = lock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return another;
}

bool SingleInstanceGuard::tryToRun()
{
    if (!openFiles())
        return true;
    // Starting copies pass the gate one at a time, so none sees the lock in
    // the moment another one turns its exclusive lock into a shared one.
    lock(m_gateFd, LOCK_EX);
    const bool alone = lock(m_fd, LOCK_EX | LOCK_NB) == 0;
    lock(m_fd, LOCK_SH);
    lock(m_gateFd, LOCK_UN);
    return alone;
}
