/*
 * Reads a whole file into a string, decoding its bytes as UTF-8; false when it cannot be opened.
 */
#include "FileText.h"

#include <QFile>

bool loadFileToQString(const QString& path, QString& out, int option)
{
    Q_UNUSED(option);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = QString::fromUtf8(file.readAll());
    return true;
}
