/*
 * Tests the whole-return recalculation and the services built around it. The helpers in the
 * anonymous namespace build T106 and T1134 returns without a taxpayer. The slots then call
 * calculateAll or calculateAdded and check how slips and supplements are numbered, counted and
 * given the main form's identity, period and amended status. Other slots check
 * fillEntityIntoMainForm field by field against a fresh form, the T183 kept beside a trust's
 * T1135, getFilingInfo, setFilingResult and defaultFileName. init() resets the business e-file
 * number in the application config before every test, and main() creates the TabWndApp before the
 * tests because theApp() and its config are used throughout.
 */
#include "FormEntry.h"
#include "FormFactory.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "ReturnTestData.h"
#include "TabWndApp.h"

#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "sch89/TaxData_Sch89.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"
#include "t1134/TaxData_T1134.h"
#include "t1134/TaxData_T1134Supplement.h"
#include "t183/TaxData_T183Trust.h"
#include "t2054/TaxData_T2054.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace returntest;

namespace {

// Period bounds written by both builders; the tests compare the dates the slips and supplements
// receive against these two values.
const QDate kYearStart(2024, 1, 1);
const QDate kYearEnd(2024, 12, 31);

// A T106 return without taxpayer: the summary (a partnership filer), then
// slips with the given box I amounts, the second one marked deleted.
void buildT106(IndividualTaxData& doc, bool amended, const QList<double>& amounts)
{
    // No starter runs, so the main form type is set by hand; the summary then sits at entry 0 and
    // the slips follow from entry 1 in the order of amounts.
    doc.setMainFormType(FORM_T106_SUMMARY);
    // addForm returns the new entry; its form is cast to the concrete class that the factory
    // creates for this type.
    auto* summary = static_cast<TaxData_T106Summary*>(doc.addForm(FORM_T106_SUMMARY, 0, true, 0)->form);
    summary->fld_Amended = amended;
    summary->fld_ClaimType = TaxData_T106Summary::CLAIM_PARTNERSHIP;
    summary->fld_PN1 = "987654321";
    summary->fld_PN2 = "0002";
    summary->fld_fromdate = kYearStart;
    summary->fld_todate = kYearEnd;
    for (double amount : amounts) {
        auto* slip = static_cast<TaxData_T106Slip*>(doc.addForm(FORM_T106_SLIP, 0, true, 0)->form);
        slip->fld_P3TangibleStockSold = amount;
    }
    // Entry 2 is the second slip, so amounts must hold at least two values; with {100, 200, 400}
    // the deleted slip is the one holding 200.
    formAt<TaxData_T106Slip>(doc, 2)->fld_slipAction = TaxData_T106Slip::ACTION_DELETED;
}

// The summary's identity and period copied into the slip by hand.
void holdPartI(TaxData_T106Slip& slip, const TaxData_T106Summary& summary, bool amended)
{
    // A slip stores the amended state as 1 or 0 in sumStatus; this copies by hand what a
    // recalculation would write, for slips that were never calculated.
    slip.fld_sumStatus = amended ? 1 : 0;
    slip.fld_ClaimType = summary.fld_ClaimType;
    slip.fld_PN1 = summary.fld_PN1;
    slip.fld_PN2 = summary.fld_PN2;
    slip.fld_fromdate = summary.fld_fromdate;
    slip.fld_todate = summary.fld_todate;
}

// A T1134 return without taxpayer: the T1134 with the given kind of filer
// and every identity filled, then two supplements holding older identities.
void buildT1134(IndividualTaxData& doc, int claimType, bool amended)
{
    doc.setMainFormType(FORM_T1134);
    auto* t1134 = static_cast<TaxData_T1134*>(doc.addForm(FORM_T1134, 0, true, 0)->form);
    t1134->fld_ClaimType = claimType;
    t1134->fld_Amended = amended;
    t1134->fld_SIN = "046454286";
    t1134->fld_firstname = "Ann";
    t1134->fld_lastname = "Lee";
    t1134->fld_BN1 = "123456789";
    t1134->fld_BN2 = "0001";
    t1134->fld_PN1 = "987654321";
    t1134->fld_PN2 = "0002";
    t1134->fld_trust_name = "Lee Family Trust";
    t1134->fld_trust_number = "T12345678";
    t1134->fld_fromdate = kYearStart;
    t1134->fld_todate = kYearEnd;
    // Both supplements start with "old" in every identity field, so each test can see which fields
    // the recalculation overwrites, which it empties and which it leaves alone.
    for (int i = 0; i < 2; ++i) {
        auto* supp = static_cast<TaxData_T1134Supplement*>(doc.addForm(FORM_T1134_SUPP, 0, true, 0)->form);
        for (CStringField* field :
             {&supp->fld_SIN, &supp->fld_firstname, &supp->fld_lastname, &supp->fld_BN1, &supp->fld_BN2, &supp->fld_PN1,
              &supp->fld_PN2, &supp->fld_trust_name, &supp->fld_trust_number, &supp->fld_CorpName})
            *field = "old";
        // Starts at 1 so that a recalculation of a return that is not amended visibly resets it to
        // 0.
        supp->fld_sumStatus = 1;
    }
}

} // namespace

