// Every file the program writes by name, met with a symbolic link planted in
// its place: nothing is written through the link, which still points at the
// file it pointed at, and that file is as it was (a dangling link's target is
// not made). The database alone is opened through a link, in the user's own
// private folder, as SQLite opens it.

#include "CPrintServerClient.h"
#include "CSqliteDBManager.h"
#include "DatabaseCheck.h"
#include "EntityEntry.h"
#include "FilingResultFile.h"
#include "GlobalTables.h"
#include "HttpsTestFixture.h"
#include "IndividualTaxData.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// The files, each written the way the program writes it.
enum WrittenFile {
    ProgramLogCreated, // log2024.txt, made anew at a start
    ProgramLogAppended, // log2024.txt, a line added
    FilingLog, // filinglog.txt, a record added
    FilingResult, // filingresult.txt, made anew for a submission
    ReturnFile, // a return saved
    FormsXml, // qllt001.xml, the forms XML sent for printing
    PdfBesideReturn, // the printed return's PDF beside it
    Database, // the program's database
};

// Each kind by the name of its test rows.
const std::pair<const char*, WrittenFile> kWrittenFiles[] = {
    {"program log, created", ProgramLogCreated},
    {"program log, appended", ProgramLogAppended},
    {"filing log", FilingLog},
    {"filing result file", FilingResult},
    {"return file", ReturnFile},
    {"forms XML for printing", FormsXml},
    {"PDF beside the return", PdfBesideReturn},
    {"database", Database},
};

