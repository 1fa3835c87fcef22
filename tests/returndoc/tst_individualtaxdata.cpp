/*
 * Checks the open return IndividualTaxData: how it adds, finds, removes and clears forms and hands
 * out instance ids, how it copies and compares, and how forEachForm drives visitor objects. Most
 * tests build a T106 return with fillT106, where the summary takes instance id 1 and the slips
 * take 2, 3 and so on in list order, and reach a slip by its list index with slipAt.
 * RecordingVisitor logs each begin, visit and end call with its parameter, and NetfileForm logs
 * the calls the netfile visitor makes. Each test builds its own returns, so no state carries over
 * from one test to the next.
 */
#include "CEnumTaxFormObj.h"
#include "CNetfileGenObj.h"
#include "CSetCoupledFlagObj.h"
#include "FormEntry.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "ReturnTestData.h"

#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"

#include <QPointer>
#include <QtTest>

using namespace returntest;

namespace {

// Short names for the two T106 types. A fillT106 return holds one summary first, then any number
// of slips.
const int kSummary = FORM_T106_SUMMARY;
const int kSlip = FORM_T106_SLIP;

// A visitor that records what the walk hands it and stops at a given visit.
class RecordingVisitor : public CEnumTaxFormObj
{
public:
    // stopAt is compared with count after the base visit has raised it. With 2, the walk stops
    // after its second visit. The default 0 is never matched, since count is at least 1 by then,
    // so the walk reaches every form.
    explicit RecordingVisitor(int stopAt = 0)
        : m_stopAt(stopAt)
    {
    }

    bool visit(FormEntry* entry, void* param) override
    {
        // The base visit must run first so that count includes this form. Without it, count would
        // stay 0 and no stopAt above 0 would ever be reached.
        CEnumTaxFormObj::visit(entry, param);
        calls << QStringLiteral("visit %1").arg(entry->formType);
        params << param;
        // Returning false ends the walk. walkStopsWhenAVisitSaysSo shows that end is still called
        // after such a stop.
        return count != m_stopAt;
    }
    bool begin(void* param) override
    {
        calls << "begin";
        params << param;
        return false; // not looked at
    }
    // The walk calls end even when the return has no forms and after a visit has stopped it, as
    // the two walk tests check.
    int end(void* param) override
    {
        calls << "end";
        params << param;
        return 0;
    }

    // Kept public so the tests read them directly. params holds the pointer from every callback in
    // call order.
    QStringList calls;
    QList<void*> params;

private:
    int m_stopAt;
};

// A form whose netfile writer records its calls.
class NetfileForm : public CTaxData_Form
{
public:
    explicit NetfileForm(int type)
        : CTaxData_Form(type)
    {
    }
    // Records the flag and the address of the record. netfileVisitor compares them with the
    // record's cFlag and the record it passed to the visitor.
    void WriteNetfile(unsigned char flag, NetfileGenObjParamStru& param) override
    {
        flags << flag;
        records << &param;
    }
    QList<unsigned char> flags;
    QList<NetfileGenObjParamStru*> records;
};

// A T106 return: the summary, then slips with the given box totals.
void fillT106(IndividualTaxData& doc, const QList<double>& slipAmounts)
{
    // The main form type is set before any form is added. Each addForm with instance id 0 takes
    // the next id, so the summary gets 1 and the slips get 2, 3 and so on.
    doc.setMainFormType(kSummary);
    doc.addForm(kSummary, 0, true, 0);
    for (double amount : slipAmounts) {
        FormEntry* entry = doc.addForm(kSlip, 0, true, 0);
        // The static_cast relies on addForm making a TaxData_T106Slip for kSlip.
        static_cast<TaxData_T106Slip*>(entry->form)->fld_P3TangibleStockSold = amount;
    }
}

TaxData_T106Slip* slipAt(const IndividualTaxData& doc, int n)
{
    // n counts list entries and includes the summary at 0, so the first slip is at 1. The result
    // is null when that entry is not a slip.
    return formAt<TaxData_T106Slip>(doc, n);
}

} // namespace

