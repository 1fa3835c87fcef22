#include "CSqliteDBManager.h"

#include "EntityEntry.h"
#include "Formats.h"
#include "ListEntityEntriesModel.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kCreateConfig =
    "create table tb_config (id integer primary key autoincrement, name text, value text)";
const char* const kIndexConfig = "create index idx_tb_config_name on tb_config (name)";
const char* const kCreateTaxpayers = "create table tb_taxpayers (id integer primary key autoincrement,"
                                     "                              firstname varchar(80), lastname varchar(120),"
                                     "                              govID varchar(20), enttype integer,"
                                     "                              phone varchar(20), email varchar(80),"
                                     "                              addr1 varchar(120), cityprov varchar(80),"
                                     "                              country varchar(80), postcode varchar(20))";
const char* const kIndexTaxpayers = "create index idx_tb_taxpayer_sin on tb_taxpayers (govID)";
const char* const kCreateOtherForms =
    "create table tb_otherforms (id integer primary key autoincrement, uid integer,"
    "                                 swVersion varchar(10) DEFAULT 2024, idformtype integer,"
    "                                 filepath varchar(256), iStatus integer, Note varchar(256),"
    "                                 AccessTime datetime DEFAULT (datetime('now','localtime')))";
const char* const kIndexOtherForms = "create index idx_tb_otherforms_uid on tb_otherforms (uid)";

// The default connection as it is, never opened on the way.
QSqlDatabase defaultDb()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

// The reason a statement failed, logged once where it failed: the driver's
// text only, never a bound value.
void logFailure(const QSqlQuery& query)
{
    qWarning().noquote() << "SQL statement failed:" << query.lastError().text();
}

// Why SQLite would not use the file, in the driver's own words.
QString sqliteRefusal(const QString& file, const QSqlError& error)
{
    const QString why = !error.databaseText().isEmpty() ? error.databaseText() : error.text();
    return QStringLiteral("SQLite cannot read and write %1: %2.").arg(file, why);
}

// Prepares a statement on the default connection; false, with nothing sent,
// when the connection is not open.
bool prepare(QSqlQuery& query, const char* statement)
{
    if (!defaultDb().isOpen())
        return false;
    if (query.prepare(QString::fromUtf8(statement)))
        return true;
    logFailure(query);
    return false;
}

// Runs a prepared statement, or one given whole (no values in it).
bool run(QSqlQuery& query)
{
    if (query.exec())
        return true;
    logFailure(query);
    return false;
}

bool run(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement))
        return true;
    logFailure(query);
    return false;
}

// LIKE pattern that finds the text anywhere; a "%" or "_" the person typed
// keeps its wildcard meaning, as the filter box always allowed.
QString containsPattern(const QString& text)
{
    return QLatin1Char('%') + text + QLatin1Char('%');
}

// The lowest id in the first column of the rows; 0 when there is none. Taken
// explicitly, so the answer does not hang on the order the query plan gives.
int lowestId(QSqlQuery& query)
{
    int lowest = 0;
    while (query.next()) {
        const int id = query.value(0).toInt();
        if (lowest == 0 || id < lowest)
            lowest = id;
    }
    return lowest;
}

// Creates the file empty and private before SQLite opens it, so it is never
// readable by others, not even for a moment. An existing file is left as it
// is. False, with the reason, when it cannot be made.
bool createPrivateFile(const QString& path, QString* reason)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return true;
        *reason = QStringLiteral("%1 cannot be created: %2.").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    ::close(fd);
    return true;
}

// Links in a row before the name is taken to lead nowhere, as the system's
// own limit for a path.
constexpr int MAX_LINKS = 40;