// The whole-return recalculation, the synchronisation of slips and
// supplements, the taxpayer's identity in the main form and the small
// filing services of the return.
class TestRecalculation : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so the test that changes the e-file number does not carry it
    // into later tests.
    void init() { theApp()->config.BusinessEFileNum = "EF1234"; }

    void t106SlipsFollowTheSummary_data()
    {
        QTest::addColumn<bool>("amended");
        QTest::addColumn<int>("sumStatus");
        QTest::addColumn<int>("deletedAction");
        QTest::addColumn<double>("boxI");
        // Only an amended return keeps a slip deleted, and leaves it out.
        QTest::newRow("original") << false << 0 << 0 << 700.0;
        // Worked: the original return totals 100 + 200 + 400 = 700 and resets the deleted slip's
        // action to 0; the amended one keeps the action at 2 and leaves out its 200, giving 500.
        QTest::newRow("amended") << true << 1 << 2 << 500.0;
    }

    void t106SlipsFollowTheSummary()
    {
        QFETCH(bool, amended);
        QFETCH(int, sumStatus);
        QFETCH(int, deletedAction);
        QFETCH(double, boxI);
        IndividualTaxData doc(nullptr, 0);
        buildT106(doc, amended, {100.0, 200.0, 400.0});
        // nullptr means no form is the edited one; for a T106 return the slip synchronisation
        // still runs.
        doc.calculateAll(nullptr);

        // Every slip is numbered by its place and counts all three, the deleted one included, even
        // when the amended total leaves it out of box I.
        for (int n = 1; n <= 3; ++n) {
            auto* slip = formAt<TaxData_T106Slip>(doc, n);
            QCOMPARE(slip->fld_indexSlip.m_val, double(n));
            QCOMPARE(slip->fld_TotalSlips.m_val, 3.0);
            QCOMPARE(slip->fld_sumStatus.m_val, sumStatus);
            QCOMPARE(slip->fld_ClaimType.m_val, int(TaxData_T106Summary::CLAIM_PARTNERSHIP));
            QCOMPARE(QString(slip->fld_PN1.m_val), QString("987654321"));
            QCOMPARE(QString(slip->fld_PN2.m_val), QString("0002"));
            QCOMPARE(slip->fld_fromdate.m_val, kYearStart);
            QCOMPARE(slip->fld_todate.m_val, kYearEnd);
        }
        QCOMPARE(formAt<TaxData_T106Slip>(doc, 2)->fld_slipAction.m_val, deletedAction);
        auto* summary = formAt<TaxData_T106Summary>(doc, 0);
        QCOMPARE(summary->fld_NumOfT106Slips.m_val, 3.0);
        QCOMPARE(summary->fld_TotalBoxI.m_val, boxI);

        // Slips added or removed are numbered and counted again.
        doc.removeForm(doc.getForms().at(1)->form, true);
        doc.calculateAll(nullptr);
        QCOMPARE(formAt<TaxData_T106Slip>(doc, 1)->fld_indexSlip.m_val, 1.0);
        QCOMPARE(formAt<TaxData_T106Slip>(doc, 2)->fld_indexSlip.m_val, 2.0);
        QCOMPARE(formAt<TaxData_T106Slip>(doc, 2)->fld_TotalSlips.m_val, 2.0);
        QCOMPARE(summary->fld_NumOfT106Slips.m_val, 2.0);
    }

    // A file that holds slips only: they are numbered and keep their identity.
    void t106SlipsWithoutSummary()
    {
        IndividualTaxData doc(nullptr, 0);
        // With no summary the slips start at entry 0; sumStatus falls back to 0, while ClaimType
        // and the business number stay as the slips hold them.
        doc.setMainFormType(FORM_T106_SUMMARY);
        for (int i = 0; i < 2; ++i) {
            auto* slip = static_cast<TaxData_T106Slip*>(doc.addForm(FORM_T106_SLIP, 0, true, 0)->form);
            slip->fld_sumStatus = 1;
            slip->fld_ClaimType = 0;
            slip->fld_BN1 = "555555555";
        }
        doc.calculateAll(nullptr);
        for (int n = 1; n <= 2; ++n) {
            auto* slip = formAt<TaxData_T106Slip>(doc, n - 1);
            QCOMPARE(slip->fld_indexSlip.m_val, double(n));
            QCOMPARE(slip->fld_TotalSlips.m_val, 2.0);
            QCOMPARE(slip->fld_sumStatus.m_val, 0);
            QCOMPARE(slip->fld_ClaimType.m_val, 0);
            QCOMPARE(QString(slip->fld_BN1.m_val), QString("555555555"));
        }
    }

    // A corporation's identity reaches the summary first, and the slips in
    // the same recalculation; what the user typed over it does not last.
    void t106TaxpayerIdentityReachesTheSlips()
    {
        auto corp = taxpayer(EntityEntry::ENTITY_CORP);
        IndividualTaxData doc(corp.get(), 0);
        doc.startNewT106();
        // Writes the taxpayer's business number and address into the summary; the values typed
        // over them below test which of these the recalculation restores.
        doc.fillEntityIntoMainForm(true);
        auto* summary = formAt<TaxData_T106Summary>(doc, 0);
        summary->fld_BN1 = "typed";
        summary->fld_addr = "2 Other St";
        // With the summary as edited form, the recalculation puts the taxpayer's business number
        // back over "typed" and passes it on to the slip in the same call, while the typed address
        // stays.
        doc.calculateAll(summary);
        auto* slip = formAt<TaxData_T106Slip>(doc, 1);
        QCOMPARE(QString(summary->fld_BN1.m_val), QString("123456789"));
        QCOMPARE(QString(slip->fld_BN1.m_val), QString("123456789"));
        QCOMPARE(QString(slip->fld_BN2.m_val), QString("0001"));
        QCOMPARE(slip->fld_ClaimType.m_val, 0);
        QCOMPARE(QString(summary->fld_addr.m_val), QString("2 Other St"));
    }

    // A slip added at the end leaves the return exactly as a whole
    // recalculation would: after one, only the added slip calculates; when
    // something changed since that the slips copy, or the return was never
    // recalculated, it is recalculated whole.
    void t106AddedSlipAsAWholeRecalculation_data()
    {
        QTest::addColumn<QString>("since");
        QTest::addColumn<bool>("amended");
        QTest::addColumn<double>("boxI");
        QTest::newRow("nothing") << "" << false << 1500.0;
        QTest::newRow("nothing, amended: the deleted slip stays out") << "" << true << 1300.0;
        QTest::newRow("the summary's partnership number") << "partnership number" << false << 1500.0;
        QTest::newRow("the summary's period") << "period" << false << 1500.0;
        QTest::newRow("the return became amended") << "amended" << false << 1500.0;
        QTest::newRow("the taxpayer's business number") << "taxpayer" << false << 1500.0;
        QTest::newRow("a slip removed") << "removed" << false << 1400.0;
        QTest::newRow("a slip added without recalculation") << "added" << false << 2500.0;
        QTest::newRow("never recalculated") << "never" << false << 1500.0;
        QTest::newRow("the form is not the last") << "not last" << false << 1700.0;
    }

    void t106AddedSlipAsAWholeRecalculation()
    {
        QFETCH(QString, since);
        QFETCH(bool, amended);
        QFETCH(double, boxI);
        auto corp = taxpayer(EntityEntry::ENTITY_CORP);
        // The same return twice: one adds its slip as the return view does,
        // the other is recalculated whole after the same addition.
        IndividualTaxData added(nullptr, 0);
        IndividualTaxData whole(nullptr, 0);
        // Both returns get the same forms and the same change, so after their two different
        // recalculations they can be compared whole.
        for (IndividualTaxData* doc : {&added, &whole}) {
            buildT106(*doc, amended, {100.0, 200.0, 400.0});
            // Only this row gives the return a taxpayer, so that a later change to the taxpayer's
            // business number is something the slips must copy.
            if (since == "taxpayer")
                doc->setEntity(corp.get());
            auto* summary = formAt<TaxData_T106Summary>(*doc, 0);
            if (since == "never") {
                // The slips hold the summary's Part I, as a file brings them,
                // but were never calculated.
                for (int n = 1; n <= 3; ++n)
                    holdPartI(*formAt<TaxData_T106Slip>(*doc, n), *summary, amended);
            } else {
                // This earlier recalculation is what calculateAdded can build on; the "never" row
                // skips it, so only a whole recalculation can give the right result there.
                doc->calculateAll(nullptr);
            }
            if (since == "partnership number")
                summary->fld_PN1 = "111111111";
            else if (since == "period")
                summary->fld_todate = kYearEnd.addDays(-1);
            else if (since == "amended")
                summary->fld_Amended = true;
            else if (since == "taxpayer")
                doc->getEntity()->update("", "Acme Inc.", EntityEntry::ENTITY_CORP, "888888888", "1 Bay St",
                                         "Toronto ON", "Canada", "M5J 2N8", "", "");
            else if (since == "removed")
                doc->removeForm(doc->getForms().at(1)->form, true);
            else if (since == "added") {
                auto* more = static_cast<TaxData_T106Slip*>(doc->addForm(FORM_T106_SLIP, 0, true, 0)->form);
                holdPartI(*more, *summary, amended);
                more->fld_P3TangibleStockSold = 1000.0;
            }
            auto* slip = static_cast<TaxData_T106Slip*>(doc->addForm(FORM_T106_SLIP, 0, true, 0)->form);
            slip->fld_P3TangibleStockSold = 800.0;
        }
        // A form that is not the last one is no addition.
        const size_t edited = since == "not last" ? 1 : added.getForms().size() - 1;
        if (since == "not last") {
            formAt<TaxData_T106Slip>(added, 1)->fld_P3TangibleStockSold = 300.0;
            formAt<TaxData_T106Slip>(whole, 1)->fld_P3TangibleStockSold = 300.0;
        }
        // The same form is handed to both calls, so the only difference between the two returns is
        // calculateAdded against calculateAll.
        added.calculateAdded(added.getForms().at(edited)->form);
        whole.calculateAll(whole.getForms().at(edited)->form);

        // The returns compare equal only if calculateAdded left every form as the whole
        // recalculation did, whichever path it chose.
        QVERIFY(added == whole);
        const int slips = int(added.getForms().size()) - 1;
        for (int n = 1; n <= slips; ++n) {
            QCOMPARE(formAt<TaxData_T106Slip>(added, n)->fld_indexSlip.m_val, double(n));
            QCOMPARE(formAt<TaxData_T106Slip>(added, n)->fld_TotalSlips.m_val, double(slips));
        }
        auto* summary = formAt<TaxData_T106Summary>(added, 0);
        QCOMPARE(summary->fld_NumOfT106Slips.m_val, double(slips));
        QCOMPARE(summary->fld_TotalBoxI.m_val, boxI);
        // The added slip's own total shows that the slip itself was calculated, not only numbered.
        QCOMPARE(formAt<TaxData_T106Slip>(added, slips)->fld_P3TotalSold.m_val, 800.0);
        // What changed since reached every slip, the first as the added one.
        for (int n : {1, slips}) {
            auto* each = formAt<TaxData_T106Slip>(added, n);
            QCOMPARE(QString(each->fld_PN1.m_val), QString(summary->fld_PN1.m_val));
            QCOMPARE(QString(each->fld_BN1.m_val), QString(summary->fld_BN1.m_val));
            QCOMPARE(each->fld_todate.m_val, summary->fld_todate.m_val);
            QCOMPARE(each->fld_sumStatus.m_val, summary->fld_Amended ? 1 : 0);
        }
    }

    // Any other return is recalculated whole when a form is added.
    void addedSupplementRecalculatesTheT1134()
    {
        IndividualTaxData doc(nullptr, 0);
        // Claim type 1 is the corporation kind, as in the data rows of the synchronisation test
        // below.
        buildT1134(doc, 1, false);
        doc.calculateAll(nullptr);
        auto* t1134 = formAt<TaxData_T1134>(doc, 0);
        t1134->fld_BN1 = "222222222";
        auto* supp = static_cast<TaxData_T1134Supplement*>(doc.addForm(FORM_T1134_SUPP, 0, true, 0)->form);
        // A T1134 return does not take the shortcut: all three supplements get the new business
        // number and a count of 3, as after calculateAll.
        doc.calculateAdded(supp);
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(QString(formAt<TaxData_T1134Supplement>(doc, n)->fld_BN1.m_val), QString("222222222"));
            QCOMPARE(formAt<TaxData_T1134Supplement>(doc, n)->fld_TotalSlips.m_val, 3.0);
        }
    }

    void t1134SupplementsFollowTheirT1134_data()
    {
        QTest::addColumn<int>("claimType");
        QTest::addColumn<bool>("amended");
        // SIN, first, last, BN1, BN2, PN1, PN2, trust name, trust number, corporation name
        QTest::addColumn<QStringList>("identity");
        // Per kind of filer, the supplements take only the main form's matching identity: SIN and
        // names for an individual, BN1 and BN2 for a corporation, PN1 and PN2 for a partnership,
        // the trust's name and number for a trust. The business and partnership numbers of other
        // kinds are emptied, unless no kind was chosen.
        QTest::newRow("individual") << 0 << false
                                    << QStringList{"046454286", "Ann", "Lee", "", "", "", "", "old", "old", "old"};
        QTest::newRow("corporation, amended: partnership number emptied")
            << 1 << true << QStringList{"old", "old", "old", "123456789", "0001", "", "", "old", "old", "old"};
        QTest::newRow("partnership") << 3 << false << QStringList{"old",       "old",  "old", "",    "",
                                                                  "987654321", "0002", "old", "old", "old"};
        QTest::newRow("trust: name and number copied")
            << 2 << false
            << QStringList{"old", "old", "old", "old", "old", "old", "old", "Lee Family Trust", "T12345678", "old"};
        QTest::newRow("kind not chosen: identity kept")
            << -1 << true << QStringList{"old", "old", "old", "old", "old", "old", "old", "old", "old", "old"};
    }

    void t1134SupplementsFollowTheirT1134()
    {
        QFETCH(int, claimType);
        QFETCH(bool, amended);
        QFETCH(QStringList, identity);
        IndividualTaxData doc(nullptr, 0);
        buildT1134(doc, claimType, amended);
        // Unlike the identity, the index, count, amended state, claim type and period reach every
        // supplement whatever the kind of filer.
        doc.calculateAll(nullptr);
        for (int n = 1; n <= 2; ++n) {
            auto* supp = formAt<TaxData_T1134Supplement>(doc, n);
            QCOMPARE(supp->fld_indexSlip.m_val, double(n));
            QCOMPARE(supp->fld_TotalSlips.m_val, 2.0);
            QCOMPARE(supp->fld_sumStatus.m_val, amended ? 1 : 0);
            QCOMPARE(supp->fld_ClaimType.m_val, claimType);
            const QStringList got{supp->fld_SIN,          supp->fld_firstname, supp->fld_lastname, supp->fld_BN1,
                                  supp->fld_BN2,          supp->fld_PN1,       supp->fld_PN2,      supp->fld_trust_name,
                                  supp->fld_trust_number, supp->fld_CorpName};
            QCOMPARE(got, identity);
            QCOMPARE(supp->fld_fromdate.m_val, kYearStart);
            QCOMPARE(supp->fld_todate.m_val, kYearEnd);
        }
        QCOMPARE(formAt<TaxData_T1134>(doc, 0)->fld_NumOfT1134Supps.m_val, 2.0);
    }

    // A third supplement: each is numbered by its place, all get the count.
    void t1134SupplementsNumberedInOrder()
    {
        IndividualTaxData doc(nullptr, 0);
        buildT1134(doc, 1, false);
        // The third supplement is added after the two built ones and holds no values of its own.
        doc.addForm(FORM_T1134_SUPP, 0, true, 0);
        doc.calculateAll(nullptr);
        for (int n = 1; n <= 3; ++n) {
            auto* supp = formAt<TaxData_T1134Supplement>(doc, n);
            QCOMPARE(supp->fld_indexSlip.m_val, double(n));
            QCOMPARE(supp->fld_TotalSlips.m_val, 3.0);
        }
        QCOMPARE(formAt<TaxData_T1134>(doc, 0)->fld_NumOfT1134Supps.m_val, 3.0);
    }

    void t1134SupplementsWithoutT1134()
    {
        IndividualTaxData doc(nullptr, 0);
        buildT1134(doc, 0, false);
        // Removing the main form leaves the two supplements at entries 0 and 1; with nothing to
        // copy from they keep their identity, have no period and fall back to sumStatus 0.
        doc.removeForm(doc.mainFormData(), true);
        doc.calculateAll(nullptr);
        QCOMPARE(entryTypes(doc), (QList<int>{FORM_T1134_SUPP, FORM_T1134_SUPP}));
        for (int n = 1; n <= 2; ++n) {
            auto* supp = formAt<TaxData_T1134Supplement>(doc, n - 1);
            QCOMPARE(supp->fld_indexSlip.m_val, double(n));
            QCOMPARE(supp->fld_TotalSlips.m_val, 2.0);
            QCOMPARE(supp->fld_sumStatus.m_val, 0);
            QCOMPARE(QString(supp->fld_SIN.m_val), QString("old"));
            QVERIFY(!supp->fld_todate.IsValid());
        }
    }

    // Returns of other types calculate every form; T106 and T1134 returns
    // only the edited form and their own synchronisation.
    void whichFormsAreCalculated()
    {
        // Adds a T106 slip to a return of another type; the slip's Part5Total shows whether the
        // recalculation calculated it.
        auto strayslip = [](IndividualTaxData& doc) {
            auto* slip = static_cast<TaxData_T106Slip*>(doc.addForm(FORM_T106_SLIP, 0, true, 0)->form);
            slip->fld_P3TangibleStockSold = 50.0;
            return slip;
        };
        IndividualTaxData sch89(nullptr, 0);
        sch89.startNewSch89();
        TaxData_T106Slip* slip = strayslip(sch89);
        sch89.calculateAll(nullptr);
        // A Schedule 89 return calculates every form, so even the stray slip gets its total of 50.
        QCOMPARE(slip->fld_Part5Total.m_val, 50.0);

        IndividualTaxData t1134(nullptr, 0);
        t1134.startNewT1134();
        slip = strayslip(t1134);
        t1134.calculateAll(nullptr);
        // A T1134 return passes over the stray slip until it is itself the edited form.
        QCOMPARE(slip->fld_Part5Total.m_val, 0.0);
        t1134.calculateAll(slip);
        QCOMPARE(slip->fld_Part5Total.m_val, 50.0);
    }

    void identityIntoMainForm_data()
    {
        QTest::addColumn<int>("mainType");
        QTest::addColumn<int>("entityType");
        QTest::addColumn<bool>("withAddress");
        QTest::addColumn<QVariantMap>("written");
        const int person = EntityEntry::ENTITY_PERSON;
        const int corp = EntityEntry::ENTITY_CORP;
        const int trust = EntityEntry::ENTITY_TRUST;
        const int ptnr = EntityEntry::ENTITY_PARTNERSHIP;

        // Values are the fields' text, so the claim type appears as "0"; only these fields may
        // change from a new form's values.
        const QVariantMap t106Corp{
            {"fld_ClaimType", "0"}, {"fld_BN1", "123456789"}, {"fld_BN2", "0001"}, {"fld_CorpName", "Acme Inc."}};
        QVariantMap withAddr = t106Corp;
        withAddr.insert({{"fld_addr", "1 Bay St"}, {"fld_postcode", "M5J 2N8"}});
        QTest::newRow("T106 corporation, address") << int(FORM_T106_SUMMARY) << corp << true << withAddr;
        QTest::newRow("T106 corporation") << int(FORM_T106_SUMMARY) << corp << false << t106Corp;
        QTest::newRow("T106 person: nothing") << int(FORM_T106_SUMMARY) << person << true << QVariantMap{};

        const QVariantMap sersCorp{{"fld_BN1", "123456789"}, {"fld_corp_name", "Acme Inc."}};
        withAddr = sersCorp;
        withAddr.insert({{"fld_BN2", "0001"}, {"fld_address", "1 Bay St"}, {"fld_postcode", "M5J 2N8"}});
        QTest::newRow("Schedule 89 corporation, address") << int(FORM_SCH89) << corp << true << withAddr;
        QTest::newRow("Schedule 89 corporation") << int(FORM_SCH89) << corp << false << sersCorp;
        QTest::newRow("Schedule 89 partnership: nothing") << int(FORM_SCH89) << ptnr << true << QVariantMap{};
        QTest::newRow("T2054 corporation, address") << int(FORM_T2054) << corp << true << withAddr;
        QTest::newRow("T2054 corporation") << int(FORM_T2054) << corp << false << sersCorp;

        const QVariantMap uhtCorp{{"fld_001", "123456789"}, {"fld_LegalName", "Acme Inc."}};
        withAddr = uhtCorp;
        withAddr.insert({{"fld_address", "1 Bay St"}, {"fld_PostalCode", "M5J 2N8"}});
        QTest::newRow("UHT-2900 corporation, address") << int(FORM_UHT2900) << corp << true << withAddr;
        QTest::newRow("UHT-2900 corporation") << int(FORM_UHT2900) << corp << false << uhtCorp;
        QTest::newRow("UHT-2900 trust: nothing") << int(FORM_UHT2900) << trust << true << QVariantMap{};

        // For a person the identity is written but never the address, even when withAddress is
        // true.
        QTest::newRow("T1134 person: no address")
            << int(FORM_T1134) << person << true
            << QVariantMap{
                   {"fld_ClaimType", "0"}, {"fld_SIN", "046454286"}, {"fld_firstname", "Ann"}, {"fld_lastname", "Lee"}};
        const QVariantMap t1134Corp{{"fld_ClaimType", "1"}, {"fld_BN1", "123456789"}, {"fld_CorpName", "Acme Inc."}};
        withAddr = t1134Corp;
        withAddr.insert({{"fld_addr", "1 Bay St"}, {"fld_postcode", "M5J 2N8"}});
        QTest::newRow("T1134 corporation, address") << int(FORM_T1134) << corp << true << withAddr;
        QTest::newRow("T1134 corporation") << int(FORM_T1134) << corp << false << t1134Corp;
        // The partnership from taxpayer() has an id that is not a whole partnership number, so no
        // field is written.
        QTest::newRow("T1134 partnership, id not a partnership number: nothing")
            << int(FORM_T1134) << ptnr << true << QVariantMap{};
        QTest::newRow("T1134 trust: its number only")
            << int(FORM_T1134) << trust << true << QVariantMap{{"fld_trust_number", "T12345678"}};

        QTest::newRow("T1013 person") << int(FORM_T1013) << person << true
                                      << QVariantMap{{"fld_FirstName", "Ann"},
                                                     {"fld_LastName", "Lee"},
                                                     {"fld_Phone", "613-555-0100"},
                                                     {"fld_GovID", "046454286"}};
        QTest::newRow("T1013 trust") << int(FORM_T1013) << trust << false
                                     << QVariantMap{{"fld_LastName", "Lee Family Trust"},
                                                    {"fld_Phone", "613-555-0142"},
                                                    {"fld_GovID", "T12345678"}};

        QTest::newRow("RC59 corporation") << int(FORM_RC59) << corp << true
                                          << QVariantMap{{"fld_BusinessNumber", "123456789"},
                                                         {"fld_BusinessName", "Acme Inc."},
                                                         {"fld_SoftwareCode", "EX28"}};
        // Without a corporation the RC59 receives only the software code, compared as given.
        QTest::newRow("RC59 person: software code only")
            << int(FORM_RC59) << person << true << QVariantMap{{"fld_SoftwareCode", "EX28"}};
        QTest::newRow("RC59X corporation") << int(FORM_RC59X) << corp << false
                                           << QVariantMap{{"fld_BusinessNumber", "123456789"},
                                                          {"fld_BusinessName", "Acme Inc."},
                                                          {"fld_SoftwareCode", "EX28"}};
        QTest::newRow("RC59X trust: software code only")
            << int(FORM_RC59X) << trust << false << QVariantMap{{"fld_SoftwareCode", "095"}};

        QTest::newRow("T1135 person: no address")
            << int(FORM_T1135) << person << true
            << QVariantMap{
                   {"fld_FilerKind", "0"}, {"fld_SIN", "046454286"}, {"fld_FirstName", "Ann"}, {"fld_LastName", "Lee"}};
        const QVariantMap t1135Corp{
            {"fld_FilerKind", "1"}, {"fld_BusinessNumber", "123456789"}, {"fld_CorpName", "Acme Inc."}};
        withAddr = t1135Corp;
        withAddr.insert({{"fld_Address", "1 Bay St"}, {"fld_PostalCode", "M5J 2N8"}});
        QTest::newRow("T1135 corporation, address") << int(FORM_T1135) << corp << true << withAddr;
        QTest::newRow("T1135 corporation") << int(FORM_T1135) << corp << false << t1135Corp;
        QTest::newRow("T1135 trust") << int(FORM_T1135) << trust << true
                                     << QVariantMap{{"fld_FilerKind", "2"},
                                                    {"fld_TrustNumber", "T12345678"},
                                                    {"fld_TrustName", "Lee Family Trust"}};
        QTest::newRow("T1135 partnership")
            << int(FORM_T1135) << ptnr << true
            << QVariantMap{{"fld_FilerKind", "3"}, {"fld_PtnrNumber", "987654321"}, {"fld_PtnrName", "Lee Partners"}};

        // These main forms take nothing from the taxpayer.
        for (int type : {FORM_T2200, FORM_T1044, FORM_T3010, FORM_NR5})
            QTest::addRow("form type %d: nothing", type) << type << corp << true << QVariantMap{};
    }

    // Exactly the listed fields are written; every other field keeps the
    // value of a new form.
    void identityIntoMainForm()
    {
        QFETCH(int, mainType);
        QFETCH(int, entityType);
        QFETCH(bool, withAddress);
        QFETCH(QVariantMap, written);
        auto who = taxpayer(entityType);
        IndividualTaxData doc(who.get(), 0);
        QVERIFY(doc.startNew(mainType));
        // Returns 0 when a taxpayer and a main form are present.
        QCOMPARE(doc.fillEntityIntoMainForm(withAddress), 0);

        // A new form of the same type gives the values every field not listed must still hold.
        std::unique_ptr<CTaxData_Form> fresh(createForm(mainType));
        const CTaxData_Form* form = doc.mainFormData();
        // Each pair is compared as "name = value", so a failure shows which field differs.
        for (const CField* field : form->getFieldList()) {
            const QString name = field->objectName();
            const QString expected = written.contains(name) ? written.value(name).toString()
                                                            : fieldText(fresh.get(), field->getName().c_str());
            QCOMPARE(QString("%1 = %2").arg(name, field->getVariant().toString()),
                     QString("%1 = %2").arg(name, expected));
        }
        // Also checks each listed name exists; a misspelt key would otherwise never be compared
        // and the row would pass.
        for (const QString& name : written.keys())
            QVERIFY2(form->findField(name.toStdString()), qPrintable(name));
    }

    // A partnership's number reaches the T1134 only as a whole partnership
    // number, split in its two parts; the kind stays the preparer's.
    void t1134PartnershipNumber_data()
    {
        QTest::addColumn<QString>("govId");
        QTest::addColumn<QStringList>("expected"); // PN1, PN2
        // Only nine digits, "RZ" and four digits, after trimming, split into PN1 and PN2; a bare
        // root, an "RC" account or eight digits write nothing.
        QTest::newRow("whole number") << "987654321RZ0002" << QStringList{"987654321", "0002"};
        QTest::newRow("blanks around") << " 987654321RZ0002 " << QStringList{"987654321", "0002"};
        QTest::newRow("root alone") << "987654321" << QStringList{"", ""};
        QTest::newRow("business number") << "987654321RC0002" << QStringList{"", ""};
        QTest::newRow("digit short") << "98765432RZ0002" << QStringList{"", ""};
        QTest::newRow("empty") << "" << QStringList{"", ""};
    }

    void t1134PartnershipNumber()
    {
        QFETCH(QString, govId);
        QFETCH(QStringList, expected);
        auto who = taxpayer(EntityEntry::ENTITY_PARTNERSHIP);
        who->update("", "Lee Partners", EntityEntry::ENTITY_PARTNERSHIP, govId, "", "", "", "", "", "");
        IndividualTaxData doc(who.get(), 0);
        doc.startNewT1134();
        QCOMPARE(doc.fillEntityIntoMainForm(true), 0);
        auto* t1134 = formAt<TaxData_T1134>(doc, 0);
        QCOMPARE((QStringList{t1134->getPN1(), t1134->getPN2()}), expected);
        // The claim type stays -1 and the partnership name empty whatever the number.
        QCOMPARE(t1134->getClaimType(), -1);
        QCOMPARE(QString(t1134->fld_PtnrName.m_val), QString());
    }

    // Once the preparer chooses the partnership kind, the recalculation
    // keeps the taxpayer's number and carries it into every supplement.
    void t1134PartnershipNumberReachesTheSupplements()
    {
        auto who = taxpayer(EntityEntry::ENTITY_PARTNERSHIP);
        who->update("", "Lee Partners", EntityEntry::ENTITY_PARTNERSHIP, "987654321RZ0002", "", "", "", "", "", "");
        IndividualTaxData doc(who.get(), 0);
        doc.startNewT1134();
        doc.addForm(FORM_T1134_SUPP, 0, true, 0);
        auto* t1134 = formAt<TaxData_T1134>(doc, 0);
        doc.calculateAll(t1134);
        // While the kind is not chosen, the recalculation gives the T1134 no partnership number.
        QCOMPARE(QString(t1134->getPN1()), QString());

        t1134->setClaimType(TaxData_T1134::CLAIM_PARTNERSHIP);
        // With the partnership kind and the single-entity choice set, the next recalculation
        // writes the whole number into fld_account_num_1 and its two parts into each supplement.
        t1134->fld_OneEntOrGrp = TaxData_T1134::FILED_FOR_ONE_ENTITY;
        doc.calculateAll(t1134);
        QCOMPARE(QString(t1134->fld_account_num_1.m_val), QString("987654321RZ0002"));
        for (int n = 1; n <= 2; ++n) {
            auto* supp = formAt<TaxData_T1134Supplement>(doc, n);
            QCOMPARE(supp->fld_ClaimType.m_val, int(TaxData_T1134::CLAIM_PARTNERSHIP));
            QCOMPARE((QStringList{supp->fld_PN1, supp->fld_PN2}), (QStringList{"987654321", "0002"}));
        }
    }

    void identityNeedsATaxpayerAndAMainForm()
    {
        IndividualTaxData noTaxpayer(nullptr, 0);
        noTaxpayer.startNewT106();
        // Without a taxpayer it returns -1 and writes nothing into the summary.
        QCOMPARE(noTaxpayer.fillEntityIntoMainForm(true), -1);
        QCOMPARE(fieldText(noTaxpayer.mainFormData(), "fld_BN1"), QString());

        auto corp = taxpayer(EntityEntry::ENTITY_CORP);
        IndividualTaxData noMainForm(corp.get(), 0);
        noMainForm.setMainFormType(FORM_T106_SUMMARY);
        noMainForm.addForm(FORM_T106_SLIP, 0, true, 0);
        // A taxpayer without a main form gives 0, and no main form is added.
        QCOMPARE(noMainForm.fillEntityIntoMainForm(true), 0);
        QCOMPARE(entryTypes(noMainForm), (QList<int>{FORM_T106_SLIP}));
    }

    // A trust's T1135 return carries its T183, filled from the T1135 and
    // the preferences at every recalculation, and made again when lost.
    void trustT1135CarriesItsT183()
    {
        auto trust = taxpayer(EntityEntry::ENTITY_TRUST);
        IndividualTaxData doc(trust.get(), 0);
        doc.startNewT1135();
        doc.fillEntityIntoMainForm(true);
        // The T183 is the second entry; its e-file number comes from the config that init() set.
        auto* t183 = formAt<TaxData_T183Trust>(doc, 1);
        QCOMPARE(QString(t183->fld_TN.m_val), QString("T12345678"));
        QCOMPARE(QString(t183->fld_trust_name.m_val), QString("Lee Family Trust"));
        QCOMPARE(QString(t183->fld_efilenum.m_val), QString("EF1234"));

        t183->fld_trust_name = "typed";
        formAt<TaxData_T1135New>(doc, 0)->setTrustName("typed too");
        // The next recalculation brings the new config value into the T183 and the taxpayer's
        // trust name back over what was typed into both forms.
        theApp()->config.BusinessEFileNum = "EF9999";
        doc.calculateAll(t183);
        QCOMPARE(QString(t183->fld_trust_name.m_val), QString("Lee Family Trust"));
        QCOMPARE(QString(formAt<TaxData_T1135New>(doc, 0)->getTrustName()), QString("Lee Family Trust"));
        QCOMPARE(QString(t183->fld_efilenum.m_val), QString("EF9999"));

        doc.removeForm(t183, true);
        QCOMPARE(entryTypes(doc), (QList<int>{FORM_T1135}));
        // The recalculation adds the T183 again and fills it from the taxpayer.
        doc.calculateAll(nullptr);
        QCOMPARE(entryTypes(doc), (QList<int>{FORM_T1135, FORM_T183_TRUST}));
        QCOMPARE(QString(formAt<TaxData_T183Trust>(doc, 1)->fld_TN.m_val), QString("T12345678"));
    }

    // The address is the taxpayer's only when the return is started.
    void addressOnlyAtCreation()
    {
        auto corp = taxpayer(EntityEntry::ENTITY_CORP);
        IndividualTaxData doc(corp.get(), 0);
        doc.startNewSch89();
        doc.fillEntityIntoMainForm(true);
        auto* sch89 = formAt<TaxData_Sch89>(doc, 0);
        sch89->fld_BN2 = "0002";
        sch89->fld_address = "2 Other St";
        sch89->fld_corp_name = "typed";
        // The recalculation restores the name but keeps the typed BN2 and address, which are
        // written only when the return is started.
        doc.calculateAll(nullptr);
        QCOMPARE(QString(sch89->fld_BN2.m_val), QString("0002"));
        QCOMPARE(QString(sch89->fld_address.m_val), QString("2 Other St"));
        QCOMPARE(QString(sch89->fld_corp_name.m_val), QString("Acme Inc."));
    }

    void filingInfo_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<int>("infoId");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("result");
        const QString unchanged = "unchanged";
        // Ids 995 to 999 ask for the year, name, period end, period start and number; only the
        // name rows return 1, and any other id leaves the text as it was.
        QTest::newRow("T1135 year") << int(FORM_T1135) << 995 << "2024" << 0;
        QTest::newRow("T1135 name") << int(FORM_T1135) << 996 << "Acme Inc." << 1;
        QTest::newRow("T1135 period end") << int(FORM_T1135) << 997 << "2024-12-31" << 0;
        QTest::newRow("T1135 period start") << int(FORM_T1135) << 998 << "2024-01-01" << 0;
        QTest::newRow("T1135 number") << int(FORM_T1135) << 999 << "123456789RC0001" << 0;
        QTest::newRow("T1135 other item") << int(FORM_T1135) << 994 << unchanged << 0;
        QTest::newRow("T1134 year") << int(FORM_T1134) << 995 << "2024" << 0;
        QTest::newRow("T1134 name") << int(FORM_T1134) << 996 << "Lee Partners" << 1;
        QTest::newRow("T1134 period end") << int(FORM_T1134) << 997 << "2024-03-31" << 0;
        QTest::newRow("T1134 period start") << int(FORM_T1134) << 998 << "2023-04-01" << 0;
        QTest::newRow("T1134 number") << int(FORM_T1134) << 999 << "987654321RZ0002" << 0;
        QTest::newRow("T106 year") << int(FORM_T106_SUMMARY) << 995 << "2024" << 0;
        QTest::newRow("T106 name: none") << int(FORM_T106_SUMMARY) << 996 << unchanged << 0;
        QTest::newRow("T106 number: none") << int(FORM_T106_SUMMARY) << 999 << unchanged << 0;
        // BN1 is trimmed and joined to BN2 with "RC" between them.
        QTest::newRow("Schedule 89 number, trimmed") << int(FORM_SCH89) << 999 << "123456789RC0001" << 0;
        QTest::newRow("Schedule 89 year: none") << int(FORM_SCH89) << 995 << unchanged << 0;
        QTest::newRow("T2054 number") << int(FORM_T2054) << 999 << "222222222RC0002" << 0;
        QTest::newRow("T2200: none") << int(FORM_T2200) << 999 << unchanged << 0;
        // The return holds no T1013, so nothing is written.
        QTest::newRow("form not in the return") << int(FORM_T1013) << 996 << unchanged << 0;
    }

    void filingInfo()
    {
        QFETCH(int, formType);
        QFETCH(int, infoId);
        QFETCH(QString, out);
        QFETCH(int, result);
        IndividualTaxData doc(nullptr, 0);
        auto* t1135 = static_cast<TaxData_T1135New*>(doc.addForm(FORM_T1135, 0, true, 0)->form);
        t1135->setFilerKind(TaxData_T1135New::FILER_CORPORATION);
        t1135->setCorpName("Acme Inc.");
        t1135->setBusinessNumber("123456789RC0001");
        t1135->setFromDate(kYearStart);
        t1135->setToDate(kYearEnd);
        auto* t1134 = static_cast<TaxData_T1134*>(doc.addForm(FORM_T1134, 0, true, 0)->form);
        t1134->fld_ClaimType = 3;
        t1134->fld_PtnrName = "Lee Partners";
        t1134->fld_PN1 = "987654321";
        t1134->fld_PN2 = "0002";
        t1134->fld_fromdate = QDate(2023, 4, 1);
        t1134->fld_todate = QDate(2024, 3, 31);
        static_cast<TaxData_T106Summary*>(doc.addForm(FORM_T106_SUMMARY, 0, true, 0)->form)->fld_todate = QDate(2024, 6,
                                                                                                                30);
        auto* sch89 = static_cast<TaxData_Sch89*>(doc.addForm(FORM_SCH89, 0, true, 0)->form);
        sch89->fld_BN1 = " 123456789 ";
        sch89->fld_BN2 = "0001";
        auto* t2054 = static_cast<TaxData_T2054*>(doc.addForm(FORM_T2054, 0, true, 0)->form);
        t2054->fld_BN1 = "222222222";
        t2054->fld_BN2 = "0002";
        doc.addForm(FORM_T2200, 0, true, 0);

        // Preloaded so the rows can tell an untouched output from one that was written.
        CString text("unchanged");
        QCOMPARE(doc.getFilingInfo(formType, infoId, text), result);
        QCOMPARE(QString(text), out);
    }

    void t1013FilingResult()
    {
        IndividualTaxData doc(nullptr, 0);
        doc.startNewT1013();
        auto* t1013 = formAt<TaxData_T1013New>(doc, 0);
        t1013->setMessage("earlier failure");
        // Status 1 stores the confirmation, clears the earlier message and stamps the time; status
        // 2 below keeps the confirmation and stores the text as the message.
        doc.setFilingResult(FORM_T1013, 1, "CONF-1");
        QCOMPARE(t1013->getFilingStatus(), 1);
        QCOMPARE(QString(t1013->getConfirmation()), QString("CONF-1"));
        QVERIFY(t1013->getMessage().isEmpty());
        const QRegularExpression timeText("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
        QVERIFY(timeText.match(t1013->getFilingTime()).hasMatch());

        doc.setFilingResult(FORM_T1013, 2, "Rejected");
        QCOMPARE(t1013->getFilingStatus(), 2);
        QCOMPARE(QString(t1013->getConfirmation()), QString("CONF-1"));
        QCOMPARE(QString(t1013->getMessage()), QString("Rejected"));
    }

    void t1135FilingResult_data()
    {
        QTest::addColumn<bool>("amended");
        QTest::addColumn<int>("stateBefore");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("stateAfter");
        QTest::addColumn<bool>("stored");
        // The state after filing is 1, or 3 for an amended return; a failure changes nothing once
        // state 1 is reached, but is stored before any filing and after an amended one.
        QTest::newRow("filed") << false << 0 << 1 << 1 << true;
        QTest::newRow("amended return filed") << true << 0 << 1 << 3 << true;
        QTest::newRow("filed again") << false << 1 << 1 << 1 << true;
        QTest::newRow("failure after a filing: kept") << false << 1 << 0 << 1 << false;
        QTest::newRow("failure before any filing") << false << 0 << 0 << 0 << true;
        QTest::newRow("failure after an amended filing") << true << 3 << 0 << 3 << true;
    }

    void t1135FilingResult()
    {
        QFETCH(bool, amended);
        QFETCH(int, stateBefore);
        QFETCH(int, status);
        QFETCH(int, stateAfter);
        QFETCH(bool, stored);
        IndividualTaxData doc(nullptr, 0);
        doc.startNewT1135();
        auto* t1135 = formAt<TaxData_T1135New>(doc, 0);
        t1135->setAmended(amended);
        t1135->setFilingState(stateBefore);
        t1135->setFilingResult("earlier");
        doc.setFilingResult(FORM_T1135, status, "now");
        QCOMPARE(t1135->getFilingState(), stateAfter);
        QCOMPARE(QString(t1135->getFilingResult()), QString(stored ? "now" : "earlier"));
        QCOMPARE(t1135->getFilingTime().isEmpty(), !stored);
    }

    void filingResultOfOtherForms()
    {
        IndividualTaxData doc(nullptr, 0);
        doc.startNewT106();
        IndividualTaxData before(nullptr, 0);
        // A copy taken before, so the comparison shows that results for a T106 summary or for a
        // form the return lacks change nothing.
        before.copyFrom(doc);
        doc.setFilingResult(FORM_T106_SUMMARY, 1, "CONF");
        doc.setFilingResult(FORM_T1135, 1, "CONF");
        QVERIFY(doc == before);
    }

    void defaultFileName_data()
    {
        QTest::addColumn<int>("mainType");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<bool>("withTaxpayer");
        QTest::addColumn<QString>("name");
        // The name joins the main form's short name, first name, last name and year with
        // underscores; an empty part leaves two underscores side by side, "/" and ":" become "_",
        // and "%3" stays as typed.
        QTest::newRow("person") << int(FORM_T1135) << "Ann"
                                << "Lee" << true << "T1135_Ann_Lee_2024";
        QTest::newRow("corporation") << int(FORM_T106_SUMMARY) << ""
                                     << "Acme Inc." << true << "T106__Acme Inc._2024";
        QTest::newRow("no taxpayer") << int(FORM_T106_SUMMARY) << ""
                                     << "" << false << "T106___2024";
        QTest::newRow("separators") << int(FORM_SCH89) << ""
                                    << "A/B: Holdings" << true << "T2SCH89__A_B_ Holdings_2024";
        QTest::newRow("a placeholder in a name") << int(FORM_T1135) << "Ann%3"
                                                 << "Lee" << true << "T1135_Ann%3_Lee_2024";
    }

    void defaultFileName()
    {
        QFETCH(int, mainType);
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(bool, withTaxpayer);
        QFETCH(QString, name);
        EntityEntry who(1);
        // An empty first name gives entity type 2, otherwise 1.
        who.update(firstName, lastName, firstName.isEmpty() ? 2 : 1, "", "", "", "", "", "", "");
        IndividualTaxData doc(withTaxpayer ? &who : nullptr, 0);
        doc.setMainFormType(mainType);
        QCOMPARE(QString(doc.defaultFileName()), name);
    }
};

int main(int argc, char* argv[])
{
    // The application object is created before the tests and deleted only after the test object,
    // kept in its own scope, is gone.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result;
    {
        TestRecalculation test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_recalculation.moc"