// The open return: its form list, lookups, copies and comparisons, and the
// walks over its forms.
class TestIndividualTaxData : public QObject
{
    Q_OBJECT

private slots:
    void constructionCopiesTheTaxpayer()
    {
        auto person = taxpayer(EntityEntry::ENTITY_PERSON);
        IndividualTaxData doc(person.get(), 42);
        QCOMPARE(doc.getRecordId(), 42);
        QCOMPARE(doc.getMainFormType(), 0);
        QCOMPARE(doc.getFileVersion(), 66098u);
        QVERIFY(doc.getForms().empty());
        // The return holds its own copy of the taxpayer, so it still answers after the caller's
        // record is reset below.
        QVERIFY(doc.getEntity() != person.get());

        // The taxpayer list rebuilds its records; the return keeps its own.
        person.reset();
        QCOMPARE(QString(doc.getEntity()->getLastName()), QString("Lee"));
        QCOMPARE(doc.getEntity()->getId(), 7);

        auto corp = taxpayer(EntityEntry::ENTITY_CORP);
        doc.setEntity(corp.get());
        QVERIFY(doc.getEntity() != corp.get());
        QVERIFY(doc.getEntity()->isCorp());
        // Passing null clears the taxpayer rather than copying one.
        doc.setEntity(nullptr);
        QVERIFY(!doc.getEntity());

        IndividualTaxData snapshot(nullptr, 0);
        QVERIFY(!snapshot.getEntity());
    }

    void findOrCreate()
    {
        IndividualTaxData doc(nullptr, 0);
        const int first = doc.getNextInstanceId();
        // The first form takes the next instance id and raises the counter by one. Later calls for
        // the same single form return that same entry, whether or not creating is allowed.
        FormEntry* summary = doc.findOrCreate(kSummary, true);
        QVERIFY(summary && summary->form);
        QCOMPARE(summary->instanceId, first);
        QCOMPARE(summary->extra, 0);
        QCOMPARE(doc.getNextInstanceId(), first + 1);
        QCOMPARE(doc.findOrCreate(kSummary, true), summary);
        QCOMPARE(doc.findOrCreate(kSummary, false), summary);
        QVERIFY(!doc.findOrCreate(kSlip, false));

        // Two of a type: none of them, and no third one.
        doc.addForm(kSlip, 0, true, 0);
        doc.addForm(kSlip, 0, true, 0);
        const int next = doc.getNextInstanceId();
        // Because two slips are held, there is no single one to return, so the call gives null and
        // neither adds a slip nor spends an id.
        QVERIFY(!doc.findOrCreate(kSlip, true));
        QCOMPARE(doc.countForms(kSlip), 2);
        QCOMPARE(doc.getNextInstanceId(), next);

        // A type the factory does not make: nothing added, but the id is spent.
        QVERIFY(!doc.findOrCreate(179, true));
        // countForms(0) counts every entry: the summary and the two slips.
        QCOMPARE(doc.countForms(0), 3);
        QCOMPARE(doc.getNextInstanceId(), next + 1);
    }

    void addForm()
    {
        IndividualTaxData doc(nullptr, 0);
        // A type the factory does not make gives null and leaves the list empty.
        QVERIFY(!doc.addForm(179, 0, true, 0));
        QVERIFY(doc.getForms().empty());

        // With listing off, the entry is returned but never put in the list. The caller then owns
        // the entry and its form, which is why both are deleted below.
        FormEntry* loose = doc.addForm(kSlip, 9, false, 5);
        QVERIFY(loose && loose->form);
        QCOMPARE(loose->formType, kSlip);
        QCOMPARE(loose->instanceId, 9);
        QCOMPARE(loose->extra, 5);
        QVERIFY(doc.getForms().empty());
        delete loose->form;
        delete loose;

        FormEntry* listed = doc.addForm(kSummary, 3, true, 4);
        QCOMPARE(doc.getForms().size(), size_t(1));
        QCOMPARE(doc.getForms().front(), listed);
        QCOMPARE(listed->instanceId, 3);
        QCOMPARE(listed->extra, 4);
        QCOMPARE(listed->form->getFormType(), kSummary);
    }

