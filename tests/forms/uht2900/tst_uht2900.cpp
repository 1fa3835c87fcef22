#include "uht2900/TaxData_UHT2900.h"

#include "FormClassCheck.h"
#include "GlobalTables.h"

#include <QtTest>

class TestUHT2900 : public QObject
{
    Q_OBJECT

private slots:
    void fieldList() { testsupport::checkFormClass<TaxData_UHT2900>(FORM_UHT2900, 4); }
};

QTEST_APPLESS_MAIN(TestUHT2900)
#include "tst_uht2900.moc"
