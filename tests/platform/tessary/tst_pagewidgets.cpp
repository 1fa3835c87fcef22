#include "CDateField.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "GlobalTables.h"
#include "ScrollTaxForm.h"
#include "StyledDateEdit.h"
#include "StyledDateTimeEdit.h"
#include "T106TPMTable.h"

#include <QtTest>

#include <cmath>
#include <limits>

using Loader = void (CT1ComboBox::*)();
Q_DECLARE_METATYPE(Loader)

class TestPageWidgets : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DoubleLineEdit::s_defDecimals = 2; }

    void amountText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero is an empty box") << 0.0 << 0 << "";
        QTest::newRow("rounds to zero") << 0.4 << 0 << "";
        QTest::newRow("rounds to minus zero") << -0.004 << 2 << "";
        QTest::newRow("whole number") << 1234.56 << 0 << "1235";
        QTest::newRow("negative whole number") << -1234.4 << 0 << "-1234";
        QTest::newRow("cents") << 1234.56 << 2 << "1234.56";
        QTest::newRow("percentage") << 12.34567 << 4 << "12.3457";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << "";
    }

    void amountText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        DoubleLineEdit edit;
        edit.setDecimals(decimals);
        edit.setValue(value);
        QCOMPARE(edit.text(), text);
        QVERIFY(!edit.isModified());
    }

    void amountTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0 << "" << 0.0;
        QTest::newRow("lone sign") << "-" << 0 << "-" << 0.0;
        QTest::newRow("grouped, rounded") << "1,234.4" << 0 << "1,234.4" << 1234.0;
        QTest::newRow("cents kept") << "1234.46" << 2 << "1234.46" << 1234.46;
        QTest::newRow("leading dot") << ".5" << 2 << ".5" << 0.5;
        QTest::newRow("letters refused") << "12a3b" << 0 << "123" << 123.0;
        QTest::newRow("second dot refused") << "1.2.3" << 4 << "1.23" << 1.23;
        QTest::newRow("sign only in front") << "5-6" << 0 << "56" << 56.0;
    }

    void amountTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(double, value);
        DoubleLineEdit edit;
        edit.setDecimals(decimals);
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), text);
        QCOMPARE(edit.value(), value);
        QVERIFY(!std::signbit(edit.value()));
    }

    void amountDecimalsDefault()
    {
        QCOMPARE(DoubleLineEdit().decimals(), 2);
        DoubleLineEdit::s_defDecimals = 0;
        DoubleLineEdit edit;
        QCOMPARE(edit.decimals(), 0);
        edit.setDecimals(-3);
        QCOMPARE(edit.decimals(), 0);
        QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void dateEditEmpty_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("empty");
        QTest::newRow("no date") << QDate() << true;
        QTest::newRow("zero date") << CDateField::zeroDate() << true;
        QTest::newRow("before the zero date") << QDate(1850, 1, 1) << true;
        QTest::newRow("a date") << QDate(2024, 3, 31) << false;
        QTest::newRow("the day after the zero date") << QDate(1899, 12, 31) << false;
    }

    void dateEditEmpty()
    {
        QFETCH(QDate, date);
        QFETCH(bool, empty);
        StyledDateEdit edit;
        edit.setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        QVERIFY(edit.text().trimmed().isEmpty());
        edit.setDateValue(date);
        QCOMPARE(edit.dateValue(), empty ? QDate() : date);
        QCOMPARE(edit.text().trimmed().isEmpty(), empty);
        if (!empty)
            QCOMPARE(edit.text(), date.toString(QStringLiteral("yyyy/MM/dd")));
        QVERIFY(edit.showsDate(date));
        QVERIFY(!edit.showsDate(QDate(2001, 2, 3)));
    }

    void dateTimeEditEmpty()
    {
        StyledDateTimeEdit edit;
        edit.setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit.setSpecialValueText(QStringLiteral("0000/01/01 00:00:00"));
        QCOMPARE(edit.text(), QStringLiteral("0000/01/01 00:00:00"));
        QVERIFY(!edit.dateTimeValue().isValid());
        QVERIFY(edit.showsDateTime(QDateTime()));

        const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
        edit.setDateTimeValue(when);
        QCOMPARE(edit.text(), QStringLiteral("2024/05/06 07:08:09"));
        QCOMPARE(edit.dateTimeValue(), when);
        QVERIFY(edit.showsDateTime(when.addMSecs(400)));
        QVERIFY(!edit.showsDateTime(when.addSecs(1)));
        QVERIFY(!edit.showsDateTime(QDateTime()));

        edit.setDateTimeValue(QDateTime());
        QCOMPARE(edit.text(), QStringLiteral("0000/01/01 00:00:00"));
    }

    void listLoaders_data()
    {
        QTest::addColumn<Loader>("loader");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        QTest::newRow("provinces") << Loader(&CT1ComboBox::LoadProvs) << CANADIAN_PROV_ROWS << 9
                                   << QString::fromUtf8(Global_Provs_Info[9].szCode);
        QTest::newRow("provinces and states")
            << Loader(&CT1ComboBox::LoadCAUSProvs) << Global_Provs_Info.size() << CANADIAN_PROV_ROWS
            << QString::fromUtf8(Global_Provs_Info[CANADIAN_PROV_ROWS].szCode);
        QTest::newRow("currencies") << Loader(&CT1ComboBox::LoadCurrency) << Global_Currency_Info.size() << 5
                                    << QString::fromUtf8(Global_Currency_Info[5].szCode);
        QTest::newRow("countries") << Loader(&CT1ComboBox::LoadCountries) << Global_Countries_Info.size() << 40
                                   << QString::fromUtf8(Global_Countries_Info[40].szCode3);
        QTest::newRow("transfer pricing methods")
            << Loader(&CT1ComboBox::LoadT106TPM) << Global_T106TPM_Info.size() << 3 << QStringLiteral("03");
    }

    // Item k is row k of the table; row 0, "none chosen", is an empty item.
    void listLoaders()
    {
        QFETCH(Loader, loader);
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(QString, code);
        CT1ComboBox combo;
        QSignalSpy changes(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
        (combo.*loader)();
        QCOMPARE(combo.count(), rows);
        QVERIFY(combo.itemText(0).isEmpty());
        QVERIFY2(combo.itemText(row).startsWith(code + QStringLiteral(" - ")), qPrintable(combo.itemText(row)));
        // Loading again replaces the list, and neither load is a change.
        combo.setCurrentIndex(2);
        changes.clear();
        (combo.*loader)();
        QCOMPARE(combo.count(), rows);
        QCOMPARE(changes.count(), 0);
    }

    void transferPricingMethods()
    {
        QVERIFY(Global_T106TPM_Info.size() > 1);
        QCOMPARE(QString::fromUtf8(Global_T106TPM_Info[0].szCode), QString());
        for (int row = 1; row < Global_T106TPM_Info.size(); ++row) {
            QCOMPARE(QString::fromUtf8(Global_T106TPM_Info[row].szCode), QString::asprintf("%02d", row));
            QVERIFY(*Global_T106TPM_Info[row].szName);
        }
        QCOMPARE(QString::fromUtf8(Global_T106TPM_Info[Global_T106TPM_Info.size()].szCode), QString());
    }

    void scrollFrame()
    {
        QWidget host;
        auto* page = new QWidget;
        ScrollTaxForm frame(QStringLiteral("#d0f1ff"), &host, page);
        QCOMPARE(frame.getCtntWgt(), page);
        QCOMPARE(page->parentWidget(), frame.viewport());
        QCOMPARE(frame.parentWidget(), &host);
        QCOMPARE(frame.viewport()->palette().color(QPalette::Window), QColor(0xd0, 0xf1, 0xff));
        QVERIFY(frame.viewport()->autoFillBackground());

        const QColor standard = QScrollArea().viewport()->palette().color(QPalette::Window);
        ScrollTaxForm plain(QStringLiteral("#d0f1f"), nullptr, new QWidget);
        QCOMPARE(plain.viewport()->palette().color(QPalette::Window), standard);
    }
};

QTEST_MAIN(TestPageWidgets)
#include "tst_pagewidgets.moc"