// Where the database's name leads: a symbolic link there (a database kept on
// another disk or in a synced folder) is followed, link after link, as SQLite
// follows it, to the file it ends at, which may not exist yet. SQLite is
// given that file, so its journal lies beside the data, and a file made
// there is made private like any other. Empty, with the reason, when the
// links never end or one cannot be read.
QString followLinks(const QString& path, QString* reason)
{
    QString current = path;
    for (int i = 0; i <= MAX_LINKS; ++i) {
        if (!isSymbolicLink(current))
            return current;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(QFile::encodeName(current).constData(), target, sizeof target - 1);
        if (length <= 0) {
            *reason = QStringLiteral("The symbolic link %1 cannot be read: %2.")
                          .arg(current, QString::fromLocal8Bit(std::strerror(errno)));
            return QString();
        }
        const QString next = QFile::decodeName(QByteArray(target, int(length)));
        // A relative target counts from the folder that holds the link.
        current = QDir::isAbsolutePath(next) ? next : QFileInfo(current).absoluteDir().filePath(next);
    }
    *reason =
        QStringLiteral("The symbolic links at %1 lead to no file (more than %2 in a row).").arg(path).arg(MAX_LINKS);
    return QString();
}

// Why what stands at the name cannot hold the database; empty when it is a
// regular file or nothing.
QString notAFile(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return QString();
    // A pipe or a device would hold the start up or be written over.
    return S_ISDIR(info.st_mode) ? QStringLiteral("%1 is a folder, not a file.").arg(path)
                                 : QStringLiteral("%1 is not a regular file.").arg(path);
}

// A database file of ours that others could read (a copy from a backup, a
// file made by hand) becomes its owner's alone; another user's file is left.
void makePrivate(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid() &&
        (info.st_mode & 0777) != 0600)
        ::chmod(name.constData(), 0600);
}

// The address columns a taxpayer's insert and update both write.
void bindAddress(QSqlQuery& query, const EntityEntry& entry)
{
    query.bindValue(QStringLiteral(":addr1"), QString(entry.getAddr1()));
    query.bindValue(QStringLiteral(":cityprov"), QString(entry.getCityProv()));
    query.bindValue(QStringLiteral(":country"), QString(entry.getCountry()));
    query.bindValue(QStringLiteral(":postcode"), QString(entry.getPostal()));
}

} // namespace

CSqliteDBManager::CSqliteDBManager() = default;

CSqliteDBManager::~CSqliteDBManager() = default;

int CSqliteDBManager::open(CString& folder)
{
    m_opened = false;
    m_openError.clear();
    try {
        const QString fileName = QStringLiteral("mydata01") + QStringLiteral(".db");
        folder = QDir::toNativeSeparators(folder + QLatin1Char('/') + fileName);

        const QString file = followLinks(folder, &m_openError);
        if (file.isEmpty())
            return DB_FILE_REFUSED;
        m_openError = notAFile(file);
        if (!m_openError.isEmpty())
            return DB_FILE_REFUSED;
        if (!createPrivateFile(file, &m_openError))
            return DB_FILE_REFUSED;
        makePrivate(file);
        if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))) {
            m_db = defaultDb();
            m_db.close();
        } else {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        }
        m_db.setDatabaseName(file);
        // A second copy opening the file at the same moment waits for the
        // first one's transaction instead of failing.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BUSY_TIMEOUT_MS));
        if (!m_db.open()) {
            m_openError = sqliteRefusal(file, m_db.lastError());
            return DB_FILE_REFUSED;
        }
        if (!canReadAndWrite(file)) {
            m_db.close();
            return DB_FILE_REFUSED;
        }
        // Deleted rows (a password moved out of tb_config) are overwritten,
        // not left behind in free pages of the file.
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA secure_delete = ON"));
        if (!createSchema()) {
            m_openError = QStringLiteral("The tables cannot be created in %1.").arg(QString(folder));
            m_db.close();
            return DB_SCHEMA_FAILED;
        }
        m_opened = true;
        return DB_OPENED;
    } catch (...) {
        m_opened = false;
        m_openError = QStringLiteral("The opening of %1 was cut short.").arg(QString(folder));
        return DB_SCHEMA_FAILED;
    }
}

