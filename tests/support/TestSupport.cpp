#include "TestSupport.h"

#include <QDir>

namespace testsupport {

QString testHome()
{
    return QDir::homePath();
}

QString sourcePath(const QString& relative)
{
    const QByteArray root = qgetenv("QUILLET_SOURCE_DIR");
    return QDir(QString::fromLocal8Bit(root)).filePath(relative);
}

} // namespace testsupport