    // Slips the user adds come without an id; each gets one of its own, and
    // an id another form of the type holds is not given twice.
    void addedFormsGetDistinctInstanceIds()
    {
        // Traced: the summary with id 0 gets 1, the two slips with id 0 get 2 and 3, and the slip
        // asking for 2 finds it held by a slip, so it gets 4. The explicit 40 is kept for both a
        // slip and the summary, because sharing an id across types is allowed. The counter ends at
        // 5, not 41, since explicit ids do not raise it.
        IndividualTaxData doc(nullptr, 0);
        doc.addForm(kSummary, 0, true, 0);
        doc.addForm(kSlip, 0, true, 0);
        doc.addForm(kSlip, 0, true, 0);
        doc.addForm(kSlip, 2, true, 0);
        doc.addForm(kSlip, 40, true, 0);
        doc.addForm(kSummary, 40, true, 0);
        const QList<int> ids = instanceIds(doc);
        QCOMPARE(ids, (QList<int>{1, 2, 3, 4, 40, 40}));
        QCOMPARE(doc.getNextInstanceId(), 5);
    }

    // Two slips added in the return view, with different data: an unchanged
    // return equals its snapshot, and an edit shows as a change.
    void unchangedReturnWithSeveralSlipsEqualsItsCopy()
    {
        IndividualTaxData live(nullptr, 0);
        fillT106(live, {100.0, 250.0, 0.0});
        IndividualTaxData snapshot(nullptr, 0);
        snapshot.copyFrom(live);
        QVERIFY(live == snapshot);
        QVERIFY(!(live != snapshot));

        // Entry 3 is the third slip, the one filled with 0.0.
        slipAt(live, 3)->fld_NonResiName = "Globex GmbH";
        QVERIFY(live != snapshot);
        snapshot.copyFrom(live);
        QVERIFY(!(live != snapshot));
    }

