#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// Statements run straight on the program's default database connection, to
// set up and look at what the program stored.
bool sqlExec(const QString& statement);
// Every row of the query, its columns joined by "|" (NULL shows as "<null>").
QStringList sqlRows(const QString& statement);
// The (name, value) rows of tb_config in id order, as "name=value".
QStringList configRows();

// Whole content of a file, empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// The file's permission bits as stat gives them (e.g. 0600).
int fileMode(const QString& path);

} // namespace testsupport
