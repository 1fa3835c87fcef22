/*
 * Turns any text into a single file name, and makes a folder path exist by creating its missing
 * ancestors from the top down.
 */
#include "FileNames.h"

#include <QDir>
#include <QFile>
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
    // Repeats until no ".." is left, so " ..a/b.. " ends as "a_b._".
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("._"));
    out = out.trimmed();
    return out.isEmpty() ? CString("_") : CString(out);
}

bool makeFolderExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Every folder made here is its owner's alone; folders that were there
    // keep their modes.
    QStringList missing;
    // Walks up from the cleaned absolute path to the first folder that exists, collecting the
    // missing ones top first.
    for (QString folder = QDir::cleanPath(QDir(path).absolutePath()); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).absolutePath()) {
        missing.prepend(folder);
        // A root that does not exist is its own parent, so the walk stops here.
        if (QFileInfo(folder).absolutePath() == folder)
            break;
    }
    for (const QString& folder : missing) {
        // Permissions are set only on folders this call made.
        if (QDir().mkdir(folder))
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return QFileInfo(path).isDir();
}
