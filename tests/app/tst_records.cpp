// Taxpayers and return-file records through the application object, as the
// welcome view and the return views use them.

#include "DatabaseCheck.h"
#include "GlobalTables.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// Creates an empty file, or truncates an existing one, and returns the path so the call fits
// inside an expression. The open result is not checked, and the file closes when f leaves scope.
QString touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

} // namespace

// The cases share the application object and its two models. init empties tb_taxpayers and
// tb_otherforms, so row counts and ids in each case start from nothing stored.
class TestRecords : public QObject
{
    Q_OBJECT

private:
    // Created before initialize. These cases do not check message counts.
    RecordingMessageSink* m_sink = nullptr;

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        QCOMPARE(theApp()->initialize(), 0);
    }

    void cleanupTestCase() { delete m_sink; }

    void init()
    {
        QVERIFY(sqlExec(QStringLiteral("delete from tb_taxpayers")));
        QVERIFY(sqlExec(QStringLiteral("delete from tb_otherforms")));
    }

    void taxpayersThroughTheApplication()
    {
        TabWndApp* app = theApp();
        // The tester checks the model's invariants on each signal it emits during the case and
        // reports failures through QtTest.
        QAbstractItemModelTester tester(&app->entityModel, QAbstractItemModelTester::FailureReportingMode::QtTest);

        EntityEntry ann(0);
        ann.update(QStringLiteral("Ann"), QStringLiteral("Lee"), EntityEntry::ENTITY_PERSON,
                   QStringLiteral("046454286"), QString(), QString(), QString(), QString(), QString(), QString());
        // saveEntity returns the stored id, positive on success.
        const int annId = app->saveEntity(&ann);
        QVERIFY(annId > 0);
        EntityEntry acme(0);
        acme.update(QString(), QStringLiteral("Acme Ltd"), EntityEntry::ENTITY_CORP, QStringLiteral("888888888RC0001"),
                    QString(), QString(), QString(), QString(), QString(), QString());
        app->saveEntity(&acme);

        // Each load replaces the whole list in one step, not row by row.
        QSignalSpy reloaded(&app->entityModel, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&app->entityModel, &QAbstractItemModel::rowsInserted);
        // An empty filter lists both taxpayers, and the case expects Acme Ltd in row 0. Then the
        // lowercase filter "lee" matches Lee. The two loads give two resets and no row insertions.
        ListEntityEntriesModel* model = app->loadEntities(QString());
        QCOMPARE(model, &app->entityModel);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->getEntry(0)->getName(), CString("Acme Ltd"));
        QCOMPARE(app->loadEntities(QStringLiteral("lee"))->rowCount(), 1);
        QCOMPARE(reloaded.count(), 2);
        QCOMPARE(inserted.count(), 0);

        // Opening a return of a known taxpayer finds it; an unknown one is
        // not changed.
        EntityEntry fromReturn(0);
        fromReturn.update(QStringLiteral("A."), QStringLiteral("Lee"), EntityEntry::ENTITY_PERSON,
                          QStringLiteral("046454286"), QString(), QString(), QString(), QString(), QString(),
                          QString());
        // Matched although the first name differs ("A." against "Ann"). findEntityId also writes
        // the found id into the entry. For the unknown trust it returns 0 and leaves the id at 0.
        QCOMPARE(app->findEntityId(&fromReturn), annId);
        QCOMPARE(fromReturn.getId(), annId);
        EntityEntry stranger(0);
        stranger.update(QString(), QStringLiteral("Other"), EntityEntry::ENTITY_TRUST, QStringLiteral("T1"), QString(),
                        QString(), QString(), QString(), QString(), QString());
        QCOMPARE(app->findEntityId(&stranger), 0);
        QCOMPARE(stranger.getId(), 0);

        // 0 here means the delete succeeded, leaving Acme Ltd alone.
        QCOMPARE(app->deleteEntity(&ann), 0);
        QCOMPARE(app->loadEntities(QString())->rowCount(), 1);
    }

    // The list shows a taxpayer the moment it is stored, new or changed,
    // under the filter it was loaded with.
    void aStoredTaxpayerIsListedAtOnce()
    {
        TabWndApp* app = theApp();
        QAbstractItemModelTester tester(&app->entityModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto person = [](const QString& first, const QString& last, const QString& number) {
            auto e = std::make_unique<EntityEntry>(0);
            e->update(first, last, EntityEntry::ENTITY_PERSON, number, QString(), QString(), QString(), QString(),
                      QString(), QString());
            return e;
        };
        // The list is loaded once with the filter "lee". Later saves must refresh it under that
        // filter without another load.
        app->saveEntity(person("Ann", "Lee", "046454286").get());
        ListEntityEntriesModel* model = app->loadEntities(QStringLiteral("lee"));
        QCOMPARE(model->rowCount(), 1);

        // Bob Leeds matches "lee" and appears at once, in row 0 ahead of Ann Lee. Cy Young does
        // not match, so the count stays 2.
        app->saveEntity(person("Bob", "Leeds", "111222333").get());
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->getEntry(0)->getName(), CString("Bob Leeds"));
        app->saveEntity(person("Cy", "Young", "222333444").get());
        QCOMPARE(model->rowCount(), 2);

        // The entry the model holds is edited and saved. The same row then shows the new name
        // without a reload by hand.
        EntityEntry* bob = model->getEntry(0);
        bob->update(QStringLiteral("Robert"), QStringLiteral("Leeds"), EntityEntry::ENTITY_PERSON,
                    QStringLiteral("111222333"), QString(), QString(), QString(), QString(), QString(), QString());
        app->saveEntity(bob);
        QCOMPARE(model->getEntry(0)->getName(), CString("Robert Leeds"));
        // All three were stored, whatever the earlier filter showed.
        QCOMPARE(app->loadEntities(QString())->rowCount(), 3);
    }

    // One store is one reload of a loaded list, under its filter or of
    // every taxpayer as the store asks; a bulk store of several taxpayers
    // is one reload too, not one per taxpayer.
    void eachStoreReloadsTheListOnce_data()
    {
        // Two taxpayers exist before each row: Lee, which matches "lee", and Young, which does
        // not. One Leeds with the filter kept gives 2 listed. One Leeds with every taxpayer listed
        // gives 3. A bulk store of 500 Leeds gives 501.
        QTest::addColumn<int>("count"); // taxpayers stored, in one go above 1
        QTest::addColumn<bool>("everyTaxpayer");
        QTest::addColumn<int>("expected"); // rows listed after
        QTest::newRow("one taxpayer, the list's filter kept") << 1 << false << 2;
        QTest::newRow("one taxpayer, every taxpayer listed") << 1 << true << 3;
        QTest::newRow("a bulk store of 500 taxpayers") << 500 << false << 501;
    }

    void eachStoreReloadsTheListOnce()
    {
        QFETCH(int, count);
        QFETCH(bool, everyTaxpayer);
        QFETCH(int, expected);
        TabWndApp* app = theApp();
        // Returns a raw pointer owned by the caller. The first two are wrapped in unique_ptr, and
        // the stored list is freed by qDeleteAll. Numbers 100000000+n keep the taxpayers distinct.
        auto person = [](const QString& last, int number) {
            auto* e = new EntityEntry(0);
            e->update(QStringLiteral("Ann"), last, EntityEntry::ENTITY_PERSON, QString::number(100000000 + number),
                      QString(), QString(), QString(), QString(), QString(), QString());
            return e;
        };
        std::unique_ptr<EntityEntry> listed(person(QStringLiteral("Lee"), 0));
        std::unique_ptr<EntityEntry> filteredOut(person(QStringLiteral("Young"), 1));
        app->saveEntities({listed.get(), filteredOut.get()});
        app->loadEntities(QStringLiteral("lee"));
        QList<EntityEntry*> stored;
        for (int i = 0; i < count; ++i)
            stored << person(QStringLiteral("Leeds"), 2 + i);

        // The spy starts after the setup loads, so it counts only the reload caused by the store
        // under test.
        QSignalSpy reloaded(&app->entityModel, &QAbstractItemModel::modelReset);
        if (count == 1)
            QVERIFY(app->saveEntity(stored.first(), everyTaxpayer ? TabWndApp::EveryTaxpayer : TabWndApp::SameFilter) >
                    0);
        else
            QCOMPARE(app->saveEntities(stored), count);
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(app->entityModel.rowCount(), expected);
        QCOMPARE(sqlRows(QStringLiteral("select count(*) from tb_taxpayers")).first().toInt(), count + 2);
        // The last taxpayer stored is in row 0. Its id was set on the entry by the save.
        QCOMPARE(app->entityModel.getEntry(0)->getId(), stored.last()->getId());
        qDeleteAll(stored);
    }

    void returnFileRecordsAreKeptAndDeletedWithTheirFiles()
    {
        TabWndApp* app = theApp();
        QAbstractItemModelTester tester(&app->returnFileModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Records for first.qlt and second.qlt point at real files. gone.qlt is recorded but never
        // created.
        const QString dir = app->docsDir + QStringLiteral("/data");
        EntityEntry owner(0);
        owner.update(QStringLiteral("Ann"), QStringLiteral("Lee"), 1, QStringLiteral("046454286"), QString(), QString(),
                     QString(), QString(), QString(), QString());
        const int uid = app->saveEntity(&owner);

        // A file opened for the first time gets a record; opened again, the
        // same record is found.
        const QString first = touch(dir + QStringLiteral("/first.qlt"));
        // 0 means there is no record yet for this taxpayer and path.
        QCOMPARE(app->findReturnFileId(uid, first), 0);
        const int firstId = app->saveReturnFileRecord(uid, 0, FORM_T106_SUMMARY, first);
        QVERIFY(firstId > 0);
        QCOMPARE(app->findReturnFileId(uid, first), firstId);
        const QString second = touch(dir + QStringLiteral("/second.qlt"));
        const int secondId = app->saveReturnFileRecord(uid, 0, FORM_T1134, second);
        const QString gone = dir + QStringLiteral("/gone.qlt");
        const int goneId = app->saveReturnFileRecord(uid, 0, FORM_SCH89, gone);
        // Every record gets the same AccessTime. The case then expects them in reverse order of
        // saving: gone.qlt in row 0 and first.qlt in row 2.
        QVERIFY(sqlExec(QStringLiteral("update tb_otherforms set AccessTime='2024-01-01 00:00:00'")));

        ReturnFileEntriesModel* model = app->loadReturnFiles(&owner);
        QCOMPARE(model, &app->returnFileModel);
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->getEntry(model->index(0, 0))->id, goneId);

        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        // Returns 1 for the one row deleted. The file on disk, the record and the row go together,
        // with one rowsRemoved signal.
        QCOMPARE(app->deleteReturnFile(model->index(2, 0)), 1); // first.qlt
        QCOMPARE(removed.count(), 1);
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(QFileInfo::exists(second));
        QCOMPARE(app->findReturnFileId(uid, first), 0);

        // A file already gone: the record and the row go all the same.
        QCOMPARE(app->deleteReturnFile(model->index(0, 0)), 1);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->getEntry(model->index(0, 0))->id, secondId);
        QCOMPARE(sqlRows(QStringLiteral("select id from tb_otherforms")), QStringList{QString::number(secondId)});

        // An index that names no row deletes nothing.
        QCOMPARE(app->deleteReturnFile(model->index(5, 0)), 0);
        QCOMPARE(app->deleteReturnFile(QModelIndex()), 0);
        // Nor does a row of another list, such as the taxpayer list beside it.
        QCOMPARE(app->loadEntities(QString())->rowCount(), 1);
        // An index from entityModel returns 0 even though its row exists there. The return list
        // and second.qlt are left untouched.
        QCOMPARE(app->deleteReturnFile(app->entityModel.index(0, 0)), 0);
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(QFileInfo::exists(second));

        // No taxpayer: an empty list.
        QCOMPARE(app->loadReturnFiles(nullptr)->rowCount(), 0);
    }
};

// The application object must exist before qExec, since the cases reach it through theApp(). It is
// deleted after the last case.
int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    TestRecords test;
    const int result = QTest::qExec(&test, argc, argv);
    delete app;
    return result;
}

#include "tst_records.moc"
