// The local database on real SQLite files in a temporary folder: schema,
// opening, the legacy clean-up, the value store, taxpayers and return files.

#include "CSqliteDBManager.h"
#include "DatabaseCheck.h"
#include "EntityEntry.h"
#include "GlobalTables.h"
#include "ListEntityEntriesModel.h"
#include "ReturnFileEntriesModel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <memory>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// The schema objects as sqlite_master keeps them: SQLite puts the leading
// "create table" / "create index" in capitals and keeps the rest as written.
const QStringList kSchema = {
    QStringLiteral("table|tb_config|CREATE TABLE tb_config (id integer primary key autoincrement, name text, "
                   "value text)"),
    QStringLiteral("index|idx_tb_config_name|CREATE INDEX idx_tb_config_name on tb_config (name)"),
    QStringLiteral("table|tb_taxpayers|CREATE TABLE tb_taxpayers (id integer primary key autoincrement,"
                   "                              firstname varchar(80), lastname varchar(120),"
                   "                              govID varchar(20), enttype integer,"
                   "                              phone varchar(20), email varchar(80),"
                   "                              addr1 varchar(120), cityprov varchar(80),"
                   "                              country varchar(80), postcode varchar(20))"),
    QStringLiteral("index|idx_tb_taxpayer_sin|CREATE INDEX idx_tb_taxpayer_sin on tb_taxpayers (govID)"),
    QStringLiteral("table|tb_otherforms|CREATE TABLE tb_otherforms (id integer primary key autoincrement, "
                   "uid integer,"
                   "                                 swVersion varchar(10) DEFAULT 2024, idformtype integer,"
                   "                                 filepath varchar(256), iStatus integer, Note varchar(256),"
                   "                                 AccessTime datetime DEFAULT (datetime('now','localtime')))"),
    QStringLiteral("index|idx_tb_otherforms_uid|CREATE INDEX idx_tb_otherforms_uid on tb_otherforms (uid)"),
};

// Lists the database's own tables and indexes in the order they were made, leaving out SQLite's
// internal objects whose names start with sqlite (such as sqlite_sequence, which autoincrement
// tables bring), so the result can be compared with kSchema entry by entry.
QStringList schema()
{
    return sqlRows(QStringLiteral("select type, name, sql from sqlite_master where name not like 'sqlite%' "
                                  "order by rowid"));
}

using Entry = std::unique_ptr<EntityEntry>;

EntityEntry* person(const QString& first, const QString& last, const QString& govID, int type = 1)
{
    auto* e = new EntityEntry(0);
    e->update(first, last, type, govID, QStringLiteral("1 Main St"), QStringLiteral("Ottawa ON"),
              QStringLiteral("Canada"), QStringLiteral("K1A0B1"), last.toLower() + QStringLiteral("@example.ca"),
              QStringLiteral("613-555-0100"));
    return e;
}

// Filled by recordWarnings only while that handler is installed. It is a global because a Qt
// message handler is a plain function with nowhere else to keep its results.
QStringList s_warnings;

// Keeps warnings and drops every other message type without passing it on, so only warnings are
// counted.
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        s_warnings << message;
}

// Names in the model's row order, so a test can check the order loadEntities gives as well as the
// set.
QStringList names(const ListEntityEntriesModel& model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.getEntry(row)->getName();
    return list;
}

// Record ids in the model's row order, used to check which return file records come first.
QList<int> ids(const ReturnFileEntriesModel& model)
{
    QList<int> list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.getEntry(model.index(row, 0))->id;
    return list;
}

} // namespace

// Each test starts on a newly created database in its own temporary folder (init). Both are
// deleted after the test (cleanup), so no test sees another test's rows or files.
class TestCSqliteDBManager : public QObject
{
    Q_OBJECT

private:
    // Owned here and replaced for each test. The manager is always deleted before the folder that
    // holds its file.
    QTemporaryDir* m_dir = nullptr;
    CSqliteDBManager* m_db = nullptr;

    QString folder() const { return m_dir->path(); }
    // The fixed file name open() uses inside the folder it is given; open rewrites its argument to
    // this path.
    QString dbFile() const { return folder() + QStringLiteral("/mydata01.db"); }

    // A fresh database in a fresh folder.
    void openFresh()
    {
        // Deleting null is harmless, which covers the first test and any test after cleanup.
        delete m_db;
        delete m_dir;
        m_dir = new QTemporaryDir;
        m_db = new CSqliteDBManager;
        CString path = folder();
        // open takes the folder by reference and rewrites it to the database file's full path; 0
        // is success.
        QCOMPARE(m_db->open(path), 0);
    }

    // Closes and opens the same folder again and returns open's result. The rewritten path is
    // dropped.
    int reopen()
    {
        m_db->close();
        CString path = folder();
        return m_db->open(path);
    }

private slots:
    void init() { openFresh(); }

    void cleanup()
    {
        delete m_db;
        m_db = nullptr;
        delete m_dir;
        m_dir = nullptr;
    }

    // The results keep the numbers callers and logs have always seen.
    void resultNumbers()
    {
        QCOMPARE(0, 0);
        // These exact values are compared by callers and shown in logs.
        QCOMPARE(int(CSqliteDBManager::DB_SCHEMA_FAILED), 99);
        QCOMPARE(int(CSqliteDBManager::DB_FILE_REFUSED), 103);
        QCOMPARE(int(CSqliteDBManager::QUERY_EXCEPTION), -100);
        QCOMPARE(int(CSqliteDBManager::STATEMENT_FAILED), -1);
        QCOMPARE(int(CSqliteDBManager::ENTITY_DELETED), 0);
        QCOMPARE(int(CSqliteDBManager::ENTITY_NOT_DELETED), 1);
    }

