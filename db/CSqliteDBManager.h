#pragma once

#include "CString.h"

#include <QSqlDatabase>
#include <QString>

class EntityEntry;
class ListEntityEntriesModel;
class ReturnFileEntriesModel;

// The one road to the local SQLite database "mydata01.db": the taxpayers, the
// records of their return files and the named configuration values. The
// connection is the process's default database connection; every statement
// binds its values and commits by itself.
class CSqliteDBManager
{
public:
    CSqliteDBManager();
    virtual ~CSqliteDBManager();

    CSqliteDBManager(const CSqliteDBManager&) = delete;
    CSqliteDBManager& operator=(const CSqliteDBManager&) = delete;

    // Opens (or creates, readable and writable by its owner only) the database
    // file in the folder and creates the missing tables. The folder string
    // comes back as the file's full path. 0 when opened; 103 when the file
    // cannot be opened, is not a database or cannot be written; 99 when the
    // tables cannot be created.
    int open(CString& folder);
    // Closes the connection when it was opened; always 0.
    int close();
    bool isOpened() const { return m_opened; }

    // Whether "select count(*) from <table>" runs.
    bool tableExists(const char* table);
    // Deletes the rows of the legacy table tb_retfile whose file is gone;
    // the number of rows deleted.
    int purgeRetFiles();

    // Named values of tb_config. The newest row of a name is its value.
    // getConfigValue: the row id (> 0), 0 when there is none, -100 after an
    // exception; the value is written only when a row is found (trimmed, and
    // with native separators for isPath 1).
    int getConfigValue(const char* name, CString& value, int isPath);
    // Updates the newest row (1 when that ran, else 0) or inserts one (0).
    int setConfigValue(const char* name, const QString& value, int isPath);
    int getConfigInt(const char* name, int* out);
    int getConfigBool(const char* name, bool* out);
    int setConfigInt(const char* name, int value);
    int setConfigBool(const char* name, bool value);
    // Deletes every row of the name; the number of rows deleted, -1 on failure.
    int deleteConfigValue(const char* name);

    // Taxpayers of tb_taxpayers, newest first; a non-empty filter keeps those
    // whose first name, last name or government id contains it, "%" and "_"
    // in it matching like LIKE wildcards.
    int loadEntities(ListEntityEntriesModel* model, const QString& filter);
    int insertEntity(EntityEntry* entry);
    int saveEntity(EntityEntry* entry);
    int deleteEntity(EntityEntry* entry);
    int findEntityId(const CString& govID, int entityType);

    // Return-file records of tb_otherforms.
    int loadOtherForms(ReturnFileEntriesModel* model, EntityEntry* entity);
    int findOtherFormId(int uid, const QString& path);
    int insertOtherForm(int uid, int formType, const QString& path);
    int saveOtherForm(int uid, int recordId, int formType, const QString& path);
    int deleteOtherForm(int id);

private:
    // Checks that the open file is an SQLite database this process can write.
    bool canReadAndWrite();
    bool createSchema();

    QSqlDatabase m_db;
    bool m_opened = false;
};
