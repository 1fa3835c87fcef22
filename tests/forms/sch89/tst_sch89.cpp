#include "sch89/TaxData_Sch89.h"

#include "FormClassCheck.h"
#include "../FullBNCases.h"
#include "GlobalTables.h"

#include <QtTest>

class TestSch89 : public QObject
{
    Q_OBJECT

private slots:
    void fieldList() { testsupport::checkFormClass<TaxData_Sch89>(FORM_SCH89, 5); }

    void fullBN_data() { testsupport::addFullBNRows(); }
    void fullBN() { testsupport::checkFullBNRow<TaxData_Sch89>(); }
};

QTEST_APPLESS_MAIN(TestSch89)
#include "tst_sch89.moc"
