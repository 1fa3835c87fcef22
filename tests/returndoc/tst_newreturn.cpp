/*
 * Tests createForm and the IndividualTaxData starters that begin a new return. The factory test
 * maps each known form type to the exact class it creates, then checks that every other type from
 * -2 to 300 gives null. starters() calls each starter through the member-function pointer that
 * mainFormStarters() maps its name to. It then checks the main form type, the file version, the
 * entries in order and their consecutive instance ids. The remaining slots cover details of single
 * starters: the entity type and phone copied from the taxpayer, starting without a taxpayer, and
 * the empty return a failed start leaves.
 */
#include "FormEntry.h"
#include "FormFactory.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "ReturnTestData.h"

#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T3010.h"
#include "nr5/TaxData_NR5.h"
#include "sch89/TaxData_Sch89.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t183/TaxData_T183Trust.h"
#include "t2054/TaxData_T2054.h"
#include "t2200/TaxData_T2200Covid19.h"
#include "uht2900/TaxData_UHT2900.h"

#include <QMap>
#include <QSet>
#include <QtTest>

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

using namespace returntest;

// The form factory and the starters of new returns.
class TestNewReturn : public QObject
{
    Q_OBJECT

private slots:
    void factoryMakesTheSixteenForms()
    {
        const std::vector<std::pair<int, std::type_index>> table = {
            {FORM_T1135, typeid(TaxData_T1135New)},
            {FORM_T1013, typeid(TaxData_T1013New)},
            {FORM_T1134, typeid(TaxData_T1134)},
            {FORM_T1134_SUPP, typeid(TaxData_T1134Supplement)},
            {FORM_T2200, typeid(TaxData_T2200Covid19)},
            {FORM_T106_SUMMARY, typeid(TaxData_T106Summary)},
            {FORM_T106_SLIP, typeid(TaxData_T106Slip)},
            {FORM_RC59, typeid(TaxData_RC59_e)},
            {FORM_RC59X, typeid(TaxData_RC59X_e)},
            {FORM_T1044, typeid(TaxData_T1044)},
            {FORM_T3010, typeid(TaxData_T3010)},
            {FORM_T183_TRUST, typeid(TaxData_T183Trust)},
            {FORM_NR5, typeid(TaxData_NR5)},
            {FORM_SCH89, typeid(TaxData_Sch89)},
            {FORM_T2054, typeid(TaxData_T2054)},
            {FORM_UHT2900, typeid(TaxData_UHT2900)},
        };
        QSet<int> known;
        for (const auto& row : table) {
            // The test owns each created form; the unique_ptr frees it even when a QVERIFY below
            // returns early.
            std::unique_ptr<CTaxData_Form> form(createForm(row.first));
            QVERIFY2(form, qPrintable(QString::number(row.first)));
            // typeid is applied to the object through a reference, not to the pointer; on the
            // pointer it would always name CTaxData_Form* and never match the expected class.
            const CTaxData_Form& made = *form;
            QCOMPARE(std::type_index(typeid(made)), row.second);
            QCOMPARE(form->getFormType(), row.first);
            known << row.first;
        }
        // Every other code gives none.
        for (int type = -2; type <= 300; ++type) {
            if (known.contains(type))
                continue;
            std::unique_ptr<CTaxData_Form> form(createForm(type));
            QVERIFY2(!form, qPrintable(QString::number(type)));
        }
    }

    void starters_data()
    {
        QTest::addColumn<QString>("starter");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<int>("mainType");
        QTest::addColumn<QList<int>>("types");
        const int person = EntityEntry::ENTITY_PERSON;
        const int corp = EntityEntry::ENTITY_CORP;
        const int trust = EntityEntry::ENTITY_TRUST;
        const int ptnr = EntityEntry::ENTITY_PARTNERSHIP;
        QTest::newRow("T1135 person") << "T1135" << person << int(FORM_T1135) << QList<int>{FORM_T1135};
        QTest::newRow("T1135 corporation") << "T1135" << corp << int(FORM_T1135) << QList<int>{FORM_T1135};
        QTest::newRow("T1135 partnership") << "T1135" << ptnr << int(FORM_T1135) << QList<int>{FORM_T1135};
        // Only the trust's T1135 gets a second form; the same starter gives the T1135 alone for a
        // person, a corporation or a partnership.
        QTest::newRow("T1135 trust, with its T183")
            << "T1135" << trust << int(FORM_T1135) << QList<int>{FORM_T1135, FORM_T183_TRUST};
        QTest::newRow("T1013") << "T1013" << person << int(FORM_T1013) << QList<int>{FORM_T1013};
        QTest::newRow("T1134, with a supplement")
            << "T1134" << corp << int(FORM_T1134) << QList<int>{FORM_T1134, FORM_T1134_SUPP};
        QTest::newRow("T2200") << "T2200" << person << int(FORM_T2200) << QList<int>{FORM_T2200};
        QTest::newRow("T106, with a slip")
            << "T106" << corp << int(FORM_T106_SUMMARY) << QList<int>{FORM_T106_SUMMARY, FORM_T106_SLIP};
        QTest::newRow("RC59") << "RC59" << corp << int(FORM_RC59) << QList<int>{FORM_RC59};
        QTest::newRow("RC59X") << "RC59X" << corp << int(FORM_RC59X) << QList<int>{FORM_RC59X};
        QTest::newRow("T1044") << "T1044" << corp << int(FORM_T1044) << QList<int>{FORM_T1044};
        QTest::newRow("T3010") << "T3010" << corp << int(FORM_T3010) << QList<int>{FORM_T3010};
        QTest::newRow("NR5") << "NR5" << person << int(FORM_NR5) << QList<int>{FORM_NR5};
        QTest::newRow("Schedule 89") << "Sch89" << corp << int(FORM_SCH89) << QList<int>{FORM_SCH89};
        QTest::newRow("T2054") << "T2054" << corp << int(FORM_T2054) << QList<int>{FORM_T2054};
        QTest::newRow("UHT-2900") << "UHT2900" << corp << int(FORM_UHT2900) << QList<int>{FORM_UHT2900};
    }