const QByteArray PRECIOUS = "a file the program must not change\n";

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestWrittenFiles : public QObject
{
    Q_OBJECT

private:
    RecordingMessageSink* m_sink = nullptr;
    HttpsTestFixture m_https;
    QTemporaryDir m_dir;
    // The reason a return's writer gave.
    QString m_reason;

    // Where the kind of file is written.
    QString pathOf(WrittenFile kind) const
    {
        const TabWndApp* app = theApp();
        switch (kind) {
        case ProgramLogCreated:
        case ProgramLogAppended:
            return app->logPath;
        case FilingLog:
            return QDir(app->runDir).filePath(QStringLiteral("filinglog.txt"));
        case FilingResult:
            return QDir(app->runDir).filePath(QStringLiteral("filingresult.txt"));
        case ReturnFile:
            return m_dir.filePath(QStringLiteral("client.qlt"));
        case FormsXml:
            return QDir(app->runDir).filePath(QStringLiteral("qllt001.xml"));
        case PdfBesideReturn:
            return m_dir.filePath(QStringLiteral("client.qlt.pdf"));
        case Database:
            return m_dir.filePath(QStringLiteral("db/mydata01.db"));
        }
        return QString();
    }

    // Writes the kind of file as the program does; false when the program
    // said the write failed.
    bool write(WrittenFile kind)
    {
        TabWndApp* app = theApp();
        const auto who = std::make_unique<EntityEntry>(7);
        who->update("", "Acme Inc.", EntityEntry::ENTITY_CORP, "123456789", "1 Bay St", "Toronto ON", "Canada",
                    "M5J 2N8", "", "416-555-0199");
        IndividualTaxData doc(who.get(), 0);
        doc.startNewRC59();
        switch (kind) {
        case ProgramLogCreated:
            app->createLogFile();
            return m_sink->count() == 0;
        case ProgramLogAppended:
            app->log("a line");
            return true;
        case FilingLog:
            app->appendFilingLog(QStringLiteral("RC59"), QString(), QStringLiteral("C-1"), QString());
            return true;
        case FilingResult: {
            FilingResultFile result;
            result.write(QStringLiteral("the reply"));
            return result.isOpen();
        }
        case ReturnFile:
            return doc.saveReturnFile(pathOf(kind), &m_reason) == IndividualTaxData::FILE_SAVED;
        case FormsXml:
            return doc.saveMainFormXml(pathOf(kind), &m_reason) == IndividualTaxData::FILE_SAVED;
        case PdfBesideReturn: {
            const QString returnPath = m_dir.filePath(QStringLiteral("upload.qlt"));
            if (doc.saveReturnFile(returnPath) != IndividualTaxData::FILE_SAVED)
                return false;
            CPrintServerClient client;
            client.setServer(m_https.peer().host().toStdString(), "user", "pw");
            return client.printReturnFile(FORM_RC59, EntityEntry::ENTITY_CORP, returnPath.toStdString(),
                                          pathOf(kind).toStdString()) == CPrintServerClient::PRINT_OK;
        }
        case Database: {
            CSqliteDBManager db;
            CString folder = QFileInfo(pathOf(kind)).absolutePath();
            const bool opened = db.open(folder) == CSqliteDBManager::DB_OPENED;
            db.close();
            return opened;
        }
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
        QVERIFY(QDir().mkpath(theApp()->runDir));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("db"))));
        QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString()));
        QVERIFY(m_https.peer().setReply(HttpsTestPeer::Reply::ok("%PDF-1.4 the printed return\n", "application/pdf")));
    }

    void cleanupTestCase() { delete m_sink; }

    void init() { m_sink->clear(); }

    // Without a link each file is written: the rows below fail for the link
    // alone.
    void eachFileIsWritten_data()
    {
        QTest::addColumn<int>("kind");
        for (const auto& k : kWrittenFiles)
            QTest::newRow(k.first) << int(k.second);
    }

    void eachFileIsWritten()
    {
        QFETCH(int, kind);
        const QString path = pathOf(WrittenFile(kind));
        QFile::remove(path);
        QVERIFY(write(WrittenFile(kind)));
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(QFileInfo(path).size() > 0 || kind == Database);
        QFile::remove(path);
    }

    void linkInPlaceOfAFileIsNotWrittenThrough_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("dangling");
        for (const auto& k : kWrittenFiles) {
            QTest::newRow(k.first) << int(k.second) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, link to no file").arg(QLatin1String(k.first))))
                << int(k.second) << true;
        }
    }

    void linkInPlaceOfAFileIsNotWrittenThrough()
    {
        QFETCH(int, kind);
        QFETCH(bool, dangling);
        const QString path = pathOf(WrittenFile(kind));
        const QString target = m_dir.filePath(QStringLiteral("target-%1").arg(QTest::currentDataTag()));
        QFile::remove(path);
        QFile::remove(target);
        if (!dangling) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(PRECIOUS);
        }
        QVERIFY(QFile::link(target, path));

        // The database is the exception: kept elsewhere through a link, it
        // is opened where the link leads, as SQLite does; a file there that
        // is not a database is refused and left as it was.
        if (kind == Database) {
            if (!dangling)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SQL statement failed: file is not a database"));
            QCOMPARE(write(Database), dangling);
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(QFileInfo(path).symLinkTarget(), target);
            if (dangling)
                QCOMPARE(testsupport::fileMode(target), 0600);
            else
                QCOMPARE(fileBytes(target), PRECIOUS);
            QVERIFY(QFile::remove(path));
            QFile::remove(target);
            return;
        }

        // The refusal is said: in the reason a return's writer gives, else
        // on the program's warning output.
        const bool givesReason = kind == ReturnFile || kind == FormsXml;
        if (!givesReason)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(linkRefusal(path)) + "$"));
        m_reason.clear();
        QVERIFY(!write(WrittenFile(kind)) || kind == ProgramLogAppended || kind == FilingLog);
        if (givesReason)
            QCOMPARE(m_reason, linkRefusal(path));

        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        if (dangling) {
            QVERIFY(!QFileInfo::exists(target));
        } else {
            QCOMPARE(fileBytes(target), PRECIOUS);
        }
        QVERIFY(QFile::remove(path));
        QFile::remove(target);
        m_sink->clear();
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestWrittenFiles test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_writtenfiles.moc"
