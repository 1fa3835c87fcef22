/*
 * Runs SQL on the default Qt database connection and turns query results into plain strings that a
 * test can compare, and reads a file's bytes and permission bits. Every query uses a fresh
 * QSqlQuery, so calls share no state.
 */
#include "DatabaseCheck.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <sys/stat.h>

namespace testsupport {

bool sqlExec(const QString& statement)
{
    QSqlQuery query;
    return query.exec(statement);
}

QStringList sqlRows(const QString& statement)
{
    QStringList rows;
    QSqlQuery query;
    if (!query.exec(statement))
        return {QStringLiteral("<failed>")};
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList configRows()
{
    QStringList rows = sqlRows(QStringLiteral("select name, value from tb_config order by id"));
    for (QString& row : rows)
        row.replace(row.indexOf(QLatin1Char('|')), 1, QLatin1Char('='));
    return rows;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int fileMode(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The mask keeps the permission bits together with the setuid, setgid and sticky bits and
    // drops the file type; -1 means stat failed.
    return int(info.st_mode & 07777);
}

} // namespace testsupport
