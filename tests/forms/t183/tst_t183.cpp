#include "t183/TaxData_T183Trust.h"

#include "FormClassCheck.h"
#include "GlobalTables.h"

#include <QtTest>

class TestT183Trust : public QObject
{
    Q_OBJECT

private slots:
    void fieldList() { testsupport::checkFormClass<TaxData_T183Trust>(FORM_T183_TRUST, 3); }
};

QTEST_APPLESS_MAIN(TestT183Trust)
#include "tst_t183.moc"
