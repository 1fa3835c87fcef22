#pragma once

#include "tessary_global.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

class QFile;

// The ways the program writes a file it names. None writes through a
// symbolic link standing where the file goes: such a link is refused with a
// reason that says so, and the file it points at is left as it was.

// The one way a whole file is written: into a temporary file beside it that
// replaces the file only when everything was written (QSaveFile). A failed
// write leaves the file that was there as it was.

// Opens the save file and hands its device to the writer, which returns
// whether it wrote everything; then commits, or cancels. False, with the
// reason (the device's errorString, or that the writer failed) in reason
// when given, unless the file was replaced.
TESSARY_EXPORT bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& writer,
                                   QString* reason = nullptr);

// The same with the bytes to write.
TESSARY_EXPORT bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Opens the file (its name set) for writing in place, as mode says (append,
// truncate), created when missing. Only a regular file is opened: a link, a
// pipe or a device at its name is refused. False, with the reason in reason
// when given, unless the file is open.
TESSARY_EXPORT bool openForWriting(QFile& file, QIODevice::OpenMode mode, QString* reason = nullptr);

// True when a symbolic link, dangling or not, stands at path.
TESSARY_EXPORT bool isSymbolicLink(const QString& path);

// The reason a file is not written through the link at path.
TESSARY_EXPORT QString linkRefusal(const QString& path);