bool CSqliteDBManager::canReadAndWrite(const QString& file)
{
    // SQLite reads the file lazily and takes a read-only file without
    // complaint: a read shows whether it is a database at all, and a write
    // that is rolled back whether changes would reach the disk.
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("select count(*) from sqlite_master"))) {
        m_openError = sqliteRefusal(file, query.lastError());
        return false;
    }
    query.finish();
    if (!run(query, QStringLiteral("begin immediate"))) {
        m_openError = sqliteRefusal(file, query.lastError());
        return false;
    }
    const bool written = run(query, QStringLiteral("create table quillet_write_check (x integer)"));
    if (!written)
        m_openError = sqliteRefusal(file, query.lastError());
    query.exec(QStringLiteral("rollback"));
    return written;
}

bool CSqliteDBManager::createSchema()
{
    struct Table
    {
        const char* name;
        const char* create;
        const char* index;
    };
    static const Table tables[] = {
        {"tb_config", kCreateConfig, kIndexConfig},
        {"tb_taxpayers", kCreateTaxpayers, kIndexTaxpayers},
        {"tb_otherforms", kCreateOtherForms, kIndexOtherForms},
    };
    // Checked and created in one write transaction, so two copies starting
    // on a new file at once never both create (or half-see) the tables.
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("begin immediate")))
        return false;
    for (const Table& table : tables) {
        if (tableExists(table.name))
            continue;
        // A table that cannot be created would swallow every later write.
        if (!run(query, QString::fromUtf8(table.create))) {
            query.exec(QStringLiteral("rollback"));
            return false;
        }
        run(query, QString::fromUtf8(table.index));
        if (table.create == kCreateConfig)
            setConfigInt("dbVer", 1);
    }
    if (run(query, QStringLiteral("commit")))
        return true;
    query.exec(QStringLiteral("rollback"));
    return false;
}

int CSqliteDBManager::close()
{
    if (m_opened && m_db.isOpen())
        m_db.close();
    m_opened = false;
    return 0;
}

bool CSqliteDBManager::tableExists(const char* table)
{
    QSqlDatabase db = defaultDb();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    return query.exec(QStringLiteral("select count(*) from ") + QString::fromUtf8(table));
}

int CSqliteDBManager::purgeRetFiles()
{
    // Only old databases have the table.
    if (!tableExists("tb_retfile"))
        return 0;
    QList<int> gone;
    {
        QSqlQuery query(defaultDb());
        if (!prepare(query, "select id, filepath from tb_retfile") || !run(query))
            return 0;
        while (query.next()) {
            const QFileInfo file(query.value(1).toString());
            if (!file.isFile())
                gone.append(query.value(0).toInt());
        }
        query.finish();
    }
    for (int id : gone) {
        QSqlQuery query(defaultDb());
        if (prepare(query, "delete from tb_retfile where id=:id")) {
            query.bindValue(QStringLiteral(":id"), id);
            run(query);
        }
    }
    return gone.size();
}

int CSqliteDBManager::getConfigValue(const char* name, CString& value, int isPath)
{
    try {
        QSqlQuery query(defaultDb());
        query.setForwardOnly(true);
        if (!prepare(query, "select id, value from tb_config where name=:name order by id desc"))
            return 0;
        query.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
        if (!run(query) || !query.next())
            return 0;
        QString text = query.value(1).toString().trimmed();
        if (isPath == 1)
            text = QDir::toNativeSeparators(text);
        value = text;
        const int id = query.value(0).toInt();
        query.finish();
        return id;
    } catch (...) {
        return QUERY_EXCEPTION;
    }
}

