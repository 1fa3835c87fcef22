#include "t2054/TaxData_T2054.h"

#include "FormClassCheck.h"
#include "../FullBNCases.h"

#include <QtTest>

class TestT2054 : public QObject
{
    Q_OBJECT

private slots:
    void fieldList() { testsupport::checkFormClass<TaxData_T2054>(196, 15); }

    void fullBN_data() { testsupport::addFullBNRows(); }
    void fullBN() { testsupport::checkFullBNRow<TaxData_T2054>(); }
};

QTEST_APPLESS_MAIN(TestT2054)
#include "tst_t2054.moc"
