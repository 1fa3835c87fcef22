#include "SingleInstanceGuard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy holds the gate for a moment only; one that holds it longer (a
// stopped process) is not waited for beyond this.
const int GATE_WAIT_MS = 2000;
const int GATE_POLL_MS = 10;

// The lock file, opened only when it is a regular file of this user: a file
// someone else made (and could hold locked) is not used.
int openLockFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int lock(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Takes the exclusive lock, waiting at most GATE_WAIT_MS; false when it was
// not had in that time.
bool lockWithin(int fd)
{
    QElapsedTimer waited;
    waited.start();
    while (lock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || waited.elapsed() >= GATE_WAIT_MS)
            return false;
        QThread::msleep(GATE_POLL_MS);
    }
    return true;
}

// The user's own folder in the shared temporary folder, made private when
// missing; empty when what stands at its name is not a private folder of
// this user.
QString privateTempFolder(const QString& name)
{
    const QString folder = QDir(QDir::tempPath()).filePath(name);
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
        return QString();
    return folder;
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
    const QString file = QStringLiteral("%1_tlvr-%2.lock").arg(name).arg(::getuid());
    // The runtime folder is the user's own. Where there is none, a private
    // folder of the user's in the shared temporary folder, since any user
    // can make files there; without one, no lock file.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(file);
    const QString folder = privateTempFolder(QStringLiteral("%1_tlvr-%2").arg(name).arg(::getuid()));
    return folder.isEmpty() ? QString() : QDir(folder).filePath(file);
}

bool SingleInstanceGuard::openFiles()
{
    if (m_path.isEmpty())
        return false;
    if (m_fd < 0)
        m_fd = openLockFile(m_path);
    if (m_gateFd < 0)
        m_gateFd = openLockFile(m_path + QStringLiteral(".gate"));
    return m_fd >= 0 && m_gateFd >= 0;
}

bool SingleInstanceGuard::isAnotherRunning()
{
    const int fd = m_path.isEmpty() ? -1 : openLockFile(m_path);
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
    // the moment another one turns its exclusive lock into a shared one. A
    // gate held too long is passed by: the start never hangs on it, at
    // worst two copies starting together both count as alone.
    const bool gated = lockWithin(m_gateFd);
    const bool alone = lock(m_fd, LOCK_EX | LOCK_NB) == 0;
    lock(m_fd, LOCK_SH);
    if (gated)
        lock(m_gateFd, LOCK_UN);
    return alone;
}
