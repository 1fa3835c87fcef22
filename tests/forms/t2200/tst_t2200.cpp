#include "t2200/TaxData_T2200Covid19.h"

#include "FormClassCheck.h"
#include "GlobalTables.h"

#include <QtTest>

class TestT2200Covid19 : public QObject
{
    Q_OBJECT

private slots:
    void fieldList() { testsupport::checkFormClass<TaxData_T2200Covid19>(FORM_T2200, 0); }
};

QTEST_APPLESS_MAIN(TestT2200Covid19)
#include "tst_t2200.moc"
