#pragma once

#include "tessary_global.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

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
