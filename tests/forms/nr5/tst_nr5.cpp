#include "nr5/TaxData_NR5.h"

#include "FormClassCheck.h"
#include "FormFieldCheck.h"
#include "PageHost.h"

#include "BaseTaxPage.h"

#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

const std::vector<ExpectedField> kNR5Fields = {
    {"fld_TaxYearPrint", "text 4"},
    {"fld_fn", "text 40"},
    {"fld_ln", "text 40"},
    {"fld_SIN", "text 9"},
    {"fld_mailaddr", "text 80"},
    {"fld_DateOfBirth", "date 0"},
    {"fld_city", "text 80"},
    {"fld_country", "integer"},
    {"fld_postcode", "text 8"},
    {"fld_DateOfDeparture", "date 0"},
    {"fld_phone", "text 40"},
    {"fld_SpouseName", "text 80"},
    {"fld_SpouseSIN", "text 9"},
    {"fld_bCPPBenefit", "check"},
    {"fld_AcctCPPBenefit", "text 40"},
    {"fld_AmtCPPBenefit", "amount"},
    {"fld_bQPPBenefit", "check"},
    {"fld_AcctQPPBenefit", "text 40"},
    {"fld_AmtQPPBenefit", "amount"},
    {"fld_bDeathBenefit", "check"},
    {"fld_AcctDeathBenefit", "text 40"},
    {"fld_AmtDeathBenefit", "amount"},
    {"fld_bOASBenefit", "check"},
    {"fld_AcctOASBenefit", "text 40"},
    {"fld_AmtOASBenefit", "amount"},
    {"fld_AmtOther", "amount"},
    {"fld_bPensionPmt", "check"},
    {"fld_bPeriodic", "check"},
    {"fld_bLumpsum", "check"},
    {"fld_bRRSP", "check"},
    {"fld_AmtRRSP", "amount"},
    {"fld_bRRIF", "check"},
    {"fld_AmtRRIF", "amount"},
    {"fld_bOther", "check"},
    {"fld_OtherSpec", "text 80"},
    {"fld_CertName", "text 80"},
    {"fld_SignDate", "date 0"},
};

} // namespace

class TestNR5 : public QObject
{
    Q_OBJECT

private slots:
    void fieldList()
    {
        TaxData_NR5 form;
        QCOMPARE(form.getFormType(), 194);
        checkFieldTable(form, kNR5Fields);
        checkFormFieldList<TaxData_NR5>(TaxData_NR5::FIELD_COUNT);
    }

    // The fields no page of the form edits are stored like the others.
    void unpagedFieldsAreStored()
    {
        TaxData_NR5 form;
        QVERIFY(setFieldValues(form, "fld_TaxYearPrint=2024;fld_CertName=Anne Ménard;fld_SignDate=2024-04-30"));
        TaxData_NR5 copy;
        QCOMPARE(loadForm(copy, storeForm(form)), int(CTaxData_Form::SERIALIZE_OK));
        QCOMPARE(QString(copy.fld_TaxYearPrint.m_val), QStringLiteral("2024"));
        QCOMPARE(QString(copy.fld_CertName.m_val), QStringLiteral("Anne Ménard"));
        QCOMPARE(copy.fld_SignDate.m_val, QDate(2024, 4, 30));
    }

    // Nothing is checked, computed or filed, whatever the fields hold.
    void computesAndChecksNothing_data()
    {
        QTest::addColumn<int>("seed");
        QTest::newRow("a new form") << 0;
        QTest::newRow("every field set") << 1;
        QTest::newRow("every field set otherwise") << 2;
    }

    void computesAndChecksNothing()
    {
        QFETCH(int, seed);
        TaxData_NR5 form;
        if (seed)
            fillFormFields(form, seed);
        const QVariantList before = formValues(form);
        std::list<CString> messages{CString("earlier")};
        QCOMPARE(form.Validate(0, messages), 0);
        QCOMPARE(messages.size(), size_t(1));
        QCOMPARE(form.Calculate01(), 0);
        QCOMPARE(form.Calculate(), 0);
        NetfileGenObjParamStru param;
        form.WriteNetfile(0, param);
        QCOMPARE(param.nFormCount, 0);
        QCOMPARE(changedFields(form, before), QStringList());
    }

    // Each call appends one page of its own, numbered 1, behind those the
    // list held.
    void getUIPagesAppendsOnePage()
    {
        TaxData_NR5 form;
        QWidget parent;
        std::list<BaseTaxPage*> pages{new BaseTaxPage(7, nullptr, &parent)};
        QCOMPARE(form.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), size_t(2));
        QCOMPARE(form.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), size_t(3));
        auto it = pages.begin();
        QCOMPARE((*it)->getPageNo(), 7);
        BaseTaxPage* first = *++it;
        BaseTaxPage* second = *++it;
        QVERIFY(first != second);
        for (BaseTaxPage* page : {first, second}) {
            QCOMPARE(page->metaObject()->className(), "TaxForm_NR5_tab1");
            QCOMPARE(page->getPageNo(), 1);
            QCOMPARE(page->getForm(), &form);
            QCOMPARE(page->parentWidget(), &parent);
        }
    }
};

QTEST_MAIN(TestNR5)
#include "tst_nr5.moc"