int CSqliteDBManager::setConfigValue(const char* name, const QString& value, int isPath)
{
    try {
        CString scratch;
        const int id = getConfigValue(name, scratch, 0);
        QSqlQuery query(defaultDb());
        if (id > 0) {
            if (!prepare(query, "update tb_config set value=? where id=?"))
                return 0;
            query.addBindValue(value);
            query.addBindValue(id);
            const bool ok = run(query);
            query.finish();
            return ok ? 1 : 0;
        }
        if (!prepare(query, "insert into tb_config (name, value) values (:name,:value)"))
            return 0;
        QString stored = value.trimmed();
        if (isPath == 1)
            stored = QDir::toNativeSeparators(stored);
        query.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
        query.bindValue(QStringLiteral(":value"), stored);
        run(query);
        query.finish();
        return 0;
    } catch (...) {
        return QUERY_EXCEPTION;
    }
}

int CSqliteDBManager::getConfigInt(const char* name, int* out)
{
    CString text;
    const int id = getConfigValue(name, text, 0);
    if (id > 0 && out) {
        // Truncated toward zero, and held to the range of an int.
        const double number = std::trunc(myStringToDouble(text.toUtf8().constData()));
        *out = number >= double(INT_MAX) ? INT_MAX : number <= double(INT_MIN) ? INT_MIN : int(number);
    }
    return id;
}

int CSqliteDBManager::getConfigBool(const char* name, bool* out)
{
    int number = 0;
    const int id = getConfigInt(name, &number);
    if (id > 0 && out)
        *out = number != 0;
    return id;
}

int CSqliteDBManager::setConfigInt(const char* name, int value)
{
    return setConfigValue(name, QString::number(value), 0);
}

int CSqliteDBManager::setConfigBool(const char* name, bool value)
{
    return setConfigValue(name, value ? QStringLiteral("1") : QStringLiteral("0"), 0);
}

int CSqliteDBManager::deleteConfigValue(const char* name)
{
    try {
        QSqlQuery query(defaultDb());
        if (!prepare(query, "delete from tb_config where name=:name"))
            return STATEMENT_FAILED;
        query.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
        if (!run(query))
            return STATEMENT_FAILED;
        return query.numRowsAffected();
    } catch (...) {
        return STATEMENT_FAILED;
    }
}

int CSqliteDBManager::loadEntities(ListEntityEntriesModel* model, const QString& filter)
{
    QList<EntityEntry*> entries;
    try {
        QByteArray statement = "select * from tb_taxpayers";
        if (filter.length() > 0)
            statement += " where firstname LIKE :fn OR lastname LIKE :ln OR govID LIKE :govid";
        statement += " order by id desc";
        QSqlQuery query(defaultDb());
        // Read once, front to back: no copy of every row is kept on the way.
        query.setForwardOnly(true);
        if (!prepare(query, statement.constData())) {
            model->resetEntries({});
            return 0;
        }
        if (filter.length() > 0) {
            const QString pattern = containsPattern(filter);
            query.bindValue(QStringLiteral(":fn"), pattern);
            query.bindValue(QStringLiteral(":ln"), pattern);
            query.bindValue(QStringLiteral(":govid"), pattern);
        }
        if (!run(query)) {
            model->resetEntries({});
            return 0;
        }
        // The columns are found by name once, not for every row; a column an
        // older database lacks reads as empty.
        const QSqlRecord columns = query.record();
        enum { Id, FirstName, LastName, Type, GovId, Addr1, CityProv, Country, Postcode, Email, Phone, ColumnCount };
        const char* const names[ColumnCount] = {"id",       "firstname", "lastname", "enttype", "govID", "addr1",
                                                "cityprov", "country",   "postcode", "email",   "phone"};
        int at[ColumnCount];
        for (int i = 0; i < ColumnCount; ++i)
            at[i] = columns.indexOf(QLatin1String(names[i]));
        auto field = [&query, &at](int column) { return at[column] < 0 ? QVariant() : query.value(at[column]); };
        while (query.next()) {
            auto* entry = new EntityEntry(field(Id).toInt());
            entry->update(field(FirstName).toString(), field(LastName).toString(), field(Type).toInt(),
                          field(GovId).toString(), field(Addr1).toString(), field(CityProv).toString(),
                          field(Country).toString(), field(Postcode).toString(), field(Email).toString(),
                          field(Phone).toString());
            entries.append(entry);
        }
        const int count = entries.size();
        model->resetEntries(std::move(entries));
        return count;
    } catch (...) {
        qDeleteAll(entries);
        model->resetEntries({});
        return QUERY_EXCEPTION;
    }
}

