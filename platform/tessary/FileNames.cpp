#include "FileNames.h"

#include <QDir>
#include <QFileInfo>

CString makeValidFilename(const CString& name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(name.length());
    for (const QChar c : name)
        out += (c.category() == QChar::Other_Control || forbidden.contains(c)) ? QLatin1Char('_') : c;
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("._"));
    out = out.trimmed();
    return out.isEmpty() ? CString("_") : CString(out);
}

bool makeFolderExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    QDir().mkpath(path);
    return QFileInfo(path).isDir();
}
