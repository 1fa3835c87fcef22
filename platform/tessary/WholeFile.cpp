/*
 * Writes files by name without writing through a symbolic link at that name. The whole-file
 * writers run a caller's writer into a QSaveFile, look for a link both before the save file opens
 * and after, and commit only when the writer reports success; any failure cancels, so the old file
 * stays. openForWriting opens the name itself with O_NOFOLLOW, checks that the opened descriptor
 * is a regular file, puts it back into blocking mode and hands it to the QFile. Each failure puts
 * a readable reason in reason when one is given.
 */
#include "WholeFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool isSymbolicLink(const QString& path)
{
    struct stat info;
    // lstat looks at the name itself, not at what it points to, so a dangling link still counts; a
    // name that cannot be examined gives false.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

QString linkRefusal(const QString& path)
{
    return QStringLiteral("%1 is a symbolic link; the program does not write through it.").arg(path);
}

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* reason)
{
    // QSaveFile follows a link to its target and replaces that: the link is
    // refused before, and once more after, the save file resolved the name.
    if (isSymbolicLink(path)) {
        if (reason)
            *reason = linkRefusal(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    // A link put at the name between the first check and the open is caught here; cancelWriting
    // drops the temporary file, so the link's target is not replaced.
    if (isSymbolicLink(path)) {
        file.cancelWriting();
        if (reason)
            *reason = linkRefusal(path);
        return false;
    }
    if (!writer(file)) {
        // The device's own error, when it has one, says more than ours.
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QStringLiteral("The file could not be written whole.");
        file.cancelWriting();
        if (reason)
            *reason = why;
        return false;
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    // A short write counts as failure: 5 bytes asked and 3 written gives false, and the save is
    // cancelled.
    return writeWholeFile(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, reason);
}

bool openForWriting(QFile& file, QIODevice::OpenMode mode, QString* reason)
{
    const QString path = file.fileName();
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // Append is tested first, so a mode with both Append and Truncate appends and keeps the
    // contents.
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    else if (mode & QIODevice::Truncate)
        flags |= O_TRUNC;
    // O_NOFOLLOW refuses a link in the name's last place; O_NONBLOCK keeps a
    // pipe planted there from holding the open up.
    int fd;
    // An open broken off by a signal (EINTR) is tried again; any other error ends it.
    do {
        fd = ::open(QFile::encodeName(path).constData(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // ELOOP is what O_NOFOLLOW gives for a link; the lstat check gives the link reason only
        // when a link really stands there.
        if (reason)
            *reason = errno == ELOOP && isSymbolicLink(path)
                          ? linkRefusal(path)
                          : QStringLiteral("%1 cannot be opened: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info;
    // fstat checks the descriptor already open, so the file tested is the one that will be
    // written, whatever the name points to later.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = QStringLiteral("%1 is not a regular file; the program does not write to it.").arg(path);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // O_NONBLOCK was cleared just above, so later writes block as usual. With AutoCloseHandle the
    // QFile closes the descriptor; if the QFile refuses it, it is closed here instead.
    if (!file.open(fd, mode | QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}
