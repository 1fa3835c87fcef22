#pragma once

#include "CString.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class EntityEntry;
class ListEntityEntriesModel;
class ReturnFileEntriesModel;

// The one road to the local SQLite database "mydata01.db": the taxpayers, the
// records of their return files and the named configuration values. The
// connection is the process's default database connection; every statement
// binds its values and commits by itself, but for a bulk store of taxpayers.
class CSqliteDBManager
{
public:
    CSqliteDBManager();
    virtual ~CSqliteDBManager();

    CSqliteDBManager(const CSqliteDBManager&) = delete;
    CSqliteDBManager& operator=(const CSqliteDBManager&) = delete;

    // How long a statement waits for another connection's write lock.
    static constexpr int BUSY_TIMEOUT_MS = 30000;

    // What open returns.
    enum OpenResult {
        DB_OPENED = 0,
        // The tables cannot be created (or an exception ended the opening).
        DB_SCHEMA_FAILED = 99,
        // The file cannot be opened, is not a database or cannot be written.
        DB_FILE_REFUSED = 103,
    };
    // What the look-ups return after an exception; a failed statement gives
    // 0 (nothing found) or STATEMENT_FAILED where a method says so.
    enum QueryResult {
        QUERY_EXCEPTION = -100,
        STATEMENT_FAILED = -1,
    };
    // What deleteEntity returns.
    enum DeleteResult {
        ENTITY_DELETED = 0,
        ENTITY_NOT_DELETED = 1,
    };

    // Opens (or creates, readable and writable by its owner only) the database
    // file in the folder and creates the missing tables; an existing file of
    // this user is made 0600. A symbolic link at the file's name is followed
    // to the file it leads to. The folder string comes back as the file's
    // full path (the name, not a link's target). An OpenResult.
    int open(CString& folder);
    // Why the last open failed, in one or two sentences for the person;
    // empty after a successful open.
    const QString& openError() const { return m_openError; }
    // Closes the connection when it was opened; always 0.
    int close();
    bool isOpened() const { return m_opened; }

    // Whether "select count(*) from <table>" runs.
    bool tableExists(const char* table);
    // Deletes the rows of the legacy table tb_retfile whose file is gone;
    // the number of rows deleted.
    int purgeRetFiles();

    // Named values of tb_config. The newest row of a name is its value.
    // getConfigValue: the row id (> 0), 0 when there is none, QUERY_EXCEPTION; the value is written only when a row is found (trimmed, and
    // with native separators for isPath 1).
    int getConfigValue(const char* name, CString& value, int isPath);
    // Updates the newest row (1 when that ran, else 0) or inserts one (0).
    int setConfigValue(const char* name, const QString& value, int isPath);
    int getConfigInt(const char* name, int* out);
    int getConfigBool(const char* name, bool* out);
    int setConfigInt(const char* name, int value);
    int setConfigBool(const char* name, bool value);
    // Deletes every row of the name; the number of rows deleted, or
    // STATEMENT_FAILED.
    int deleteConfigValue(const char* name);

    // Taxpayers of tb_taxpayers, newest first, put in the model in place of
    // its rows in one step; a non-empty filter keeps those whose first name,
    // last name or government id contains it, "%" and "_" in it matching
    // like LIKE wildcards. The number listed, or QUERY_EXCEPTION.
    int loadEntities(ListEntityEntriesModel* model, const QString& filter);
    // The new row's id (set on the entry), 0 when not inserted.
    int insertEntity(EntityEntry* entry);
    // Inserts an entry without id; else updates its row: the id, or
    // STATEMENT_FAILED.
    int saveEntity(EntityEntry* entry);
    // saveEntity for each entry, all in one write transaction (one sync of
    // the file, not one per taxpayer); the number stored, 0 when the commit
    // fails (none is kept then).
    int saveEntities(const QList<EntityEntry*>& entries);
    // A DeleteResult.
    int deleteEntity(EntityEntry* entry);
    // The lowest id of the matching rows, 0 for none, QUERY_EXCEPTION.
    int findEntityId(const CString& govID, int entityType);

    // Return-file records of tb_otherforms. loadOtherForms: the number
    // listed, or QUERY_EXCEPTION; the others the row's id, 0 when none.
    int loadOtherForms(ReturnFileEntriesModel* model, EntityEntry* entity);
    int findOtherFormId(int uid, const QString& path);
    // The file's record whoever it is kept under.
    int findOtherFormIdOfAnyOwner(const QString& path);
    int insertOtherForm(int uid, int formType, const QString& path);
    int saveOtherForm(int uid, int recordId, int formType, const QString& path);
    // 0, or STATEMENT_FAILED after an exception.
    int deleteOtherForm(int id);

private:
    // The lowest id the statement finds for the path (and the owner, when
    // given); 0 for none.
    int lowestOtherFormId(const char* statement, const int* uid, const QString& path);
    // Checks that the open file is an SQLite database this process can write.
    bool canReadAndWrite(const QString& file);
    bool createSchema();

    QSqlDatabase m_db;
    bool m_opened = false;
    QString m_openError;
};
