#include "nr5/TaxData_NR5.h"

#include "FormClassCheck.h"
#include "GlobalTables.h"

#include <QtTest>

class TestNR5 : public QObject
{
    Q_OBJECT

private slots:
    void fieldList() { testsupport::checkFormClass<TaxData_NR5>(FORM_NR5, 0); }
};

QTEST_APPLESS_MAIN(TestNR5)
#include "tst_nr5.moc"