    // A statement that fails says why in one warning, the driver's text
    // without the values it was given.
    void aFailedStatementIsLoggedOnce()
    {
        // A value that must not show up in the warning later, stored before the table is dropped.
        QVERIFY(m_db->setConfigValue("Secretish", QStringLiteral("hunter2"), 0) == 0);
        // Drops the taxpayer table on the default connection without going through the manager, so
        // the next insert fails inside the driver.
        QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("drop table tb_taxpayers"));
        s_warnings.clear();
        // The previous handler is restored before any check, so a failing QCOMPARE, which returns
        // at once, cannot leave recordWarnings installed.
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        // The last name carries the same text, so the warning is checked to leave out the bound
        // values.
        std::unique_ptr<EntityEntry> entry(person(QStringLiteral("Ann"), QStringLiteral("hunter2"), "046454286"));
        const int id = m_db->insertEntity(entry.get());
        qInstallMessageHandler(previous);
        // An id of 0 means the insert failed.
        QCOMPARE(id, 0);
        QCOMPARE(s_warnings.size(), 1);
        QVERIFY2(s_warnings.first().contains(QLatin1String("tb_taxpayers")), qPrintable(s_warnings.first()));
        QVERIFY(!s_warnings.first().contains(QLatin1String("hunter2")));