    // The main form first, its companion next, each with its own instance id.
    void starters()
    {
        QFETCH(QString, starter);
        QFETCH(int, entityType);
        QFETCH(int, mainType);
        QFETCH(QList<int>, types);
        // who is declared before doc, so the taxpayer outlives the return that holds its pointer.
        auto who = taxpayer(entityType);
        IndividualTaxData doc(who.get(), 0);
        // Read before the starter runs: the forms it adds must take this id and the following
        // ones, one per entry, in entry order.
        const int first = doc.getNextInstanceId();
        (doc.*mainFormStarters().value(starter))();
        QCOMPARE(doc.getMainFormType(), mainType);
        QCOMPARE(doc.getFileVersion(), 66098u);
        QCOMPARE(entryTypes(doc), types);
        QList<int> ids;
        for (int i = 0; i < types.size(); ++i)
            ids << first + i;
        QCOMPARE(instanceIds(doc), ids);
        for (const FormEntry* entry : doc.getForms()) {
            // Each entry a starter adds keeps extra at 0, and its recorded formType matches the
            // type of the form it holds.
            QCOMPARE(entry->extra, 0);
            QCOMPARE(entry->form->getFormType(), entry->formType);
        }
        // The main form must be findable among the new entries, not only recorded as a type.
        QVERIFY(doc.mainFormData());
    }

    void t1134KeepsTheTaxpayersEntityType_data()
    {
        QTest::addColumn<int>("entityType");
        // Raw entity type values; each one must reach fld_ws_entType unchanged.
        for (int type : {1, 2, 4, 8})
            QTest::addRow("entity type %d", type) << type;
    }

    void t1134KeepsTheTaxpayersEntityType()
    {
        QFETCH(int, entityType);
        auto who = taxpayer(entityType);
        IndividualTaxData doc(who.get(), 0);
        doc.startNewT1134();
        auto* t1134 = formAt<TaxData_T1134>(doc, 0);
        QVERIFY(t1134);
        QCOMPARE(t1134->fld_ws_entType.m_val, entityType);
        // The kind of filer stays for the preparer to choose.
        QCOMPARE(t1134->fld_ClaimType.m_val, -1);
    }

    void rc59TakesTheTaxpayersPhone()
    {
        auto who = taxpayer(EntityEntry::ENTITY_CORP);
        IndividualTaxData rc59(who.get(), 0);
        rc59.startNewRC59();
        // The RC59 takes the taxpayer's phone; the RC59X has no field named fld_Phone at all, so
        // findField gives null.
        QCOMPARE(QString(formAt<TaxData_RC59_e>(rc59, 0)->getPhone()), QString("416-555-0199"));

        IndividualTaxData rc59x(who.get(), 0);
        rc59x.startNewRC59X();
        QVERIFY(!rc59x.mainFormData()->findField("fld_Phone"));
    }

    // The main form cannot be had: the return ends up empty, of that type.
    void failedStartLeavesAnEmptyReturn()
    {
        IndividualTaxData doc(nullptr, 0);
        // When the main form cannot be created startNew returns false, yet the return still
        // records that type as its main form and holds no entry.
        QVERIFY(!doc.startNew(179));
        QCOMPARE(doc.getMainFormType(), 179);
        QVERIFY(doc.getForms().empty());

        // Two main forms already: none is taken, and the return is emptied.
        IndividualTaxData twice(nullptr, 0);
        twice.addForm(FORM_T106_SUMMARY, 0, true, 0);
        twice.addForm(FORM_T106_SUMMARY, 0, true, 0);
        twice.startNewT106();
        // The starter found two summaries, took neither and cleared every entry, while the main
        // form type stays T106.
        QVERIFY(twice.getForms().empty());
        QCOMPARE(twice.getMainFormType(), int(FORM_T106_SUMMARY));
    }

    // A starter without taxpayer still builds the return's forms.
    void startersWithoutTaxpayer()
    {
        IndividualTaxData t1134(nullptr, 0);
        t1134.startNewT1134();
        QCOMPARE(entryTypes(t1134), (QList<int>{FORM_T1134, FORM_T1134_SUPP}));
        // Without a taxpayer the T1134 keeps -1 as its entity type, but its supplement is still
        // added.
        QCOMPARE(formAt<TaxData_T1134>(t1134, 0)->fld_ws_entType.m_val, -1);

        IndividualTaxData rc59(nullptr, 0);
        rc59.startNewRC59();
        QCOMPARE(entryTypes(rc59), (QList<int>{FORM_RC59}));
    }
};

// Unlike the lookup test, this main creates a core application without a GUI.
QTEST_GUILESS_MAIN(TestNewReturn)

#include "tst_newreturn.moc"
