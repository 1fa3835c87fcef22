#include "CSqliteDBManager.h"

#include <QDir>
#include <QSqlQuery>

CSqliteDBManager::CSqliteDBManager() = default;

CSqliteDBManager::~CSqliteDBManager() = default;

int CSqliteDBManager::open(CString& folder)
{
    m_opened = false;
    const QString fileName = QStringLiteral("mydata01") + QStringLiteral(".db");
    folder = QDir::toNativeSeparators(folder + QLatin1Char('/') + fileName);

    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))) {
        m_db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        m_db.close();
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    }
    m_db.setDatabaseName(folder);
    if (!m_db.open())
        return 103;
    // SQLite reads the file lazily: only a first statement shows whether the
    // file is a database at all.
    QSqlQuery probe(m_db);
    if (!probe.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        probe.finish();
        m_db.close();
        return 103;
    }
    probe.finish();
    m_opened = true;
    return 0;
}

int CSqliteDBManager::close()
{
    if (m_opened && m_db.isOpen())
        m_db.close();
    m_opened = false;
    return 0;
}