int CSqliteDBManager::insertEntity(EntityEntry* entry)
{
    try {
        QSqlQuery query(defaultDb());
        if (!prepare(query, "insert into tb_taxpayers (firstname, lastname, enttype, govID, email, phone,"
                            "                          addr1, cityprov, country, postcode)"
                            "                        values (:fn, :ln, :enttype, :sin, :email, :phone,"
                            "                                :addr1, :cityprov, :country, :postcode)"))
            return 0;
        query.bindValue(QStringLiteral(":fn"), QString(entry->getFirstName()));
        query.bindValue(QStringLiteral(":ln"), QString(entry->getLastName()));
        query.bindValue(QStringLiteral(":enttype"), entry->getEntityType());
        query.bindValue(QStringLiteral(":sin"), QString(entry->getGovID()));
        query.bindValue(QStringLiteral(":email"), QString(entry->getEmail()));
        query.bindValue(QStringLiteral(":phone"), QString(entry->getPhone()));
        bindAddress(query, *entry);
        if (!run(query))
            return 0;
        const int id = query.lastInsertId().toInt();
        entry->setId(id);
        return id;
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::saveEntity(EntityEntry* entry)
{
    if (entry->getId() < 1)
        return insertEntity(entry);
    try {
        QSqlQuery query(defaultDb());
        if (!prepare(query, "update tb_taxpayers set firstname=:fn, lastname=:ln,"
                            "                            govID=:govid, phone=:phone, email=:email,"
                            "                            addr1=:addr1, cityprov=:cityprov, country=:country,"
                            "                            postcode=:postcode where id=:id"))
            return STATEMENT_FAILED;
        bindAddress(query, *entry);
        query.bindValue(QStringLiteral(":fn"), QString(entry->getFirstName()));
        query.bindValue(QStringLiteral(":ln"), QString(entry->getLastName()));
        query.bindValue(QStringLiteral(":govid"), QString(entry->getGovID()));
        query.bindValue(QStringLiteral(":phone"), QString(entry->getPhone()));
        query.bindValue(QStringLiteral(":email"), QString(entry->getEmail()));
        query.bindValue(QStringLiteral(":id"), entry->getId());
        return run(query) ? entry->getId() : int(STATEMENT_FAILED);
    } catch (...) {
        return STATEMENT_FAILED;
    }
}

int CSqliteDBManager::saveEntities(const QList<EntityEntry*>& entries)
{
    QSqlQuery transaction(defaultDb());
    if (!defaultDb().isOpen() || !run(transaction, QStringLiteral("begin immediate")))
        return 0;
    int stored = 0;
    for (EntityEntry* entry : entries) {
        if (saveEntity(entry) > 0)
            ++stored;
    }
    // A failed commit keeps none of them.
    if (!run(transaction, QStringLiteral("commit"))) {
        transaction.exec(QStringLiteral("rollback"));
        return 0;
    }
    return stored;
}

int CSqliteDBManager::deleteEntity(EntityEntry* entry)
{
    try {
        QSqlQuery query(defaultDb());
        if (!prepare(query, "delete from tb_taxpayers where id=:id"))
            return ENTITY_NOT_DELETED;
        query.bindValue(QStringLiteral(":id"), entry->getId());
        return run(query) ? ENTITY_DELETED : ENTITY_NOT_DELETED;
    } catch (...) {
        return ENTITY_NOT_DELETED;
    }
}

int CSqliteDBManager::findEntityId(const CString& govID, int entityType)
{
    try {
        QSqlQuery query(defaultDb());
        if (!prepare(query, "select id,enttype from tb_taxpayers where govID=:id and enttype=:enttype"))
            return 0;
        query.bindValue(QStringLiteral(":id"), QString(govID));
        query.bindValue(QStringLiteral(":enttype"), entityType);
        if (!run(query))
            return 0;
        return lowestId(query);
    } catch (...) {
        return QUERY_EXCEPTION;
    }
}

int CSqliteDBManager::loadOtherForms(ReturnFileEntriesModel* model, EntityEntry* entity)
{
    try {
        model->clear();
        if (!entity || entity->getId() < 1)
            return 0;
        QSqlQuery query(defaultDb());
        if (!prepare(query, "select id, idformtype, Note, AccessTime, filepath from tb_otherforms"
                            " WHERE uid=:uid"
                            " order by AccessTime desc, id desc"))
            return 0;
        query.bindValue(QStringLiteral(":uid"), entity->getId());
        if (!run(query))
            return 0;
        int count = 0;
        while (query.next()) {
            model->addEntry(new ReturnFileEntry(query.value(0).toInt(), query.value(1).toInt(),
                                                query.value(4).toString(), query.value(2).toString(),
                                                query.value(3).toString()));
            ++count;
        }
        return count;
    } catch (...) {
        return QUERY_EXCEPTION;
    }
}

int CSqliteDBManager::findOtherFormId(int uid, const QString& path)
{
    return lowestOtherFormId("select id from tb_otherforms where uid=:uid and filepath=:path", &uid, path);
}

int CSqliteDBManager::findOtherFormIdOfAnyOwner(const QString& path)
{
    return lowestOtherFormId("select id from tb_otherforms where filepath=:path", nullptr, path);
}

int CSqliteDBManager::lowestOtherFormId(const char* statement, const int* uid, const QString& path)
{
    try {
        QSqlQuery query(defaultDb());
        if (!prepare(query, statement))
            return 0;
        if (uid)
            query.bindValue(QStringLiteral(":uid"), *uid);
        query.bindValue(QStringLiteral(":path"), path);
        if (!run(query))
            return 0;
        return lowestId(query);
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::insertOtherForm(int uid, int formType, const QString& path)
{
    try {
        QSqlQuery query(defaultDb());
        if (!prepare(query, "insert into tb_otherforms (uid, idformtype, swVersion, filepath)"
                            "                        values (:uid, :formtype, '2024' , :path)"))
            return 0;
        query.bindValue(QStringLiteral(":uid"), uid);
        query.bindValue(QStringLiteral(":formtype"), formType);
        query.bindValue(QStringLiteral(":path"), path);
        if (!run(query))
            return 0;
        return query.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::saveOtherForm(int uid, int recordId, int formType, const QString& path)
{
    if (recordId < 1)
        return insertOtherForm(uid, formType, path);
    try {
        QSqlQuery query(defaultDb());
        if (!prepare(query, "update tb_otherforms set uid=:uid, idformtype=:formtype, filepath=:path,"
                            "                            AccessTime=datetime('now','localtime') where id=:id"))
            return 0;
        query.bindValue(QStringLiteral(":uid"), uid);
        query.bindValue(QStringLiteral(":formtype"), formType);
        query.bindValue(QStringLiteral(":path"), path);
        query.bindValue(QStringLiteral(":id"), recordId);
        return run(query) ? recordId : 0;
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::deleteOtherForm(int id)
{
    try {
        QSqlQuery query(defaultDb());
        if (prepare(query, "delete from tb_otherforms where id=:id")) {
            query.bindValue(QStringLiteral(":id"), id);
            run(query);
        }
        return 0;
    } catch (...) {
        return STATEMENT_FAILED;
    }
}
