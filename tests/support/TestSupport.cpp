/*
 * Resolves paths in the source tree named by QUILLET_SOURCE_DIR, including template parts that the
 * net.qrc resource file lists under an alias.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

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

QString templatePartSourcePath(const QString& part)
{
    const QString name = part + QStringLiteral(".xmt");
    QFile qrc(sourcePath(QStringLiteral("resources/net.qrc")));
    if (qrc.open(QIODevice::ReadOnly)) {
        static const QRegularExpression entry(QStringLiteral("<file alias=\"net/([^\"]+)\">net/([^<]+)</file>"));
        auto it = entry.globalMatch(QString::fromUtf8(qrc.readAll()));
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            // Matches on the alias and returns the file the entry names, so part "p" with alias
            // net/p.xmt maps to that entry's own file under resources/net; with no such entry or
            // no qrc file, resources/net/p.xmt is used.
            if (match.captured(1) == name)
                return sourcePath(QStringLiteral("resources/net/") + match.captured(2));
        }
    }
    return sourcePath(QStringLiteral("resources/net/") + name);
}

} // namespace testsupport