    void findForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("instanceId");
        QTest::addColumn<int>("entry");
        // entry is the list index of the expected form, or -1 for null. Instance id 0 asks for the
        // first form of the type.
        QTest::newRow("first of a type") << kSlip << 0 << 1;
        QTest::newRow("by instance id") << kSlip << 3 << 2;
        QTest::newRow("by instance id, type matters") << kSummary << 3 << -1;
        QTest::newRow("unknown instance id") << kSlip << 99 << -1;
        QTest::newRow("type not held") << int(FORM_T1134) << 0 << -1;
    }

    void findForm()
    {
        QFETCH(int, type);
        QFETCH(int, instanceId);
        QFETCH(int, entry);
        IndividualTaxData doc(nullptr, 0);
        fillT106(doc, {1.0, 2.0});
        // Confirms the id layout the rows rely on: summary 1, slips 2 and 3.
        QCOMPARE(instanceIds(doc), (QList<int>{1, 2, 3}));
        CTaxData_Form* expected = entry < 0 ? nullptr : doc.getForms().at(size_t(entry))->form;
        QCOMPARE(doc.findForm(type, instanceId), expected);
    }

    void mainFormAndDeducedTaxpayer()
    {
        IndividualTaxData doc(nullptr, 0);
        doc.setMainFormType(kSummary);
        // With no summary listed, mainFormData gives null, and deduceEntity logs the info message
        // and gives null too.
        QVERIFY(!doc.mainFormData());
        QTest::ignoreMessage(QtInfoMsg, "main form data NOT found");
        QVERIFY(!doc.deduceEntity());

        doc.addForm(kSlip, 0, true, 0);
        // The summary is added after a slip, so mainFormData finds it by type, not by position.
        auto* summary = static_cast<TaxData_T106Summary*>(doc.addForm(kSummary, 0, true, 0)->form);
        QCOMPARE(doc.mainFormData(), summary);
        QVERIFY(doc.isMainFormType(kSummary));
        QVERIFY(!doc.isT1013Return());

        // The summary itself decides: a partnership filer tells no taxpayer.
        summary->fld_ClaimType = TaxData_T106Summary::CLAIM_PARTNERSHIP;
        QVERIFY(!doc.deduceEntity());
        summary->fld_ClaimType = TaxData_T106Summary::CLAIM_CORPORATION;
        summary->fld_CorpName = "Acme Inc.";
        summary->fld_BN1 = "123456789";
        // deduceEntity hands back a new record that the caller owns, hence the unique_ptr.
        std::unique_ptr<EntityEntry> entity(doc.deduceEntity());
        QVERIFY(entity);
        QVERIFY(entity->isCorp());
        QCOMPARE(QString(entity->getGovID()), QString("123456789"));
    }

    void removeForm()
    {
        IndividualTaxData doc(nullptr, 0);
        fillT106(doc, {1.0, 2.0});
        // QPointer turns null when the form is deleted, which is how the test sees each deletion.
        QPointer<CTaxData_Form> slip = doc.getForms().at(1)->form;

        // A null form is ignored.
        doc.removeForm(nullptr, true);
        QCOMPARE(doc.countForms(0), 3);

        // A form no entry holds is left alone.
        CTaxData_Form* stranger = new TaxData_T106Slip;
        QPointer<CTaxData_Form> watched = stranger;
        doc.removeForm(stranger, true);
        QVERIFY(watched);
        QCOMPARE(doc.countForms(0), 3);

        // Without unlink it is deleted.
        doc.removeForm(stranger, false);
        QVERIFY(!watched);

        // Even with unlink set, removing a listed form drops its entry and deletes the form. The
        // remaining ids keep their gap, 1 and 3, so nothing is renumbered.
        doc.removeForm(slip, true);
        QVERIFY(!slip);
        QCOMPARE(entryTypes(doc), (QList<int>{kSummary, kSlip}));
        QCOMPARE(instanceIds(doc), (QList<int>{1, 3}));

        // A listed form never stays listed once deleted.
        QPointer<CTaxData_Form> last = doc.getForms().at(1)->form;
        // Without unlink, a listed form is deleted and its entry is dropped too.
        doc.removeForm(last, false);
        QVERIFY(!last);
        QCOMPARE(entryTypes(doc), (QList<int>{kSummary}));
    }

    void clearDeletesFormsOnly()
    {
        auto corp = taxpayer(EntityEntry::ENTITY_CORP);
        IndividualTaxData doc(corp.get(), 12);
        // startNewT106 sets the main type and spends two ids, so the counter stands at 3. clear
        // then resets none of the main type, record id, taxpayer or counter.
        doc.startNewT106();
        QPointer<CTaxData_Form> summary = doc.mainFormData();
        doc.clear();
        QVERIFY(!summary);
        QVERIFY(doc.getForms().empty());
        QCOMPARE(doc.getMainFormType(), kSummary);
        QCOMPARE(doc.getRecordId(), 12);
        QVERIFY(doc.getEntity());
        QCOMPARE(doc.getNextInstanceId(), 3);
    }

    void copyFrom()
    {
        IndividualTaxData source(nullptr, 0);
        fillT106(source, {10.0, 20.0});
        // extra 17 checks that copyFrom carries each entry's extra across.
        source.addForm(kSlip, 0, true, 17);
        auto* summary = static_cast<TaxData_T106Summary*>(source.mainFormData());
        summary->fld_CorpName = "Acme Inc.";

        auto trust = taxpayer(EntityEntry::ENTITY_TRUST);
        IndividualTaxData copy(trust.get(), 5);
        // The copy's three T1135 forms are replaced by the source's forms, and the first one is
        // deleted, as the QPointer check shows.
        copy.addForm(FORM_T1135, 0, true, 0);
        copy.addForm(FORM_T1135, 0, true, 0);
        copy.addForm(FORM_T1135, 0, true, 0);
        QPointer<CTaxData_Form> old = copy.getForms().front()->form;
        const int nextBefore = copy.getNextInstanceId();

        // copyFrom returns the object it was called on.
        QCOMPARE(&copy.copyFrom(source), &copy);
        QVERIFY(!old);
        QCOMPARE(copy.getMainFormType(), kSummary);
        QCOMPARE(copy.getFileVersion(), 66098u);
        QCOMPARE(entryTypes(copy), entryTypes(source));
        QCOMPARE(instanceIds(copy), instanceIds(source));
        QCOMPARE(copy.getForms().back()->extra, 17);
        // The copy's own members stay.
        QCOMPARE(copy.getNextInstanceId(), nextBefore);
        QCOMPARE(copy.getRecordId(), 5);
        QVERIFY(copy.getEntity()->isTrust());
        QVERIFY(copy.getNote().isEmpty());
        // Copies, not shared forms.
        QVERIFY(copy.mainFormData() != summary);
        QCOMPARE(fieldText(copy.mainFormData(), "fld_CorpName"), QString("Acme Inc."));
        // m_val reads the field's stored number directly.
        QCOMPARE(slipAt(copy, 2)->fld_P3TangibleStockSold.m_val, 20.0);
        QVERIFY(copy == source);

        // An edit of the copy leaves the source alone.
        slipAt(copy, 1)->fld_P3TangibleStockSold = 99.0;
        QCOMPARE(slipAt(source, 1)->fld_P3TangibleStockSold.m_val, 10.0);
        QVERIFY(copy != source);
    }

    void compare_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("equal");
        QTest::newRow("unchanged") << "" << true;
        // Equal after reordering shows that forms are matched by type and instance id, not by list
        // position.
        QTest::newRow("same forms, another order") << "reorder" << true;
        QTest::newRow("a slip edited") << "edit slip" << false;
        QTest::newRow("the summary edited") << "edit summary" << false;
        QTest::newRow("a slip more") << "add slip" << false;
        QTest::newRow("a slip less") << "remove slip" << false;
        QTest::newRow("a slip with another instance id") << "renumber" << false;
    }

    void compare()
    {
        QFETCH(QString, change);
        QFETCH(bool, equal);
        IndividualTaxData a(nullptr, 0);
        fillT106(a, {1.0, 2.0});
        IndividualTaxData b(nullptr, 0);
        if (change == "reorder") {
            // Slips first, then the summary; each keeps its id.
            b.addForm(kSlip, 2, true, 0);
            b.addForm(kSlip, 3, true, 0);
            b.addForm(kSummary, 1, true, 0);
            slipAt(b, 0)->fld_P3TangibleStockSold = 1.0;
            slipAt(b, 1)->fld_P3TangibleStockSold = 2.0;
        } else if (change == "renumber") {
            b.addForm(kSummary, 1, true, 0);
            b.addForm(kSlip, 2, true, 0);
            // The same data under id 9 instead of 3 fails to match, so instance ids take part in
            // the comparison.
            b.addForm(kSlip, 9, true, 0);
            slipAt(b, 1)->fld_P3TangibleStockSold = 1.0;
            slipAt(b, 2)->fld_P3TangibleStockSold = 2.0;
        } else {
            b.copyFrom(a);
        }
        if (change == "edit slip")
            slipAt(b, 2)->fld_NonResiName = "Globex";
        else if (change == "edit summary")
            formAt<TaxData_T106Summary>(b, 0)->fld_Amended = true;
        else if (change == "add slip")
            b.addForm(kSlip, 0, true, 0);
        else if (change == "remove slip")
            b.removeForm(b.getForms().back()->form, true);
        // Checks both directions, and that != is the negation of ==.
        QCOMPARE(a == b, equal);
        QCOMPARE(b == a, equal);
        QCOMPARE(a != b, !equal);
    }

    // A form of a type a return holds once is compared with the first of its
    // type only, whatever its instance id.
    void singleInstanceTypesMatchTheFirstOfTheirType()
    {
        IndividualTaxData a(nullptr, 0);
        a.addForm(kSummary, 1, true, 0);
        IndividualTaxData b(nullptr, 0);
        // Summary ids 1 and 8 still match because the summary is a type held once.
        b.addForm(kSummary, 8, true, 0);
        QVERIFY(a == b);
        QVERIFY(a.sameForms(b));

        // Entries only this return has are not looked for by sameForms.
        a.addForm(kSlip, 0, true, 0);
        QVERIFY(a.sameForms(b));
        QVERIFY(!b.sameForms(a));
        // Here sameForms gives true in one direction only, yet the returns are unequal, so ==
        // checks more than a's own sameForms call.
        QVERIFY(a != b);
    }

    // Of two slips sharing an instance id, the one listed first is the one
    // compared.
    void formsSharingAnIdMatchTheFirst()
    {
        IndividualTaxData a(nullptr, 0);
        a.addForm(kSlip, 5, true, 0);
        a.addForm(kSlip, 5, true, 0);
        slipAt(a, 0)->fld_P3TangibleStockSold = 1.0;
        slipAt(a, 1)->fld_P3TangibleStockSold = 2.0;
        // b's one slip with id 5 matches only when it holds the first slip's value, 1.0.
        for (const double sold : {1.0, 2.0}) {
            IndividualTaxData b(nullptr, 0);
            b.addForm(kSlip, 5, true, 0);
            slipAt(b, 0)->fld_P3TangibleStockSold = sold;
            QCOMPARE(a.sameForms(b), sold == 1.0);
        }
    }

    void walkWithoutForms()
    {
        IndividualTaxData doc(nullptr, 0);
        RecordingVisitor visitor;
        int marker = 0;
        doc.forEachForm(visitor, &marker);
        QCOMPARE(visitor.calls, (QStringList{"begin", "end"}));
        QCOMPARE(visitor.count, 0);
    }

    void walkStopsWhenAVisitSaysSo()
    {
        IndividualTaxData doc(nullptr, 0);
        fillT106(doc, {1.0, 2.0, 3.0});
        RecordingVisitor visitor(2);
        int marker = 0;
        doc.forEachForm(visitor, &marker);
        QCOMPARE(visitor.calls, (QStringList{"begin", QStringLiteral("visit %1").arg(FORM_T106_SUMMARY),
                                             QStringLiteral("visit %1").arg(FORM_T106_SLIP), "end"}));
        // The same pointer reaches begin, each visit and end.
        QCOMPARE(visitor.params, (QList<void*>{&marker, &marker, &marker, &marker}));
    }

    void baseVisitorCountsEveryForm()
    {
        IndividualTaxData doc(nullptr, 0);
        fillT106(doc, {1.0, 2.0, 3.0, 4.0});
        CEnumTaxFormObj visitor;
        QCOMPARE(visitor.count, 0);
        doc.forEachForm(visitor, nullptr);
        // Five forms are one summary and four slips. The count is not reset when a walk starts.
        QCOMPARE(visitor.count, 5);
        // The same visitor again carries its count on.
        doc.forEachForm(visitor, nullptr);
        QCOMPARE(visitor.count, 10);
    }

    void coupledFlagVisitor()
    {
        IndividualTaxData doc(nullptr, 0);
        fillT106(doc, {1.0, 2.0});
        CSetCoupledFlagObj visitor;
        bool coupled = true;
        // The visitor reads the bool through the parameter and sets it on every form. Its count
        // accumulates to 3, then 6 over the two walks.
        doc.forEachForm(visitor, &coupled);
        QCOMPARE(visitor.count, 3);
        for (const FormEntry* entry : doc.getForms())
            QVERIFY(entry->form->isCoupledReturn());
        coupled = false;
        doc.forEachForm(visitor, &coupled);
        for (const FormEntry* entry : doc.getForms())
            QVERIFY(!entry->form->isCoupledReturn());
        QCOMPARE(visitor.count, 6);
    }

    void netfileVisitor_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("formCount");
        // formCount is the record's nFormCount after one visit. Only type 35 raises it. The four
        // listed types are not written, though their visit still returns true and count still
        // rises.
        QTest::newRow("a form") << kSlip << true << 0;
        QTest::newRow("type 35 is counted") << 35 << true << 1;
        for (int skipped : {19, 22, 33, 109})
            QTest::addRow("type %d passed over", skipped) << skipped << false << 0;
    }

    void netfileVisitor()
    {
        QFETCH(int, type);
        QFETCH(bool, written);
        QFETCH(int, formCount);
        NetfileForm form(type);
        // A bare entry that no return holds, pointing at the form on the stack, so the visitor is
        // called without a walk.
        FormEntry entry;
        entry.formType = type;
        entry.form = &form;
        NetfileGenObjParamStru record;
        record.cFlag = 7;
        CNetfileGenObj visitor;
        QVERIFY(visitor.visit(&entry, &record));
        QCOMPARE(visitor.count, 1);
        QCOMPARE(form.records.size(), written ? 1 : 0);
        if (written) {
            // The visitor passes the record's cFlag as the flag and forwards the same record
            // object.
            QCOMPARE(form.flags.front(), static_cast<unsigned char>(7));
            QCOMPARE(form.records.front(), &record);
        }
        QCOMPARE(record.nFormCount, formCount);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestIndividualTaxData)

#include "tst_individualtaxdata.moc"