        // An old database's missing table is no failure.
        s_warnings.clear();
        qInstallMessageHandler(recordWarnings);
        // The new schema has no tb_retfile, so this is the missing-table case.
        const int purged = m_db->purgeRetFiles();
        qInstallMessageHandler(previous);
        QCOMPARE(purged, 0);
        QVERIFY(s_warnings.isEmpty());
    }

    // Copies of the program starting on a new database at the same moment:
    // each opens it, and the schema is made once.
    void processesOpenAFreshDatabaseAtOnce()
    {
        // Thirty rounds, each in a new empty folder, make it more likely that two copies race on
        // creating the schema.
        for (int round = 0; round < 30; ++round) {
            QTemporaryDir dir;
            const QString go = dir.filePath("go");
            std::vector<std::unique_ptr<QProcess>> copies;
            // Four helper processes start and spin until the "go" file appears.
            for (int k = 0; k < 4; ++k) {
                copies.emplace_back(new QProcess);
                copies.back()->setProcessChannelMode(QProcess::ForwardedChannels);
                copies.back()->start(QStringLiteral(QUILLET_DBOPEN_HELPER), {dir.path(), go});
                QVERIFY(copies.back()->waitForStarted(10000));
            }
            // Gives every copy time to reach its spin loop, so creating the file releases them all
            // together.
            QThread::msleep(50);
            // Opening for writing creates the empty "go" file. The temporary QFile closes it at
            // the end of the statement.
            QFile(go).open(QIODevice::WriteOnly);
            for (const auto& p : copies) {
                QVERIFY(p->waitForFinished(60000));
                QCOMPARE(p->exitStatus(), QProcess::NormalExit);
                // Every copy must report that it opened the database, including copies that found
                // the schema half made by another copy.
                QCOMPARE(p->exitCode(), int(CSqliteDBManager::DB_OPENED));
            }
            m_db->close();
            CString path = dir.path();
            QCOMPARE(m_db->open(path), 0);
            QCOMPARE(schema(), kSchema);
            // A single dbVer row shows the schema was set up once. A second set-up would have
            // added another row.
            QCOMPARE(sqlRows(QStringLiteral("select name, value from tb_config")),
                     QStringList{QStringLiteral("dbVer|1")});
            m_db->close();
        }
    }

    // A database file that others can read (a copy from a backup, an empty
    // file) becomes its owner's alone when it is opened.
    void existingDatabaseFileBecomesPrivate()
    {
        m_db->close();
        // The second content is a full database read before the loop deletes the file, taken while
        // the database is closed. So the loop tries an empty file and then a real database copied
        // in with loose permissions.
        for (const QByteArray& content : {QByteArray(), fileBytes(dbFile())}) {
            QVERIFY(QFile::remove(dbFile()));
            QFile file(dbFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            // Group and others can read the file, as a copy from a backup might allow.
            QVERIFY(::chmod(QFile::encodeName(dbFile()).constData(), 0644) == 0);
            QCOMPARE(reopen(), 0);
            struct stat info;
            QCOMPARE(::stat(QFile::encodeName(dbFile()).constData(), &info), 0);
            // Only the owner's read and write bits remain: 0644 became 0600.
            QCOMPARE(int(info.st_mode & 0777), 0600);
            // The empty file gets the full schema; the copied database keeps the one it had.
            QCOMPARE(schema(), kSchema);
            m_db->close();
        }
    }

    void newDatabaseGetsTheSchemaOnceAndStaysPrivate()
    {
        m_db->close();
        QVERIFY(QFile::remove(dbFile()));
        // With the umask cleared, a new file would be readable by all unless open sets its mode
        // itself, so 0600 below shows that open does it.
        const mode_t oldMask = umask(0);
        CString path = folder();
        const int result = m_db->open(path);
        umask(oldMask);
        QCOMPARE(result, 0);
        QVERIFY(m_db->isOpened());
        // open rewrote the folder path to the file it made.
        QCOMPARE(QString(path), dbFile());
        QCOMPARE(fileMode(dbFile()), 0600);

        QCOMPARE(schema(), kSchema);
        QCOMPARE(configRows(), QStringList{QStringLiteral("dbVer=1")});

        // Opening again creates nothing and adds no row.
        QCOMPARE(reopen(), 0);
        QCOMPARE(schema(), kSchema);
        QCOMPARE(configRows(), QStringList{QStringLiteral("dbVer=1")});
    }

    void olderDatabaseGetsOnlyTheMissingTable()
    {
        // An older database: one table is missing, and an existing table has lost its index.
        QVERIFY(sqlExec(QStringLiteral("drop table tb_otherforms")));
        QVERIFY(sqlExec(QStringLiteral("drop index idx_tb_taxpayer_sin")));
        QCOMPARE(reopen(), 0);
        QStringList expected = kSchema;
        // kSchema's fourth entry is idx_tb_taxpayer_sin. The dropped table comes back with its own
        // index, but the existing taxpayer table does not get its index back.
        expected.removeAt(3); // an existing table is left as it is: no index is added to it
        QCOMPARE(schema(), expected);
        QCOMPARE(configRows(), QStringList{QStringLiteral("dbVer=1")});
    }

    void reopenKeepsData()
    {
        Entry e(person(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("046454286")));
        // saveEntity gives a new row's id, which is positive.
        const int id = m_db->saveEntity(e.get());
        QVERIFY(id > 0);
        QVERIFY(m_db->insertOtherForm(id, FORM_T106_SUMMARY, QStringLiteral("/r/a.qlt")) > 0);
        m_db->setConfigValue("FontSize", QStringLiteral("11"), 0);
        QCOMPARE(reopen(), 0);

        ListEntityEntriesModel people;
        // An empty filter lists every taxpayer, and the result is the number loaded.
        QCOMPARE(m_db->loadEntities(&people, QString()), 1);
        QCOMPARE(people.getEntry(0)->getGovID(), CString("046454286"));
        ReturnFileEntriesModel files;
        QCOMPARE(m_db->loadOtherForms(&files, e.get()), 1);
        CString font;
        QVERIFY(m_db->getConfigValue("FontSize", font, 0) > 0);
        QCOMPARE(font, CString("11"));
    }

    // What must not open: the file stays as it was, nothing is opened, and
    // the reason names what is wrong (%1 the database's name, %2 where a
    // link at that name points).
    void fileThatCannotBeUsedDoesNotOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // Each row gives how the database name is spoiled and the reason expected. Every case must
        // be refused with 103 and leave what it found as it was.
        QTest::newRow("not a database") << "garbage"
                                        << "SQLite cannot read and write %1: file is not a database.";
        QTest::newRow("a folder") << "folder"
                                  << "%1 is a folder, not a file.";
        QTest::newRow("database marked read-only")
            << "write version"
            << "SQLite cannot read and write %1: attempt to write a readonly database.";
        QTest::newRow("file without write permission")
            << "read-only file"
            << "SQLite cannot read and write %1: attempt to write a readonly database.";
        QTest::newRow("folder without write permission")
            << "read-only folder"
            << "SQLite cannot read and write %1: attempt to write a readonly database.";
        QTest::newRow("folder missing") << "no folder"
                                        << "%1 cannot be created: No such file or directory.";
        QTest::newRow("a link to a folder") << "link to folder"
                                            << "%2 is a folder, not a file.";
        QTest::newRow("a link to a pipe") << "link to pipe"
                                          << "%2 is not a regular file.";
        QTest::newRow("a link to a file that is not a database")
            << "link to garbage"
            << "SQLite cannot read and write %2: file is not a database.";
        QTest::newRow("a link into a missing folder") << "link to nowhere"
                                                      << "%2 cannot be created: No such file or directory.";
        QTest::newRow("two links pointing at each other")
            << "link circle"
            << "The symbolic links at %1 lead to no file (more than 40 in a row).";
    }

    void fileThatCannotBeUsedDoesNotOpen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        m_db->close();
        QString openIn = folder();
        QString target;
        // The link cases remove the real database and put a link at its name pointing to a target
        // in "elsewhere". The target's kind is chosen by the branches below.
        if (kind.startsWith(QLatin1String("link "))) {
            QVERIFY(QFile::remove(dbFile()));
            target = folder() + QStringLiteral("/elsewhere/target");
            QVERIFY(QDir().mkpath(folder() + QStringLiteral("/elsewhere")));
            if (kind == QLatin1String("link to folder")) {
                QVERIFY(QDir().mkpath(target));
            } else if (kind == QLatin1String("link to pipe")) {
                QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            } else if (kind == QLatin1String("link to garbage")) {
                QFile f(target);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(4096, 'x'));
            } else if (kind == QLatin1String("link to nowhere")) {
                // The target's folder is never made, so open would have to create a file in a
                // folder that does not exist.
                target = folder() + QStringLiteral("/missing/mydata01.db");
            } else {
                target = folder() + QStringLiteral("/other.db");
                QVERIFY(QFile::link(dbFile(), target));
            }
            QVERIFY(QFile::link(target, dbFile()));
        } else if (kind == QLatin1String("garbage")) {
            QFile f(dbFile());
            // 4096 bytes of 'x' replace the database, so the file has no SQLite header.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QFile::remove(dbFile()));
            QVERIFY(QDir().mkpath(dbFile()));
        } else if (kind == QLatin1String("write version")) {
            // A file format write version above 2 tells SQLite to open the
            // file read-only; that stops root too.
            QFile f(dbFile());
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Byte 18 of the SQLite header is the write version. The read version at byte 19 is
            // left alone, so the file can still be read but not written.
            QVERIFY(f.seek(18));
            f.putChar(3);
        } else if (kind == QLatin1String("read-only file") || kind == QLatin1String("read-only folder")) {
            if (geteuid() == 0)
                QSKIP("root writes through permissions");
            const QString readOnly = kind == QLatin1String("read-only file") ? dbFile() : folder();
            // Only read and search remain for the owner, so the file or folder cannot be written.
            // Search on a plain file changes nothing.
            QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            openIn = folder() + QStringLiteral("/missing");
        }
        // A pipe is never read: that would wait for a writer.
        const bool readable = QFileInfo(dbFile()).isFile();
        // Taken before open, so the bytes can be compared afterwards to show the refused file was
        // not touched.
        const QByteArray before = readable ? fileBytes(dbFile()) : QByteArray();

        CString path = openIn;
        const int result = m_db->open(path);
        // Write permission comes back before any check, so QTemporaryDir can still delete the
        // folder when a check fails.
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(dbFile(), QFile::ReadOwner | QFile::WriteOwner);
        // 103 is DB_FILE_REFUSED, as resultNumbers fixes.
        QCOMPARE(result, 103);
        QVERIFY(!m_db->isOpened());
        const QString name = openIn + QStringLiteral("/mydata01.db");
        // Even on refusal, path holds the file name that was tried.
        QCOMPARE(QString(path), name);
        // For "link to folder" the text becomes "<folder>/elsewhere/target is a folder, not a
        // file.": %2 names where the link points, not the link itself.
        QCOMPARE(m_db->openError(), QString(expected).replace("%1", name).replace("%2", target));
        if (readable)
            QCOMPARE(fileBytes(dbFile()), before);
        // The link is still there and still points where it did; open did not replace it.
        if (!target.isEmpty())
            QCOMPARE(QFileInfo(dbFile()).symLinkTarget(), target);
        QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/missing")));
        // Nothing reaches a database that did not open.
        QCOMPARE(m_db->setConfigValue("FontSize", QStringLiteral("9"), 0), 0);
        CString value;
        QCOMPARE(m_db->getConfigValue("FontSize", value, 0), 0);
    }

    // A database kept elsewhere (another disk, a synced folder) through a
    // symbolic link at its name opens as SQLite opens it: the data is read and
    // written where the link leads, the link stays, and a file made there is
    // private.
    void databaseThroughALinkOpens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to a database elsewhere") << "absolute";
        QTest::newRow("a relative link") << "relative";
        QTest::newRow("a link to a link to the database") << "chain";
        QTest::newRow("a link to a file not made yet") << "new";
    }

    void databaseThroughALinkOpens()
    {
        QFETCH(QString, kind);
        // In the "new" case no database exists anywhere, and open must create it at the end of the
        // link.
        const bool fresh = kind == QLatin1String("new");
        Entry ann(person(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("046454286")));
        // Ann is saved before the file is moved, so a moved database starts with one taxpayer.
        QVERIFY(m_db->saveEntity(ann.get()) > 0);
        m_db->close();

        const QString elsewhere = folder() + QStringLiteral("/synced");
        QVERIFY(QDir().mkpath(elsewhere));
        const QString data = elsewhere + QStringLiteral("/quillet.db");
        if (fresh)
            QVERIFY(QFile::remove(dbFile()));
        else
            QVERIFY(QFile::rename(dbFile(), data));
        QString linkTarget = data;
        if (kind == QLatin1String("relative")) {
            // A relative link is resolved from the link's own folder, so this reaches
            // folder()/synced/quillet.db.
            linkTarget = QStringLiteral("synced/quillet.db");
        } else if (kind == QLatin1String("chain")) {
            // The database name points at current.db, which in turn points at quillet.db: two
            // links to follow.
            linkTarget = elsewhere + QStringLiteral("/current.db");
            QVERIFY(QFile::link(data, linkTarget));
        }
        // symlink stores the target text exactly as given, so the relative case stays relative.
        QCOMPARE(::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(dbFile()).constData()), 0);

        const mode_t oldMask = umask(0);
        CString path = folder();
        const int result = m_db->open(path);
        umask(oldMask);
        QCOMPARE(result, 0);
        QVERIFY(m_db->isOpened());
        QVERIFY(m_db->openError().isEmpty());
        QCOMPARE(QString(path), dbFile());
        QCOMPARE(schema(), kSchema);
        ListEntityEntriesModel people;
        // In the "new" case no taxpayers exist yet; otherwise Ann from the moved file.
        QCOMPARE(m_db->loadEntities(&people, QString()), fresh ? 0 : 1);
        Entry bob(person(QStringLiteral("Bob"), QStringLiteral("Ray"), QStringLiteral("130692544")));
        QVERIFY(m_db->saveEntity(bob.get()) > 0);
        m_db->close();

        QVERIFY(QFileInfo(dbFile()).isSymLink());
        // The mode checked is the data file's at the end of the link, not the link's.
        QCOMPARE(fileMode(data), 0600);
        // What was written is in the file the link leads to.
        CSqliteDBManager direct;
        CString dataFolder = elsewhere;
        // open takes a folder and always uses the same file name, so the data file is renamed to
        // that name to be opened directly, without the link.
        QVERIFY(QFile::rename(data, elsewhere + QStringLiteral("/mydata01.db")));
        QCOMPARE(direct.open(dataFolder), 0);
        // Only Bob when the file was new; Ann and Bob otherwise. loadEntities replaces what the
        // model held before.
        QCOMPARE(direct.loadEntities(&people, QString()), fresh ? 1 : 2);
        // Bob comes first because he is the newest.
        QCOMPARE(people.getEntry(0)->getGovID(), CString("130692544"));
        direct.close();
    }

    void closeIsHarmlessWhenNotOpen()
    {
        CSqliteDBManager never;
        // Closing a manager that never opened returns 0, and closing twice does too.
        QCOMPARE(never.close(), 0);
        QCOMPARE(m_db->close(), 0);
        QCOMPARE(m_db->close(), 0);
        QVERIFY(!m_db->isOpened());
    }

    void legacyReturnFileRowsOfGoneFilesArePurged()
    {
        QCOMPARE(m_db->purgeRetFiles(), 0); // no tb_retfile: nothing, and nothing created
        QVERIFY(!m_db->tableExists("tb_retfile"));

        const QString kept = folder() + QStringLiteral("/kept.qlt");
        QFile f(kept);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(QDir().mkpath(folder() + QStringLiteral("/a folder")));
        QVERIFY(sqlExec(QStringLiteral("create table tb_retfile (id integer primary key, filepath text, other text)")));
        QSqlQuery insert;
        QVERIFY(insert.prepare(QStringLiteral("insert into tb_retfile (id, filepath) values (?, ?)")));
        // The four rows are: a missing file, a file that exists, a folder, and a relative name
        // with an apostrophe in it.
        const QStringList paths = {folder() + QStringLiteral("/gone.qlt"), kept, folder() + QStringLiteral("/a folder"),
                                   QStringLiteral("it's gone.qlt")};
        for (int i = 0; i < paths.size(); ++i) {
            insert.addBindValue(i + 1);
            insert.addBindValue(paths[i]);
            QVERIFY(insert.exec());
        }
        // Only the row whose path is an existing file stays. The folder counts as gone, and the
        // apostrophe does not break the delete.
        QCOMPARE(m_db->purgeRetFiles(), 3);
        QCOMPARE(sqlRows(QStringLiteral("select id from tb_retfile")), QStringList{QStringLiteral("2")});
    }

    void newestRowOfANameIsItsValue()
    {
        // Two rows share a name. Id 7 is the newer one, and its value has spaces around it.
        QVERIFY(sqlExec(QStringLiteral("insert into tb_config (id, name, value) values (4, 'FontSize', '9')")));
        QVERIFY(sqlExec(QStringLiteral("insert into tb_config (id, name, value) values (7, 'FontSize', ' 11 ')")));
        CString value;
        // The read returns the newest row's id, with its value trimmed: " 11 " becomes "11".
        QCOMPARE(m_db->getConfigValue("FontSize", value, 0), 7);
        QCOMPARE(value, CString("11"));
        int number = 0;
        QCOMPARE(m_db->getConfigInt("FontSize", &number), 7);
        QCOMPARE(number, 11);

        // The write updates only the newest row and returns 1. It stores the value as given,
        // spaces included, and leaves id 4 alone.
        QCOMPARE(m_db->setConfigValue("FontSize", QStringLiteral(" 12 "), 0), 1);
        QCOMPARE(sqlRows(QStringLiteral("select id, value from tb_config where name='FontSize' order by id")),
                 (QStringList{QStringLiteral("4|9"), QStringLiteral("7| 12 ")}));
    }

    void firstWriteInsertsTrimmedLaterWritesUpdateAsGiven()
    {
        // The first write of a name inserts and returns 0; the second updates the row and returns
        // 1.
        QCOMPARE(m_db->setConfigValue("RetPath", QStringLiteral("  /tax/returns  "), 1), 0);
        QCOMPARE(m_db->setConfigValue("RetPath", QStringLiteral("  /tax/returns  "), 1), 1);
        QCOMPARE(sqlRows(QStringLiteral("select value from tb_config where name='RetPath'")),
                 QStringList{QStringLiteral("  /tax/returns  ")});
        CString value;
        QVERIFY(m_db->getConfigValue("RetPath", value, 1) > 0);
        // With 1 as the last argument, the value read back is trimmed and its separators are made
        // native.
        QCOMPARE(value, CString(QDir::toNativeSeparators(QStringLiteral("/tax/returns"))));
    }

    void missingNamesLeaveTheCallersValues()
    {
        // Each output starts with a value no read would produce, so any write to it shows up.
        CString text("before");
        int number = 42;
        bool flag = true;
        QCOMPARE(m_db->getConfigValue("NoSuchKey", text, 0), 0);
        QCOMPARE(m_db->getConfigInt("NoSuchKey", &number), 0);
        QCOMPARE(m_db->getConfigBool("NoSuchKey", &flag), 0);
        QCOMPARE(text, CString("before"));
        QCOMPARE(number, 42);
        QCOMPARE(flag, true);
    }

    void numbersAndFlags_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        // Fractions are cut toward zero (12.9 gives 12, -3.7 gives -3). Any non-zero number reads
        // as true. Text that is not a number gives 0 and false. Values out of range stop at
        // INT_MAX or INT_MIN.
        QTest::newRow("12.9") << "12.9" << 12 << true;
        QTest::newRow("-3.7") << "-3.7" << -3 << true;
        QTest::newRow("0") << "0" << 0 << false;
        QTest::newRow("2") << "2" << 2 << true;
        QTest::newRow("not a number") << "abc" << 0 << false;
        QTest::newRow("too large for an int") << "1e20" << INT_MAX << true;
        QTest::newRow("too small for an int") << "-1e20" << INT_MIN << true;
    }

    void numbersAndFlags()
    {
        QFETCH(QString, stored);
        QFETCH(int, number);
        QFETCH(bool, flag);
        m_db->setConfigValue("Number", stored, 0);
        // The starting values differ from every expected result, so a read that wrote nothing
        // would fail the comparison.
        int readNumber = 99;
        bool readFlag = !flag;
        QVERIFY(m_db->getConfigInt("Number", &readNumber) > 0);
        QVERIFY(m_db->getConfigBool("Number", &readFlag) > 0);
        QCOMPARE(readNumber, number);
        QCOMPARE(readFlag, flag);
    }

    void numbersAndFlagsAreStoredAsText()
    {
        m_db->setConfigBool("Yes", true);
        m_db->setConfigBool("No", false);
        m_db->setConfigInt("Minus", -5);
        // mid(1) skips the dbVer row. Flags are stored as 1 and 0, and numbers as their decimal
        // text.
        QCOMPARE(configRows().mid(1),
                 (QStringList{QStringLiteral("Yes=1"), QStringLiteral("No=0"), QStringLiteral("Minus=-5")}));
    }

    void valuesAndNamesAreBoundNotPasted()
    {
        // Both the value and the name hold quotes and statement text. If they were pasted into the
        // SQL, the name lookup would break or tb_config would be dropped.
        const QString value = QStringLiteral("x'); drop table tb_config; --");
        m_db->setConfigValue("Quote'Name", value, 0);
        m_db->setConfigValue("Quote'Name", value + QLatin1Char('"'), 0);
        CString back;
        QVERIFY(m_db->getConfigValue("Quote'Name", back, 0) > 0);
        QCOMPARE(QString(back), value + QLatin1Char('"'));
        QVERIFY(m_db->tableExists("tb_config"));
    }

    void taxpayerFilter_data()
    {
        QTest::addColumn<QString>("filter");
        // The list comes back newest first, so the last one saved is first.
        QTest::addColumn<QStringList>("expected"); // newest first
        QTest::newRow("empty lists all") << ""
                                         << QStringList{"Under_Score Inc", "100% Holdings", "Ann O'Neil", "Osmin Park",
                                                        "John Smith"};
        QTest::newRow("part of first or last name") << "smi" << QStringList{"Osmin Park", "John Smith"};
        QTest::newRow("letters in any case") << "SMITH" << QStringList{"John Smith"};
        QTest::newRow("part of the government id") << "123" << QStringList{"Osmin Park", "John Smith"};
        QTest::newRow("apostrophe") << "O'Neil" << QStringList{"Ann O'Neil"};
        // % and _ in a filter act as LIKE wildcards, while a backslash escapes nothing and matches
        // only itself.
        QTest::newRow("percent is a wildcard") << "Smi%h" << QStringList{"John Smith"};
        QTest::newRow("underscore is a wildcard") << "Sm_th" << QStringList{"John Smith"};
        QTest::newRow("lone percent lists all")
            << "%" << QStringList{"Under_Score Inc", "100% Holdings", "Ann O'Neil", "Osmin Park", "John Smith"};
        QTest::newRow("backslash is plain text") << "\\" << QStringList{};
        // Only the two businesses have a space inside a name (their last names), so a filter of
        // one blank finds just them.
        QTest::newRow("blank is a filter too") << " " << QStringList{"Under_Score Inc", "100% Holdings"};
        QTest::newRow("statement text stays text") << "' OR 1=1 --" << QStringList{};
        QTest::newRow("double quote") << "\"" << QStringList{};
    }

    void taxpayerFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        const QList<EntityEntry*> entries = {
            person(QStringLiteral("John"), QStringLiteral("Smith"), QStringLiteral("123456782")),
            person(QStringLiteral("Osmin"), QStringLiteral("Park"), QStringLiteral("912345674")),
            person(QStringLiteral("Ann"), QStringLiteral("O'Neil"), QStringLiteral("046454286")),
            person(QString(), QStringLiteral("100% Holdings"), QStringLiteral("888888888RC0001"), 2),
            person(QString(), QStringLiteral("Under_Score Inc"), QStringLiteral("777777777RC0001"), 2),
        };
        for (EntityEntry* e : entries)
            QVERIFY(m_db->saveEntity(e) > 0);
        qDeleteAll(entries);

        ListEntityEntriesModel model;
        // A leftover row put in first must be gone after the load, which shows the model is
        // cleared before filling.
        model.addEntry(person(QStringLiteral("Left"), QStringLiteral("Over"), QStringLiteral("1")));
        QCOMPARE(m_db->loadEntities(&model, filter), expected.size());
        QCOMPARE(names(model), expected);
    }

    void taxpayerIsStoredAndUpdated()
    {
        Entry e(person(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("046454286")));
        const int id = m_db->saveEntity(e.get());
        QVERIFY(id > 0);
        // saveEntity also writes the new id into the entry.
        QCOMPARE(e->getId(), id);

        // The type never changes once stored; the address is stored with the rest.
        e->update(QStringLiteral("Anne"), QStringLiteral("Lee-Park"), 8, QStringLiteral("046454287"),
                  QStringLiteral("2 Side St"), QStringLiteral("Ottawa, ON"), QStringLiteral("Canada"),
                  QStringLiteral("K1A 0B1"), QStringLiteral("anne@example.ca"), QStringLiteral("613-555-0199"));
        QCOMPARE(m_db->saveEntity(e.get()), id);
        QCOMPARE(sqlRows(QStringLiteral("select count(*) from tb_taxpayers")), QStringList{QStringLiteral("1")});

        ListEntityEntriesModel model;
        QCOMPARE(m_db->loadEntities(&model, QString()), 1);
        const EntityEntry* back = model.getEntry(0);
        QCOMPARE(back->getId(), id);
        QCOMPARE(back->getFirstName(), CString("Anne"));
        QCOMPARE(back->getLastName(), CString("Lee-Park"));
        QCOMPARE(back->getEntityType(), 1);
        QCOMPARE(back->getGovID(), CString("046454287"));
        QCOMPARE(back->getEmail(), CString("anne@example.ca"));
        QCOMPARE(back->getPhone(), CString("613-555-0199"));
        QCOMPARE(back->getAddr1(), CString("2 Side St"));
        QCOMPARE(back->getCityProv(), CString("Ottawa, ON"));
        QCOMPARE(back->getCountry(), CString("Canada"));
        QCOMPARE(back->getPostal(), CString("K1A 0B1"));
        QCOMPARE(sqlRows(QStringLiteral("select addr1, cityprov, country, postcode from tb_taxpayers")),
                 QStringList{QStringLiteral("2 Side St|Ottawa, ON|Canada|K1A 0B1")});

        // A row that is gone: the update runs and changes nothing.
        QVERIFY(sqlExec(QStringLiteral("delete from tb_taxpayers")));
        // The entry keeps its id, so the save updates a row that no longer exists. It returns the
        // id and inserts nothing.
        QCOMPARE(m_db->saveEntity(e.get()), id);
        QCOMPARE(sqlRows(QStringLiteral("select count(*) from tb_taxpayers")), QStringList{QStringLiteral("0")});
    }

    // A taxpayer table from before addresses were kept lists its taxpayers,
    // every column in its place and the address empty.
    void taxpayersOfATableWithoutAddresses()
    {
        QVERIFY(sqlExec(QStringLiteral("drop table tb_taxpayers")));
        // An old layout with the columns in a different order and no address columns. Reading by
        // position would put values in the wrong fields.
        QVERIFY(sqlExec(QStringLiteral("create table tb_taxpayers (id integer primary key autoincrement, "
                                       "email varchar(80), enttype integer, firstname varchar(80), "
                                       "lastname varchar(120), govID varchar(20), phone varchar(20))")));
        QVERIFY(sqlExec(QStringLiteral("insert into tb_taxpayers (id, email, enttype, firstname, lastname, govID, "
                                       "phone) values (7, 'ann@example.ca', 2, '', 'Lee Holdings', "
                                       "'888888888RC0001', '613-555-0199')")));
        // Reopening leaves an existing table as it is, so the address columns stay missing.
        QCOMPARE(reopen(), 0);

        ListEntityEntriesModel model;
        QCOMPARE(m_db->loadEntities(&model, QString()), 1);
        const EntityEntry* back = model.getEntry(0);
        QCOMPARE(back->getId(), 7);
        QCOMPARE(back->getLastName(), CString("Lee Holdings"));
        QCOMPARE(back->getEntityType(), 2);
        QCOMPARE(back->getGovID(), CString("888888888RC0001"));
        QCOMPARE(back->getEmail(), CString("ann@example.ca"));
        QCOMPARE(back->getPhone(), CString("613-555-0199"));
        QCOMPARE(back->getAddr1(), CString());
        QCOMPARE(back->getCountry(), CString());
        QCOMPARE(back->getPostal(), CString());
    }

    void taxpayerIsFoundByGovernmentIdAndType()
    {
        Entry a(person(QString(), QStringLiteral("A Corp"), QStringLiteral("888888888RC0001"), 2));
        Entry b(person(QString(), QStringLiteral("B Corp"), QStringLiteral("888888888RC0001"), 2));
        Entry t(person(QString(), QStringLiteral("T Trust"), QStringLiteral("888888888RC0001"), 8));
        const int first = m_db->saveEntity(a.get());
        m_db->saveEntity(b.get());
        const int trust = m_db->saveEntity(t.get());
        // Among rows with the same id and type, the first one saved wins.
        QCOMPARE(m_db->findEntityId(CString("888888888RC0001"), 2), first);
        QCOMPARE(m_db->findEntityId(CString("888888888RC0001"), 8), trust);
        QCOMPARE(m_db->findEntityId(CString("888888888RC0001"), 4), 0);
        // The match is exact: a change of case or a trailing space finds nothing.
        QCOMPARE(m_db->findEntityId(CString("888888888rc0001"), 2), 0);
        QCOMPARE(m_db->findEntityId(CString("888888888RC0001 "), 2), 0);
    }

    void deletingATaxpayerKeepsItsReturnFileRecords()
    {
        Entry e(person(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("046454286")));
        const int id = m_db->saveEntity(e.get());
        m_db->insertOtherForm(id, FORM_T106_SUMMARY, QStringLiteral("/r/a.qlt"));
        // 0 is ENTITY_DELETED. The return file rows still point at the deleted id.
        QCOMPARE(m_db->deleteEntity(e.get()), 0);
        QCOMPARE(sqlRows(QStringLiteral("select count(*) from tb_taxpayers")), QStringList{QStringLiteral("0")});
        QCOMPARE(sqlRows(QStringLiteral("select uid from tb_otherforms")), QStringList{QString::number(id)});
        // A new taxpayer never takes the deleted one's id.
        Entry next(person(QStringLiteral("Bo"), QStringLiteral("Ng"), QStringLiteral("1")));
        // tb_taxpayers uses AUTOINCREMENT, so SQLite never hands out a deleted row's id again.
        QVERIFY(m_db->saveEntity(next.get()) > id);
    }

    void returnFileRecordsAreListedMostRecentFirst()
    {
        // The number given is the taxpayer's id, which loadOtherForms matches against the records'
        // uid.
        EntityEntry owner(5);
        EntityEntry other(6);
        const int a = m_db->insertOtherForm(5, FORM_T106_SUMMARY, QStringLiteral("/r/a.qlt"));
        const int b = m_db->insertOtherForm(5, FORM_T1134, QStringLiteral("/r/b.qlt"));
        const int c = m_db->insertOtherForm(5, FORM_SCH89, QStringLiteral("/r/c.qlt"));
        m_db->insertOtherForm(6, FORM_SCH89, QStringLiteral("/r/other.qlt"));
        // Every record gets the same time, then b alone is made older and given a note.
        QVERIFY(sqlExec(QStringLiteral("update tb_otherforms set AccessTime='2024-05-01 10:00:00'")));
        QVERIFY(sqlExec(QStringLiteral("update tb_otherforms set AccessTime='2024-04-01 10:00:00', Note='a note' "
                                       "where id=%1")
                            .arg(b)));

        ReturnFileEntriesModel model;
        QCOMPARE(m_db->loadOtherForms(&model, &owner), 3);
        // Newest time first, so b is last. Among equal times the higher id comes first: c, then a.
        QCOMPARE(ids(model), (QList<int>{c, a, b})); // same time: higher id first
        const ReturnFileEntry* last = model.getEntry(model.index(2, 0));
        QCOMPARE(last->formType, int(FORM_T1134));
        QCOMPARE(last->filePath, QStringLiteral("/r/b.qlt"));
        QCOMPARE(last->note, QStringLiteral("a note"));
        QCOMPARE(last->accessTime, QStringLiteral("2024-04-01 10:00:00"));
        QVERIFY(model.getEntry(model.index(0, 0))->note.isEmpty());

        // Saving an existing record refreshes its time and puts it on top.
        QCOMPARE(m_db->saveOtherForm(5, b, FORM_T1134, QStringLiteral("/r/b.qlt")), b);
        QCOMPARE(m_db->loadOtherForms(&model, &owner), 3);
        QCOMPARE(ids(model), (QList<int>{b, c, a}));

        // No taxpayer, or one not stored yet: an empty list.
        EntityEntry unsaved(0);
        // A null taxpayer and one with id 0 both give 0 rows and empty the model.
        for (EntityEntry* e : {static_cast<EntityEntry*>(nullptr), &unsaved}) {
            QCOMPARE(m_db->loadOtherForms(&model, e), 0);
            QCOMPARE(model.rowCount(), 0);
        }
        QCOMPARE(m_db->loadOtherForms(&model, &other), 1);
    }

    void returnFileRecordsAreFoundByExactPath()
    {
        const int id = m_db->saveOtherForm(5, 0, FORM_T106_SUMMARY, QStringLiteral("/r/Return.qlt"));
        QVERIFY(id > 0);
        // swVersion takes its default of 2024, and Note is left empty.
        QCOMPARE(sqlRows(QStringLiteral("select uid, swVersion, idformtype, filepath, Note from tb_otherforms")),
                 QStringList{QStringLiteral("5|2024|%1|/r/Return.qlt|<null>").arg(FORM_T106_SUMMARY)});
        QCOMPARE(m_db->findOtherFormId(5, QStringLiteral("/r/Return.qlt")), id);
        QCOMPARE(m_db->findOtherFormId(5, QStringLiteral("/r/return.qlt")), 0);
        // Paths are compared as text: a change of case or a doubled slash is a different path, and
        // the owner must match too.
        QCOMPARE(m_db->findOtherFormId(5, QStringLiteral("/r//Return.qlt")), 0);
        QCOMPARE(m_db->findOtherFormId(6, QStringLiteral("/r/Return.qlt")), 0);
        QCOMPARE(m_db->findOtherFormId(5, QStringLiteral("' or '1'='1")), 0);

        // Whoever keeps the file: the lowest id among its records.
        const int later = m_db->saveOtherForm(3, 0, FORM_RC59, QStringLiteral("/r/Return.qlt"));
        QVERIFY(later > id);
        // Both owners have a record for this path, and the older record with the lower id is
        // returned.
        QCOMPARE(m_db->findOtherFormIdOfAnyOwner(QStringLiteral("/r/Return.qlt")), id);
        QCOMPARE(m_db->findOtherFormIdOfAnyOwner(QStringLiteral("/r/return.qlt")), 0);
        QCOMPARE(m_db->findOtherFormIdOfAnyOwner(QStringLiteral("' or '1'='1")), 0);
        QCOMPARE(m_db->deleteOtherForm(later), 0);

        // A record deleted meanwhile: the save changes and creates nothing.
        QCOMPARE(m_db->deleteOtherForm(id), 0);
        // The id of a deleted record is returned as it was, but no row is made.
        QCOMPARE(m_db->saveOtherForm(5, id, FORM_T106_SUMMARY, QStringLiteral("/r/Return.qlt")), id);
        QCOMPARE(sqlRows(QStringLiteral("select count(*) from tb_otherforms")), QStringList{QStringLiteral("0")});
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCSqliteDBManager)
#include "tst_csqlitedbmanager.moc"
