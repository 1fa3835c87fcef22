#pragma once

#include <QtTest>

namespace testsupport {

// Rows of getFullBN for the forms filed through SERS: both parts trimmed,
// joined with "RC", whatever the out text held before.
inline void addFullBNRows()
{
    QTest::addColumn<QString>("bn1");
    QTest::addColumn<QString>("bn2");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "123456789"
                           << "0001"
                           << "123456789RC0001";
    QTest::newRow("blanks around both") << "  123456789 \t"
                                        << " 0001 "
                                        << "123456789RC0001";
    QTest::newRow("both blank") << "   "
                                << ""
                                << "RC";
    QTest::newRow("inner blank kept") << "123 456"
                                      << "0001"
                                      << "123 456RC0001";
}

// Runs one row on a new form of the class.
template <class Form>
void checkFullBNRow()
{
    QFETCH(QString, bn1);
    QFETCH(QString, bn2);
    QFETCH(QString, expected);
    Form form;
    form.fld_BN1 = bn1;
    form.fld_BN2 = bn2;
    CString out("earlier text");
    QCOMPARE(form.getFullBN(out), 0);
    QCOMPARE(QString(out), expected);
}

} // namespace testsupport
