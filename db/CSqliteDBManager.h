#pragma once

#include "CString.h"

#include <QSqlDatabase>

// The one road to the local SQLite database "mydata01.db". The connection is
// the process's default database connection.
class CSqliteDBManager
{
public:
    CSqliteDBManager();
    virtual ~CSqliteDBManager();

    CSqliteDBManager(const CSqliteDBManager&) = delete;
    CSqliteDBManager& operator=(const CSqliteDBManager&) = delete;

    // Opens (or creates) the database file in the folder. The folder string
    // comes back as the file's full path. 0 when opened, 103 when the file
    // cannot be opened as a database.
    int open(CString& folder);
    // Closes the connection when it was opened; always 0.
    int close();

    bool isOpened() const { return m_opened; }

private:
    QSqlDatabase m_db;
    bool m_opened = false;
};
