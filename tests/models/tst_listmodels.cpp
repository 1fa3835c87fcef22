// The taxpayer and return-file list models: cells, headers, and the row
// notifications of filling, clearing, replacing and taking out, under Qt's
// model tester.

#include "EntityEntry.h"
#include "GlobalTables.h"
#include "ListEntityEntriesModel.h"
#include "ReturnFileEntriesModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

EntityEntry* entity(int id, const QString& first, const QString& last, int type)
{
    auto* e = new EntityEntry(id);
    e->update(first, last, type, QStringLiteral("GOV%1").arg(id), QStringLiteral("addr"), QString(), QString(),
              QString(), QStringLiteral("e%1@example.ca").arg(id), QStringLiteral("555-%1").arg(id));
    return e;
}

// "first-last" of every rows-removed or rows-inserted notification.
QStringList spans(const QSignalSpy& spy)
{
    QStringList list;
    for (const QList<QVariant>& args : spy)
        list << QStringLiteral("%1-%2").arg(args.at(1).toInt()).arg(args.at(2).toInt());
    return list;
}

} // namespace

class TestListModels : public QObject
{
    Q_OBJECT

private slots:
    void taxpayerCellsAndHeaders()
    {
        ListEntityEntriesModel model;
        // The tester checks the model's consistency after every change and reports problems as
        // QtTest failures. It is declared after the model, so it is destroyed first and never
        // watches a destroyed model.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 4);

        // Rows keep the order of adding, not id order: id 3 is row 0. Type 0 is not a known entity
        // type, so its row gets no type label.
        model.addEntry(entity(3, QStringLiteral("Ann"), QStringLiteral("Lee"), EntityEntry::ENTITY_PERSON));
        model.addEntry(entity(2, QString(), QStringLiteral("Acme Ltd"), EntityEntry::ENTITY_CORP));
        model.addEntry(entity(1, QString(), QStringLiteral("No Type"), 0));
        QCOMPARE(model.rowCount(), 3);

        // The name cell joins first and last name with a blank and then appends " - " and the type
        // label. With no first name there is no leading blank, and an unknown type leaves only
        // "Name - ".
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Ann Lee - Person"));
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("Acme Ltd - Corporation"));
        QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("No Type - "));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("GOV3"));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("555-3"));
        QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("e3@example.ca"));
        // The edit role gives the same value as the display role, while other roles such as the
        // tool tip give nothing.
        QCOMPARE(model.data(model.index(0, 3), Qt::EditRole), model.data(model.index(0, 3), Qt::DisplayRole));
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
        // Row 3 is one past the end, so the model must return an invalid variant instead of
        // reading out of range.
        QVERIFY(!model.data(model.index(3, 0)).isValid());
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));

        QStringList headers;
        for (int section = 0; section < 4; ++section)
            headers << model.headerData(section, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Name", "S.I.N,BN,TN,PN", "Phone Number", "Email"}));
        // Only display text for horizontal sections 0 to 3 is given; any other section,
        // orientation or role yields an invalid variant.
        QVERIFY(!model.headerData(4, Qt::Horizontal).isValid());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

        // getEntry takes a row number and returns null for any row outside 0 to rowCount()-1.
        QCOMPARE(model.getEntry(1)->getId(), 2);
        QVERIFY(!model.getEntry(-1));
        QVERIFY(!model.getEntry(3));
    }

    void returnFileCellsAndHeaders()
    {
        ReturnFileEntriesModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The 999 form type below is absent from the forms table, so its name cell must come out
        // empty rather than read outside the table.
        model.addEntry(new ReturnFileEntry(7, FORM_T106_SUMMARY, QStringLiteral("/r/a.qlt"), QStringLiteral("a note"),
                                           QStringLiteral("2024-05-01 10:00:00")));
        model.addEntry(new ReturnFileEntry(8, 999, QStringLiteral("/r/b.qlt"), QString(), QString()));

        // The ID cell holds the integer itself, not its text.
        QCOMPARE(model.data(model.index(0, 0)), QVariant(7));
        // The form-name cell is the table's long name decoded as UTF-8. The next check makes sure
        // this comparison is not simply two empty strings.
        QCOMPARE(model.data(model.index(0, 1)).toString(),
                 QString::fromUtf8(Global_Forms_Info[FORM_T106_SUMMARY].szLongName));
        QVERIFY(!model.data(model.index(0, 1)).toString().isEmpty());
        QCOMPARE(model.data(model.index(1, 1)).toString(), QString()); // a type the table does not know
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("2024-05-01 10:00:00"));
        // The last column shows the file path even when the entry has a note.
        QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("/r/a.qlt")); // the path, not the note
        QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());

        QStringList headers;
        for (int section = 0; section < 4; ++section)
            headers << model.headerData(section, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"ID", "Form Name", "Last Access Time", "Note or File Path"}));

        // This getEntry takes a model index; an invalid index gives null.
        ReturnFileEntry* entry = model.getEntry(model.index(0, 0));
        QCOMPARE(entry->getFilePath(), QStringLiteral("/r/a.qlt"));
        QCOMPARE(entry->note, QStringLiteral("a note"));
        QVERIFY(!model.getEntry(QModelIndex()));
    }

    void clearingAnnouncesOneRemovalOfAllRows()
    {
        ListEntityEntriesModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        // Clearing an empty model sends no removal, since there is no row range to announce.
        model.clear();
        QCOMPARE(removed.count(), 0); // an empty model stays silent

        // Each add announces only its own new row, e.g. the third add gives "2-2".
        for (int id = 1; id <= 3; ++id)
            model.addEntry(entity(id, QStringLiteral("F%1").arg(id), QStringLiteral("L"), 1));
        QCOMPARE(spans(inserted), (QStringList{"0-0", "1-1", "2-2"}));
        model.clear();
        // The three rows are removed in one announcement covering rows 0 to 2, not in three.
        QCOMPARE(spans(removed), QStringList{"0-2"});
        QCOMPARE(model.rowCount(), 0);
    }

    // A reload puts new rows in place of the old ones in one notification,
    // so a proxy and a table over 10,000 taxpayers rebuild once, not once
    // per row; the old entries are freed.
    void replacingTheRowsAnnouncesOneReset()
    {
        ListEntityEntriesModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addEntry(entity(1, QStringLiteral("Old"), QStringLiteral("L"), 1));
        // The spies are connected after the first add, so they count only what resetEntries sends.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        model.resetEntries({entity(3, QStringLiteral("Ann"), QStringLiteral("Lee"), 1),
                            entity(2, QString(), QStringLiteral("Acme Ltd"), EntityEntry::ENTITY_CORP)});
        QCOMPARE(reset.count(), 1);
        // A reset replaces the rows without any insert or remove announcements.
        QCOMPARE(inserted.count() + removed.count(), 0);
        QCOMPARE(model.rowCount(), 2);
        // The new rows keep the order of the list passed in, so id 2 is row 1.
        QCOMPARE(model.getEntry(1)->getId(), 2);
        // An empty list still resets, leaving no rows.
        model.resetEntries({});
        QCOMPARE(reset.count(), 2);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.getEntry(0));
    }

    void takingARowOutHandsItsEntryToTheCaller()
    {
        ReturnFileEntriesModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int id = 1; id <= 3; ++id)
            model.addEntry(
                new ReturnFileEntry(id, FORM_T106_SUMMARY, QStringLiteral("/r/%1.qlt").arg(id), QString(), QString()));
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        // Rows outside 0 to 2 are refused with false, and nothing is announced or removed.
        QVERIFY(!model.removeEntryAt(3));
        QVERIFY(!model.removeEntryAt(-1));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(model.rowCount(), 3);

        // The entry is fetched before its row is taken out because the row is gone afterwards. The
        // unique_ptr then owns the entry and frees it at the end of the test.
        std::unique_ptr<ReturnFileEntry> last(model.getEntry(model.index(2, 0)));
        QVERIFY(model.removeEntryAt(2));
        QCOMPARE(spans(removed), QStringList{"2-2"});
        // The taken entry stays readable after removal.
        QCOMPARE(last->getFilePath(), QStringLiteral("/r/3.qlt"));
        QCOMPARE(model.rowCount(), 2);
        // The rows after a removed one shift up, and removing the last row leaves ids 1 and 2 in
        // place.
        QCOMPARE(model.getEntry(model.index(0, 0))->id, 1);
        QCOMPARE(model.getEntry(model.index(1, 0))->id, 2);

        std::unique_ptr<ReturnFileEntry> first(model.getEntry(model.index(0, 0)));
        QVERIFY(model.removeEntryAt(0));
        // After row 0 is taken out, id 2 moves up to row 0.
        QCOMPARE(model.getEntry(model.index(0, 0))->id, 2);
    }
};

// Runs with a core application and no GUI, which is enough for item models and signal spies.
QTEST_GUILESS_MAIN(TestListModels)
#include "tst_listmodels.moc"
