/*
 * Qt Test cases for a tax return's page widgets, driven mostly by paired _data and test slots.
 * They cover how the amount editor shows, accepts and reads amounts, and how the date and
 * date-time editors take typed text and open their calendars. They also check the combo box list
 * loaders against the global tables, and the scroll frame's page colour as it is actually drawn.
 * Editors, windows and a PageNoticeRecorder are built fresh in each test. The static default
 * decimals and tax year, and the application palette, are shared, so each test that changes them
 * puts them back: through cleanup(), by hand, or through the ApplicationPalette guard.
 */
#include "BaseTaxPage.h"
#include "CDateField.h"
#include "ColourCheck.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "GlobalTables.h"
#include "PageNoticeRecorder.h"
#include "ScrollTaxForm.h"
#include "StyledDateEdit.h"
#include "StyledDateTimeEdit.h"
#include "T106TPMTable.h"
#include "TestPalette.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>

using testsupport::PageNoticeRecorder;
using Loader = void (CT1ComboBox::*)();
// Registers the pointer-to-member type so a loader can be stored in a QTest data column and read
// back with QFETCH in listLoaders.
Q_DECLARE_METATYPE(Loader)

namespace {

// The application's palette for as long as it lives.
class ApplicationPalette
{
public:
    // Saves the current application palette before replacing it. The destructor puts it back when
    // the guard leaves scope, including when a failed QVERIFY returns early from the test.
    explicit ApplicationPalette(const QPalette& palette)
        : m_before(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~ApplicationPalette() { QApplication::setPalette(m_before); }
    // Copying is deleted so that only one guard restores the saved palette.
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    // The palette in force before the guard was built; it is put back on destruction.
    QPalette m_before;
};

// A style whose own colours are those of a dark desktop.
class DarkOwnColoursStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style the factory makes and draws through it. Only
    // the standard palette is replaced.
    DarkOwnColoursStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    // A style's standard palette is where a widget that has this style set may take its colours
    // from. Returning a dark palette tests whether a page keeps its own light colours anyway.
    QPalette standardPalette() const override { return testsupport::darkPalette(); }
};

// Types into the editor as a user does, over what it shows, and leaves it
// for the next one.
void typeAndLeave(QWidget& window, QLineEdit* edit, QWidget* next, const QString& typed)
{
    // The window must be shown and active before the editor can hold keyboard focus. Otherwise the
    // later focus change would not produce the focus-out that makes the editor read its text.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // Selecting all and deleting clears whatever the editor showed, so the typed keys replace it
    // rather than being inserted into it; an empty string leaves the box blank.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    // Moving focus to the other widget is the "leaving" that makes the editor read its whole typed
    // text.
    next->setFocus();
}

} // namespace

// The test object run by the test main macro below. Each private slot is a test, and a slot ending
// in _data supplies the rows for the slot of the same name.
class TestPageWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function. It resets the static default that amountDecimalsDefault sets
    // to 0, so editors built by later tests start with 2 decimals again.
    void cleanup() { DoubleLineEdit::s_defDecimals = 2; }

    // Rows of a value, the editor's decimals and the exact text setValue must show. Decimals act
    // as a least count: cents still show in a whole-dollar editor, and a whole value is padded out
    // to the count.
    void amountText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // Zero shows as an empty box rather than "0".
        QTest::newRow("zero is an empty box") << 0.0 << 0 << "";
        // 0.004 rounds to 0.00 at the cent, so it is shown like zero: empty.
        QTest::newRow("less than a cent") << 0.004 << 0 << "";
        // -0.004 rounds to a minus zero at the cent; the box is then empty, with no stray minus
        // sign.
        QTest::newRow("rounds to minus zero") << -0.004 << 2 << "";
        QTest::newRow("whole dollars") << 1234.0 << 0 << "1234";
        QTest::newRow("cents in a whole-dollar editor") << 1234.56 << 0 << "1234.56";
        // A fraction in a whole-dollar editor is shown to the cent, so -1234.5 gains a trailing
        // zero.
        QTest::newRow("negative, half a dollar") << -1234.5 << 0 << "-1234.50";
        QTest::newRow("a calculated half") << 0.5 << 0 << "0.50";
        // 7/12 is 0.58333..., rounded to the cent as 0.58.
        QTest::newRow("a calculated fraction, to the cent") << 7.0 / 12 << 0 << "0.58";
        QTest::newRow("cents") << 1234.56 << 2 << "1234.56";
        QTest::newRow("whole, with the editor's cents") << 1234.0 << 2 << "1234.00";
        QTest::newRow("percentage") << 12.34567 << 4 << "12.3457";
        QTest::newRow("whole percentage") << 25.0 << 4 << "25.0000";
        // Values that are not finite show as an empty box.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << "";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << "";
        QTest::newRow("a cent") << 0.01 << 0 << "0.01";
        QTest::newRow("minus a cent") << -0.01 << 0 << "-0.01";
        QTest::newRow("negative whole dollars") << -5.0 << 0 << "-5";
        // 2.999 rounds to 3.00 at the cent; as a whole number it shows with no decimals.
        QTest::newRow("rounds up to whole dollars") << 2.999 << 0 << "3";
        // 9.996 rounds up across a power of ten to 10.00, and so shows as "10".
        QTest::newRow("rounds to ten dollars") << 9.996 << 0 << "10";
        QTest::newRow("large, whole") << 98765432101234.0 << 0 << "98765432101234";
        QTest::newRow("large, with cents") << 98765432101.23 << 0 << "98765432101.23";
        // 1e20 is written out in full digits, not in exponent form.
        QTest::newRow("larger than any typed amount") << 1e20 << 0 << "100000000000000000000";
        QTest::newRow("one decimal, whole tenths") << 1.5 << 1 << "1.5";
        // 1.25 keeps both its decimals even though the editor asks for one.
        QTest::newRow("one decimal, cents") << 1.25 << 1 << "1.25";
        QTest::newRow("one decimal, whole") << 3.0 << 1 << "3.0";
        QTest::newRow("three decimals") << 1.5 << 3 << "1.500";
        QTest::newRow("negative percentage") << -0.5 << 4 << "-0.5000";
    }

    // Sets each value in turn and checks the shown text. Setting a value in code must not leave
    // the box marked as modified by the user.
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

    // Rows of keys typed one by one, the decimals, the text that must remain after the editor
    // refuses some keys, and the value then read.
    void amountTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0 << "" << 0.0;
        // A lone minus sign is kept while typing and reads as zero.
        QTest::newRow("lone sign") << "-" << 0 << "-" << 0.0;
        QTest::newRow("grouped, cents kept") << "1,234.4" << 0 << "1,234.4" << 1234.4;
        QTest::newRow("cents kept") << "1234.46" << 2 << "1234.46" << 1234.46;
        QTest::newRow("cents kept where whole dollars show") << "1234.56" << 0 << "1234.56" << 1234.56;
        // In a whole-dollar editor the third decimal key is refused, so typing stops at the cent.
        QTest::newRow("no third decimal of an amount") << "1234.567" << 0 << "1234.56" << 1234.56;
        // A 4-decimal editor takes four decimals and refuses the fifth.
        QTest::newRow("four decimals of a percentage") << "33.12345" << 4 << "33.1234" << 33.1234;
        QTest::newRow("leading dot") << ".5" << 2 << ".5" << 0.5;
        // Letter keys are dropped, and only the digits around them stay.
        QTest::newRow("letters refused") << "12a3b" << 0 << "123" << 123.0;
        // A second dot is refused, so "1.2.3" becomes "1.23".
        QTest::newRow("second dot refused") << "1.2.3" << 4 << "1.23" << 1.23;
        // A minus key after the first digit is dropped.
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
        // keyClicks sends each character as its own key event, so the editor's key-by-key filter
        // decides what stays.
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), text);
        QCOMPARE(edit.value(), value);
        // A value read from an empty or sign-only text must be plus zero, never minus zero.
        QVERIFY(!std::signbit(edit.value()));
    }

    // A typed text is read only as what it says: a comma separates
    // thousands in its place and nowhere else, and what the editor cannot
    // hold exactly to its last decimal is refused, never read as another
    // amount.
    void amountRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("refusal");
        // The refusal each comma row expects, after the quoted text.
        const QString comma = QStringLiteral(
            " is not an amount: a comma only separates thousands (1,234,567); decimals follow a dot (1234.56).");
        // The refusal for a text whose last decimal a double cannot hold exactly.
        const QString large = QStringLiteral(" is too large to be kept exactly.");
        QTest::newRow("empty") << "" << 0 << true << 0.0 << "";
        QTest::newRow("lone sign") << "-" << 0 << true << 0.0 << "";
        QTest::newRow("lone dot") << "." << 0 << true << 0.0 << "";
        // "-0.00" is read as plus zero; amountRead checks the sign bit.
        QTest::newRow("minus zero") << "-0.00" << 0 << true << 0.0 << "";
        QTest::newRow("leading zeros") << "007.5" << 0 << true << 7.5 << "";
        QTest::newRow("thousands") << "1,234" << 0 << true << 1234.0 << "";
        QTest::newRow("thousands and cents") << "1,234.56" << 0 << true << 1234.56 << "";
        QTest::newRow("millions") << "-12,345,678.9" << 0 << true << -12345678.9 << "";
        QTest::newRow("percentage") << "33.1234" << 4 << true << 33.1234 << "";
        QTest::newRow("grouped percentage") << "1,000.0001" << 4 << true << 1000.0001 << "";
        // Just below 70368744177664 (2^46), adjacent doubles lie 1/128 apart, finer than a cent,
        // so .99 is kept exactly to the cent.
        QTest::newRow("the most cents held") << "70368744177663.99" << 0 << true << 70368744177663.99 << "";
        // 1234567890123456 is below 2^53, so every whole number of that size is a double.
        QTest::newRow("16 whole digits held exactly") << "1234567890123456" << 0 << true << 1234567890123456.0 << "";
        // A comma followed by two digits is not a thousands group, so the text is refused rather
        // than read as 1234.56 or 123456.
        QTest::newRow("French comma") << "1234,56" << 0 << false << 0.0 << "\"1234,56\"" + comma;
        QTest::newRow("French comma of a percentage") << "1,2345" << 4 << false << 0.0 << "\"1,2345\"" + comma;
        // Each comma must be followed by exactly three digits; "12,34" fails that.
        QTest::newRow("two groups of two") << "12,34" << 0 << false << 0.0 << "\"12,34\"" + comma;
        QTest::newRow("a group too long") << "1,234,5678" << 0 << false << 0.0 << "\"1,234,5678\"" + comma;
        // Each group after the first must be three digits long.
        QTest::newRow("a group too short") << "1,23,456" << 0 << false << 0.0 << "\"1,23,456\"" + comma;
        QTest::newRow("two commas") << "1,,234" << 0 << false << 0.0 << "\"1,,234\"" + comma;
        // A first group of 0 is refused.
        QTest::newRow("a leading zero group") << "0,125" << 0 << false << 0.0 << "\"0,125\"" + comma;
        // A comma needs digits before it, not only a sign.
        QTest::newRow("a sign and a comma") << "-,125" << 0 << false << 0.0 << "\"-,125\"" + comma;
        // At 70368744177664 (2^46), adjacent doubles are 1/64 apart, coarser than a cent, so .01
        // cannot be held and the text is refused.
        QTest::newRow("cents too fine for the value")
            << "70368744177664.01" << 0 << false << 0.0 << "\"70368744177664.01\"" + large;
        // 17 digits reach past 2^53, where not every whole number is a double.
        QTest::newRow("17 whole digits") << "12345678901234567" << 0 << false << 0.0 << "\"12345678901234567\"" + large;
        // Near 1.2e12 adjacent doubles are 2^-12 (about 0.000244) apart, coarser than the 0.0001 a
        // 4-decimal editor keeps.
        QTest::newRow("a percentage too fine for the value")
            << "1234567890123.0001" << 4 << false << 0.0 << "\"1234567890123.0001\"" + large;
        // 309 nines overflow a double. The refusal quotes only the first 23 characters, followed
        // by an ellipsis character.
        QTest::newRow("309 digits") << "9" + QString(308, QLatin1Char('9')) << 0 << false << 0.0
                                    << "\"" + QString(23, QLatin1Char('9')) + QChar(0x2026) + "\"" + large;
        // Not to be typed (the editor takes no such keys), but shown texts
        // are read by the same rules.
        QTest::newRow("a third decimal") << "1.234" << 0 << false << 0.0 << "\"1.234\" has more than 2 decimals.";
        // Any character other than digits, sign, dot or comma makes the text no amount.
        QTest::newRow("letters") << "12a" << 0 << false << 0.0 << "\"12a\" is not an amount.";
        // Exponent notation is refused even though a number parser would accept it.
        QTest::newRow("exponent") << "1e5" << 0 << false << 0.0 << "\"1e5\" is not an amount.";
    }

    // Sets each text directly, bypassing the key filter, then reads it. It checks the result, the
    // exact refusal, and what value() then returns.
    void amountRead()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(bool, read);
        QFETCH(double, value);
        QFETCH(QString, refusal);
        DoubleLineEdit edit;
        edit.setDecimals(decimals);
        edit.setText(text);
        // Primed with -1 so a refused read can be seen to leave it alone; it is only compared when
        // the read succeeds.
        double got = -1.0;
        QString why;
        // The refusal reason is written to why, and stays empty when the text is read.
        QCOMPARE(edit.readText(got, &why), read);
        QCOMPARE(why, refusal);
        if (read) {
            QCOMPARE(got, value);
            // A read zero may not carry a minus sign unless the expected value is itself negative.
            QVERIFY(!std::signbit(got) || value < 0);
            // What is read is shown back as typed, grouping aside.
            if (value != 0.0)
                QCOMPARE(edit.textForValue(got).toDouble(), QString(text).remove(',').toDouble());
        }
        // value() follows the text: the read amount, or 0 when the text is refused.
        QCOMPARE(edit.value(), read ? value : 0.0);
    }

    // A refused text gives way to the value held and says why, once; a
    // text read is taken as it is.
    void amountTakeTyped()
    {
        // Records the notices the editor raises, with the widget each one names.
        PageNoticeRecorder notices;
        DoubleLineEdit edit;
        edit.setDecimals(0);
        QTest::keyClicks(&edit, QStringLiteral("1234,56"));
        QVERIFY(edit.isModified());
        double taken = -1.0;
        // takeTypedText refuses "1234,56". It leaves the out value untouched and returns false,
        // then puts back the held 250.75.
        QVERIFY(!edit.takeTypedText(250.75, taken));
        QCOMPARE(taken, -1.0);
        // The held value is shown as setValue would show it: cents kept in a whole-dollar editor.
        QCOMPARE(edit.text(), QStringLiteral("250.75"));
        QVERIFY(!edit.isModified());
        // Exactly one notice is raised for the refusal, and it names this editor.
        QCOMPARE(notices.texts.size(), 1);
        QCOMPARE(notices.widgets.front().data(), &edit);

        // Selecting all makes the following keys replace the restored text.
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("1,234.56"));
        // A readable text is taken: its value goes into the out value, and the text stays as
        // typed, grouping included.
        QVERIFY(edit.takeTypedText(250.75, taken));
        QCOMPARE(taken, 1234.56);
        QCOMPARE(edit.text(), QStringLiteral("1,234.56"));
        QVERIFY(!edit.isModified());
        // Taking a readable text raises no further notice.
        QCOMPARE(notices.texts.size(), 1);
    }

    // Every amount shown reads back as itself to the kept decimals, so a
    // page's refresh never turns into an edit.
    void amountShownReadsBack_data()
    {
        // The three decimal counts the pages use: whole dollars, cents and percentages.
        QTest::addColumn<int>("decimals");
        QTest::newRow("whole dollars") << 0;
        QTest::newRow("cents") << 2;
        QTest::newRow("percentage") << 4;
    }

    // Shows each value, reads the shown text back, and checks that showing the read value again
    // gives the same text. So a page that refreshes from its values never sees the text change and
    // takes it for an edit.
    void amountShownReadsBack()
    {
        QFETCH(int, decimals);
        DoubleLineEdit edit;
        edit.setDecimals(decimals);
        // The values cover tiny, negative, repeating fractions and the largest amount held to the
        // cent.
        for (double value : {0.01, -0.01, 0.5, 7.0 / 12, 1234.5, -1234.56, 999999.999, 1e9 + 0.07, -3e13 - 0.03,
                             70368744177663.99, 1e-7, 12.34567}) {
            edit.setValue(value);
            double read = -1.0;
            // The shown text is printed if it cannot be read back.
            QVERIFY2(edit.readText(read), qPrintable(edit.text()));
            QCOMPARE(edit.textForValue(read), edit.text());
            // The read value and the original must round alike to keptDecimals. A negative that
            // prints as -0.00 is folded to 0.00, because a read zero is never negative.
            QCOMPARE(QString::number(read, 'f', edit.keptDecimals()),
                     QString::number(value, 'f', edit.keptDecimals()).replace(QLatin1String("-0.00"), "0.00"));
        }
    }

    // Checks that a new editor takes its decimals from the static default, that a negative count
    // leaves 0, and that amounts are right-aligned.
    void amountDecimalsDefault()
    {
        QCOMPARE(DoubleLineEdit().decimals(), 2);
        // Changes shared static state; cleanup() restores 2 after this test.
        DoubleLineEdit::s_defDecimals = 0;
        DoubleLineEdit edit;
        QCOMPARE(edit.decimals(), 0);
        // Setting -3 on an editor already at 0 leaves it at 0.
        edit.setDecimals(-3);
        QCOMPARE(edit.decimals(), 0);
        QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // Rows of a date and whether the editor must treat it as no date.
    void dateEditEmpty_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("empty");
        QTest::newRow("no date") << QDate() << true;
        // The zero date stands for "no date" and leaves the box empty.
        QTest::newRow("zero date") << CDateField::zeroDate() << true;
        // Any date before the zero date is empty as well.
        QTest::newRow("before the zero date") << QDate(1850, 1, 1) << true;
        QTest::newRow("a date") << QDate(2024, 3, 31) << false;
        // The first day after the zero date is a real date and is shown.
        QTest::newRow("the day after the zero date") << QDate(1899, 12, 31) << false;
    }

    // A fresh editor is empty. Setting an empty date makes dateValue() invalid, and a real date
    // shows in the display format.
    void dateEditEmpty()
    {
        QFETCH(QDate, date);
        QFETCH(bool, empty);
        StyledDateEdit edit;
        // The format the box shows and the form later compared against.
        edit.setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        QVERIFY(edit.text().isEmpty());
        edit.setDateValue(date);
        QCOMPARE(edit.dateValue(), empty ? QDate() : date);
        QCOMPARE(edit.text().isEmpty(), empty);
        if (!empty)
            QCOMPARE(edit.text(), date.toString(QStringLiteral("yyyy/MM/dd")));
        // showsDate is true for what was set, even when that was an empty date, and false for any
        // other date.
        QVERIFY(edit.showsDate(date));
        QVERIFY(!edit.showsDate(QDate(2001, 2, 3)));
    }

    // The typed text is read whole when the user leaves the box: the label's
    // form and the two others, a one-digit month or day too; the box then
    // shows the date as its label does. A text that is no date never empties
    // the box: the date it held stays and the user is told, once.
    void dateEditTyped_data()
    {
        // Rows of the text typed and the date expected, where an invalid date marks a text the box
        // must refuse.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("as the label shows") << "2024/06/15" << QDate(2024, 6, 15);
        QTest::newRow("with dashes") << "2024-06-15" << QDate(2024, 6, 15);
        // Eight digits are read as year, month and day.
        QTest::newRow("digits only") << "20240615" << QDate(2024, 6, 15);
        QTest::newRow("one-digit month and day") << "2024/6/5" << QDate(2024, 6, 5);
        QTest::newRow("leap day") << "2024/02/29" << QDate(2024, 2, 29);
        // The earliest date typed that is not empty.
        QTest::newRow("the day after the zero date") << "1899/12/31" << QDate(1899, 12, 31);
        QTest::newRow("refused: 30 February") << "2024/02/30" << QDate();
        QTest::newRow("refused: month 13") << "2024/13/01" << QDate();
        QTest::newRow("refused: 29 February of a common year") << "20230229" << QDate();
        QTest::newRow("refused: a part of a date") << "2024/06" << QDate();
        // The zero date typed is refused rather than emptying the box.
        QTest::newRow("refused: the zero date") << "1899/12/30" << QDate();
        // Mixing a slash with packed digits matches none of the accepted forms.
        QTest::newRow("refused: a slash left out") << "2024/0615" << QDate();
    }

    // Starts from a held date, types a text and leaves the box. A refused text keeps the held date
    // and its text, emits no change and raises one notice naming the editor. An accepted one emits
    // exactly one change and shows in yyyy/MM/dd.
    void dateEditTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        PageNoticeRecorder notices;
        QWidget window;
        auto* edit = new StyledDateEdit(&window);
        auto* next = new QLineEdit(&window);
        // The held date is set before the spy so that setting it is not counted.
        const QDate held(2023, 1, 2);
        edit->setDateValue(held);
        QSignalSpy changes(edit, &StyledDateEdit::dateChanged);
        // typeAndLeave takes a QLineEdit*, so the date editor is passed to it as a line edit.
        typeAndLeave(window, edit, next, typed);
        // An invalid expected date is how a row marks the text as refused.
        const bool refused = !expected.isValid();
        QCOMPARE(edit->dateValue(), refused ? held : expected);
        QCOMPARE(edit->text(), (refused ? held : expected).toString(QStringLiteral("yyyy/MM/dd")));
        QCOMPARE(changes.size(), refused ? 0 : 1);
        QCOMPARE(notices.texts.size(), refused ? 1 : 0);
        if (refused) {
            QVERIFY2(notices.texts.front().contains(QStringLiteral("is not a date")),
                     qPrintable(notices.texts.front()));
            QCOMPARE(notices.widgets.front().data(), static_cast<QWidget*>(edit));
        }
    }

    // Clearing the text empties the date; leaving an untouched box changes
    // nothing.
    void dateEditCleared()
    {
        // First checks that focusing and leaving without typing emits nothing, then that clearing
        // the text and leaving empties the date with one change and no notice.
        PageNoticeRecorder notices;
        QWidget window;
        auto* edit = new StyledDateEdit(&window);
        auto* next = new QLineEdit(&window);
        edit->setDateValue(QDate(2023, 1, 2));
        QSignalSpy changes(edit, &StyledDateEdit::dateChanged);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus in then focus out without keys; nothing may be read or emitted.
        edit->setFocus();
        next->setFocus();
        QCOMPARE(changes.size(), 0);
        // An empty string makes typeAndLeave only clear the box before leaving.
        typeAndLeave(window, edit, next, QString());
        QVERIFY(!edit->dateValue().isValid());
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(changes.size(), 1);
        QVERIFY(notices.texts.isEmpty());
    }

    // The calendar opens on the date held; an empty box's on the return's tax
    // year. A date picked there is held and shown.
    void dateEditCalendar()
    {
        // A static shared with every date editor; it is reset to 0 at the end of this test.
        StyledDateEdit::s_taxYear = 2024;
        StyledDateEdit edit;
        edit.setCalendarPopup(true);
        QVERIFY(edit.calendarPopup());
        // The held date is empty, so the calendar opens in the tax year.
        edit.showCalendar();
        QCOMPARE(edit.calendarWidget()->yearShown(), 2024);
        // With no date held, only the year is taken from the tax year; the month is the current
        // one.
        QCOMPARE(edit.calendarWidget()->monthShown(), QDate::currentDate().month());
        // Hidden so the next showCalendar starts from a closed calendar.
        edit.calendarWidget()->hide();

        edit.setDateValue(QDate(2021, 8, 9));
        edit.showCalendar();
        QCOMPARE(edit.calendarWidget()->yearShown(), 2021);
        QCOMPARE(edit.calendarWidget()->monthShown(), 8);
        QCOMPARE(edit.calendarWidget()->selectedDate(), QDate(2021, 8, 9));

        // Spy made after the date is set, so only the pick is counted.
        QSignalSpy changes(&edit, &StyledDateEdit::dateChanged);
        edit.calendarWidget()->setSelectedDate(QDate(2021, 8, 20));
        // Return on the calendar's day grid accepts the selected day, as a user's pick does.
        QTest::keyClick(edit.calendarWidget()->findChild<QTableView*>(), Qt::Key_Return);
        QCOMPARE(edit.dateValue(), QDate(2021, 8, 20));
        QCOMPARE(edit.text(), QStringLiteral("2021/08/20"));
        QCOMPARE(changes.size(), 1);
        // Accepting a day also closes the calendar.
        QVERIFY(!edit.calendarWidget()->isVisible());
        // Puts the shared static back so later tests see no tax year.
        StyledDateEdit::s_taxYear = 0;
    }

    // Rows place the box near the screen's edges and say whether the calendar must open above it.
    void dateEditCalendarStaysOnScreen_data()
    {
        // Where the box sits: its distance from the screen's right and
        // bottom edges (negative: past the edge), and its left edge's.
        QTest::addColumn<int>("fromRight");
        // A fromLeft of -1 means the box is placed from the right edge by fromRight; any other
        // fromLeft places its left edge that far from the screen's left.
        QTest::addColumn<int>("fromBottom");
        QTest::addColumn<int>("fromLeft");
        QTest::addColumn<bool>("above");
        QTest::newRow("right edge") << 4 << 300 << -1 << false;
        QTest::newRow("past the right edge") << -30 << 300 << -1 << false;
        QTest::newRow("bottom edge") << 300 << 4 << -1 << true;
        // 0 and 0 put the box flush in the corner, with no room below or to the right.
        QTest::newRow("bottom right corner") << 0 << 0 << -1 << true;
        // -40 puts the box's left edge 40 pixels past the screen's left edge.
        QTest::newRow("past the left edge") << -1 << 300 << -40 << false;
    }

    // Opened by F4 wherever its box is, the calendar lies on the screen
    // whole, under the box while there is room, above it otherwise.
    void dateEditCalendarStaysOnScreen()
    {
        // Places a frameless one-box window at the row's spot, opens the calendar with F4, and
        // checks that the calendar's frame lies wholly on the available screen, above or below the
        // box as the row says.
        QFETCH(int, fromRight);
        QFETCH(int, fromBottom);
        QFETCH(int, fromLeft);
        QFETCH(bool, above);
        // Available geometry leaves out areas such as task bars, so the calendar must fit inside
        // what is left.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Frameless, so the window's position is the box's position with no title bar between
        // them.
        QWidget window(nullptr, Qt::FramelessWindowHint);
        auto* edit = new StyledDateEdit(&window);
        edit->setCalendarPopup(true);
        edit->setDateValue(QDate(2024, 3, 15));
        edit->resize(edit->sizeHint());
        window.resize(edit->size());
        // Example: with fromRight 4, x = right + 1 - 4 - width, so the box ends 4 pixels inside
        // the right edge. With fromLeft -40, x = left - 40.
        const int x = fromLeft >= 0 || fromLeft < -1 ? screen.left() + fromLeft
                                                     : screen.right() + 1 - fromRight - edit->width();
        // Puts the box's bottom fromBottom pixels above the screen's bottom; 0 makes it touch the
        // bottom.
        window.move(x, screen.bottom() + 1 - fromBottom - edit->height());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        // F4 is the key that opens the calendar.
        QTest::keyClick(edit, Qt::Key_F4);
        QCalendarWidget* calendar = edit->calendarWidget();
        QVERIFY(calendar->isVisible());
        // frameGeometry includes the popup's frame, so all of the calendar is required to be on
        // screen.
        const QRect shown = calendar->frameGeometry();
        QVERIFY2(
            screen.contains(shown),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // The box's rectangle in global coordinates, to compare with the calendar's.
        const QRect box(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        // Strictly above or below: the calendar may not overlap the box.
        if (above)
            QVERIFY(shown.bottom() < box.top());
        else
            QVERIFY(shown.top() > box.bottom());
        calendar->hide();
    }

    // An empty date-time editor shows a blank text, holds an invalid value and shows only the
    // empty value. A set value is shown in the display format and matched to the second.
    void dateTimeEditEmpty()
    {
        StyledDateTimeEdit edit;
        edit.setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        // Trimmed before the check, so a blank text may still hold spaces.
        QVERIFY(edit.text().trimmed().isEmpty());
        QVERIFY(!edit.dateTimeValue().isValid());
        QVERIFY(edit.showsDateTime(QDateTime()));

        const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
        edit.setDateTimeValue(when);
        QCOMPARE(edit.text(), QStringLiteral("2024/05/06 07:08:09"));
        QCOMPARE(edit.dateTimeValue(), when);
        // showsDateTime compares to the second: 400 ms later still shows the same text, but one
        // second later does not.
        QVERIFY(edit.showsDateTime(when.addMSecs(400)));
        QVERIFY(!edit.showsDateTime(when.addSecs(1)));
        // Once a value is held, the empty value is no longer what the box shows.
        QVERIFY(!edit.showsDateTime(QDateTime()));

        edit.setDateTimeValue(QDateTime());
        QVERIFY(edit.text().trimmed().isEmpty());
    }

    // The date and time is typed as its label shows, the date in any of the
    // date editor's forms and the time optional; a text that is none keeps
    // the value held and tells the user, once.
    void dateTimeEditTyped_data()
    {
        // Rows of typed text and the date-time expected, where an invalid value marks a refused
        // text.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime afternoon(QDate(2024, 6, 15), QTime(13, 5, 9));
        QTest::newRow("as the label shows") << "2024/06/15 13:05:09" << afternoon;
        QTest::newRow("dashes and digits only") << "2024-06-15 13:05:09" << afternoon;
        QTest::newRow("date as digits") << "20240615 13:05:09" << afternoon;
        // Seconds may be left out; they are then zero.
        QTest::newRow("no seconds") << "2024/06/15 13:05" << QDateTime(QDate(2024, 6, 15), QTime(13, 5));
        QTest::newRow("one-digit hour") << "2024/6/5 9:05" << QDateTime(QDate(2024, 6, 5), QTime(9, 5));
        // A date alone is read as that day's midnight.
        QTest::newRow("date alone: its midnight") << "2024/06/15" << QDateTime(QDate(2024, 6, 15), QTime(0, 0));
        // Spaces at either end, and runs of spaces between date and time, are ignored.
        QTest::newRow("spaces around and between") << " 2024/06/15   13:05:09 " << afternoon;
        QTest::newRow("refused: 30 February") << "2024/02/30 10:00:00" << QDateTime();
        // Hour 24 is refused, not read as the next day's midnight.
        QTest::newRow("refused: hour 24") << "2024/06/15 24:00:00" << QDateTime();
        QTest::newRow("refused: minute 60") << "2024/06/15 13:60" << QDateTime();
        // A time needs a date in front of it.
        QTest::newRow("refused: a time alone") << "13:05:09" << QDateTime();
        QTest::newRow("refused: hours only") << "2024/06/15 13" << QDateTime();
        // The zero date is refused with a time as well.
        QTest::newRow("refused: the zero date") << "1899/12/30 10:00:00" << QDateTime();
    }

    // Follows dateEditTyped for the date-time editor. It then focuses the box and leaves it again,
    // and checks that neither the change count nor the notice count moves.
    void dateTimeEditTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QDateTime, expected);
        PageNoticeRecorder notices;
        QWidget window;
        auto* edit = new StyledDateTimeEdit(&window);
        auto* next = new QLineEdit(&window);
        // Held with a time, so a refused text can be seen to keep both the date and the time.
        const QDateTime held(QDate(2023, 1, 2), QTime(8, 30));
        edit->setDateTimeValue(held);
        QSignalSpy changes(edit, &StyledDateTimeEdit::dateTimeChanged);
        typeAndLeave(window, edit, next, typed);
        const bool refused = !expected.isValid();
        QCOMPARE(edit->dateTimeValue(), refused ? held : expected);
        QCOMPARE(edit->text(), (refused ? held : expected).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
        QCOMPARE(changes.size(), refused ? 0 : 1);
        QCOMPARE(notices.texts.size(), refused ? 1 : 0);
        if (refused) {
            QVERIFY2(notices.texts.front().contains(QStringLiteral("is not a date and time")),
                     qPrintable(notices.texts.front()));
            QCOMPARE(notices.widgets.front().data(), static_cast<QWidget*>(edit));
        }
        // Coming back and leaving again reads nothing anew.
        edit->setFocus();
        // A second leave with the text untouched must read nothing, so counts stay as they were
        // after the first leave.
        next->setFocus();
        QCOMPARE(changes.size(), refused ? 0 : 1);
        QCOMPARE(notices.texts.size(), refused ? 1 : 0);
    }

    // Clearing the text empties the date and time and shows an empty box.
    void dateTimeEditCleared()
    {
        // Clearing the text and leaving empties the value, emits one change and raises no notice.
        PageNoticeRecorder notices;
        QWidget window;
        auto* edit = new StyledDateTimeEdit(&window);
        auto* next = new QLineEdit(&window);
        edit->setDateTimeValue(QDateTime(QDate(2023, 1, 2), QTime(8, 30)));
        QSignalSpy changes(edit, &StyledDateTimeEdit::dateTimeChanged);
        // An empty string only clears the box before leaving.
        typeAndLeave(window, edit, next, QString());
        QVERIFY(!edit->dateTimeValue().isValid());
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(changes.size(), 1);
        QVERIFY(notices.texts.isEmpty());
    }

    // The calendar of the date and time is the date editor's: an empty box
    // opens in the tax year, F4 opens it, and a picked day keeps the time.
    void dateTimeEditCalendar()
    {
        // The date-time editor reads the date editor's static tax year; it is reset at the end.
        StyledDateEdit::s_taxYear = 2024;
        QWidget window;
        auto* edit = new StyledDateTimeEdit(&window);
        edit->setCalendarPopup(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        // F4 opens the calendar here as it does in the date editor, on the tax year because the
        // box is empty.
        QTest::keyClick(edit, Qt::Key_F4);
        QVERIFY(edit->calendarWidget()->isVisible());
        QCOMPARE(edit->calendarWidget()->yearShown(), 2024);
        // Closed so the next test step opens it anew.
        edit->calendarWidget()->hide();

        // Typing not yet left is taken before the calendar opens on it.
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("2021/08/09 14:15:16"));
        // Alt+Down also opens the calendar. The typed text, not yet read because focus never left,
        // is read first, so the calendar opens on 9 August 2021.
        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(edit->calendarWidget()->selectedDate(), QDate(2021, 8, 9));

        QSignalSpy changes(edit, &StyledDateTimeEdit::dateTimeChanged);
        edit->calendarWidget()->setSelectedDate(QDate(2021, 8, 20));
        QTest::keyClick(edit->calendarWidget()->findChild<QTableView*>(), Qt::Key_Return);
        // A day picked in the calendar replaces only the date; the typed 14:15:16 stays.
        QCOMPARE(edit->dateTimeValue(), QDateTime(QDate(2021, 8, 20), QTime(14, 15, 16)));
        QCOMPARE(edit->text(), QStringLiteral("2021/08/20 14:15:16"));
        QCOMPARE(changes.size(), 1);
        // Puts the shared static back for later tests.
        StyledDateEdit::s_taxYear = 0;
    }

    // Each row names a loader, the item count it must give, one row to check and the code that
    // row's text must begin with.
    void listLoaders_data()
    {
        // Usable as a column type because of the metatype declaration above.
        QTest::addColumn<Loader>("loader");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("code");
        // Provinces alone: CANADIAN_PROV_ROWS items, checked at row 9 against the table's code.
        QTest::newRow("provinces") << Loader(&CT1ComboBox::LoadProvs) << CANADIAN_PROV_ROWS << 9
                                   << QString::fromUtf8(Global_Provs_Info[9].szCode);
        // The combined list covers the whole province table; the row at index CANADIAN_PROV_ROWS
        // is the first past the provinces.
        QTest::newRow("provinces and states")
            << Loader(&CT1ComboBox::LoadCAUSProvs) << Global_Provs_Info.size() << CANADIAN_PROV_ROWS
            << QString::fromUtf8(Global_Provs_Info[CANADIAN_PROV_ROWS].szCode);
        QTest::newRow("currencies") << Loader(&CT1ComboBox::LoadCurrency) << Global_Currency_Info.size() << 5
                                    << QString::fromUtf8(Global_Currency_Info[5].szCode);
        // Countries are shown by their three-character code.
        QTest::newRow("countries") << Loader(&CT1ComboBox::LoadCountries) << Global_Countries_Info.size() << 40
                                   << QString::fromUtf8(Global_Countries_Info[40].szCode3);
        // The transfer pricing methods' codes are two-digit numbers, so row 3 begins "03".
        QTest::newRow("transfer pricing methods")
            << Loader(&CT1ComboBox::LoadT106TPM) << Global_T106TPM_Info.size() << 3 << QStringLiteral("03");
    }

    // Item k is row k of the table; row 0, "none chosen", is an empty item.
    void listLoaders()
    {
        // Calls the loader through its member pointer. It checks the item count, the empty first
        // item and the "code - " start of the chosen row, then reloads and checks the count again.
        QFETCH(Loader, loader);
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(QString, code);
        CT1ComboBox combo;
        // Spies on the int overload of currentIndexChanged, selected with QOverload, to catch any
        // index change a load causes.
        QSignalSpy changes(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
        (combo.*loader)();
        // One item per table row, counting the empty first one.
        QCOMPARE(combo.count(), rows);
        QVERIFY(combo.itemText(0).isEmpty());
        // The item's text is printed if it does not begin with the code and " - ".
        QVERIFY2(combo.itemText(row).startsWith(code + QStringLiteral(" - ")), qPrintable(combo.itemText(row)));
        // Loading again replaces the list, and neither load is a change.
        combo.setCurrentIndex(2);
        // Clears the change that setCurrentIndex(2) caused, so only what the reload does is
        // counted.
        changes.clear();
        (combo.*loader)();
        QCOMPARE(combo.count(), rows);
        // The reload leaves the same count, not a doubled list, and emits no index change.
        QCOMPARE(changes.count(), 0);
    }

    // Checks the transfer pricing table itself: an empty code in row 0, and each later row coded
    // by its index in two digits with a non-empty name.
    void transferPricingMethods()
    {
        // At least one method row beyond the blank row 0.
        QVERIFY(Global_T106TPM_Info.size() > 1);
        QCOMPARE(QString::fromUtf8(Global_T106TPM_Info[0].szCode), QString());
        for (int row = 1; row < Global_T106TPM_Info.size(); ++row) {
            // Row 1 must be "01", row 12 "12" and so on, so codes match their row with no gaps.
            QCOMPARE(QString::fromUtf8(Global_T106TPM_Info[row].szCode), QString::asprintf("%02d", row));
            // The name's first character must not be the terminator, so every name has text.
            QVERIFY(*Global_T106TPM_Info[row].szName);
        }
        QCOMPARE(QString::fromUtf8(Global_T106TPM_Info[Global_T106TPM_Info.size()].szCode), QString());
    }

    // Checks that the frame takes its content into its viewport, keeps the given parent, and fills
    // the viewport with the given colour. A malformed colour leaves a plain scroll area's colour.
    void scrollFrame()
    {
        QWidget host;
        auto* page = new QWidget;
        // The arguments are the page colour's name, the parent and the content widget.
        ScrollTaxForm frame(QStringLiteral("#d0f1ff"), &host, page);
        QCOMPARE(frame.getCtntWgt(), page);
        // The content is reparented onto the viewport, the scroll area's inner widget.
        QCOMPARE(page->parentWidget(), frame.viewport());
        QCOMPARE(frame.parentWidget(), &host);
        // "#d0f1ff" parses to these three channels.
        QCOMPARE(frame.viewport()->palette().color(QPalette::Window), QColor(0xd0, 0xf1, 0xff));
        // Without auto-fill the viewport would not paint its window colour.
        QVERIFY(frame.viewport()->autoFillBackground());

        // A plain scroll area's viewport colour is the standard to compare against.
        const QColor standard = QScrollArea().viewport()->palette().color(QPalette::Window);
        // "#d0f1f" has five hex digits, which is no valid colour name, so the standard colour must
        // stay.
        ScrollTaxForm plain(QStringLiteral("#d0f1f"), nullptr, new QWidget);
        QCOMPARE(plain.viewport()->palette().color(QPalette::Window), standard);
    }

    // Rows pair the desktop's caption colour with the page colour, crossing light and dark.
    void captionsReadOnThePageColour_data()
    {
        QTest::addColumn<QColor>("desktopText");
        QTest::addColumn<QColor>("pageColour");
        const QColor light(0xd0, 0xf1, 0xff);
        QTest::newRow("light desktop, light page") << QColor(Qt::black) << light;
        QTest::newRow("dark desktop, light page") << QColor(Qt::white) << light;
        QTest::newRow("light desktop, dark page") << QColor(Qt::black) << QColor(0x20, 0x20, 0x40);
        QTest::newRow("dark desktop, dark page") << QColor(Qt::white) << QColor(0x20, 0x20, 0x20);
    }

    // A page's captions, enabled and disabled, on the page colour as the
    // return view shows a page: a style sheet on the page, the frame in tabs
    // with a style sheet of their own. Each reads clearly, measured from the
    // frame as drawn, and a disabled one is fainter.
    void captionsReadOnThePageColour()
    {
        QFETCH(QColor, desktopText);
        QFETCH(QColor, pageColour);
        QPalette desktop = QApplication::palette();
        // Only the active and inactive text colours change; the disabled group keeps the
        // desktop's.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            desktop.setColor(group, QPalette::WindowText, desktopText);
        // Replaces the application palette for this test and puts it back when the test returns.
        const ApplicationPalette inDesktopColours(desktop);
        QTabWidget tabs;
        // A style sheet on the tabs and another on the page, as the return view has, since style
        // sheets change how widgets resolve their colours.
        tabs.setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px; }"));
        auto* page = new QWidget;
        page->setStyleSheet(QStringLiteral("* { font-size: 12pt; }"));
        auto* layout = new QVBoxLayout(page);
        auto* caption = new QLabel(QStringLiteral("Corporation's Name"), page);
        auto* disabled = new QLabel(QStringLiteral("Business Number"), page);
        disabled->setEnabled(false);
        layout->addWidget(caption);
        layout->addWidget(disabled);
        // The frame paints the page colour behind the page's captions.
        auto* frame = new ScrollTaxForm(pageColour.name(), nullptr, page);
        tabs.addTab(frame, QStringLiteral("Page 1"));
        tabs.show();
        // The window must be exposed before the grab below shows what is really drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));

        QCOMPARE(frame->viewport()->palette().color(QPalette::Window), pageColour);
        // A grab of the viewport is what the user sees: page colour with captions drawn on it.
        const QImage drawing = frame->viewport()->grab().toImage();
        const auto shown = [&](QLabel* label) {
            // Each label's rectangle is mapped into the viewport's coordinates so it lines up with
            // the grabbed image.
            return testsupport::shownColours(drawing,
                                             label->rect().translated(label->mapTo(frame->viewport(), QPoint())));
        };
        const testsupport::ShownColours enabledWords = shown(caption);
        const testsupport::ShownColours disabledWords = shown(disabled);
        // The ground around the caption must be exactly the page colour, not a desktop colour
        // showing through.
        QCOMPARE(enabledWords.ground, pageColour);
        QVERIFY2(enabledWords.ratio() >= testsupport::LEAST_TEXT_CONTRAST, qPrintable(enabledWords.describe()));
        QVERIFY2(disabledWords.ratio() >= testsupport::LEAST_TEXT_CONTRAST, qPrintable(disabledWords.describe()));
        // The disabled caption must be fainter than the enabled one, yet still meet the least text
        // contrast.
        QVERIFY2(disabledWords.ratio() < enabledWords.ratio(), qPrintable(disabledWords.describe()));
    }

    // Rows of desktop palettes, whether the page gets a style with dark colours of its own, and
    // the ground the typed box must show on the page.
    void choicesShowTheirStateOnThePage_data()
    {
        QTest::addColumn<QPalette>("desktop");
        QTest::addColumn<bool>("darkStyle");
        // The typed box's ground on the page: a light desktop's own, else
        // the style's light one.
        QTest::addColumn<QColor>("typedGround");
        // QPalette built from a button and a window colour: yellow buttons on a black window, then
        // black typed boxes with yellow text.
        QPalette highContrast(QColor(Qt::yellow), QColor(Qt::black));
        highContrast.setColor(QPalette::Base, Qt::black);
        highContrast.setColor(QPalette::Text, Qt::yellow);
        // The current style's standard palette with a cream typed-box ground; the page is expected
        // to keep that cream.
        QPalette tinted = QApplication::style()->standardPalette();
        tinted.setColor(QPalette::Base, QColor(0xff, 0xfb, 0xe6));
        const QColor white(Qt::white);
        QTest::newRow("light desktop") << QApplication::style()->standardPalette() << false << white;
        // A light desktop's own typed-box ground is kept on the page.
        QTest::newRow("tinted light desktop, its typed boxes kept") << tinted << false << QColor(0xff, 0xfb, 0xe6);
        QTest::newRow("dark desktop") << testsupport::darkPalette() << false << white;
        QTest::newRow("high contrast, yellow on black") << highContrast << false << white;
        QTest::newRow("dark desktop, a style whose own colours are dark")
            << testsupport::darkPalette() << true << white;
    }

    // Radio buttons and check boxes, chosen and not, ticked and not, with a
    // typed box, on the page colour as the return view shows a page (style
    // sheets on the page and on the tabs), read from the drawing: an empty
    // one looks as the page does, a chosen one's dot and a ticked one's tick
    // stand out from it, and the typed box is no dark slab on the light
    // page. A box beside the page, in the window around it, keeps the
    // desktop's colours.
    void choicesShowTheirStateOnThePage()
    {
        // Builds a window with a line edit beside tabs holding a page of radio buttons, check
        // boxes and a line edit. It grabs the page as drawn, checks how the indicators show their
        // state, checks the typed box's ground, and checks that the box beside the page keeps the
        // desktop's colours.
        QFETCH(QPalette, desktop);
        QFETCH(bool, darkStyle);
        QFETCH(QColor, typedGround);
        const QColor pageColour(0xd0, 0xf1, 0xff);
        // Declared before the window, so the palette is restored only after the window and its
        // widgets are gone.
        const ApplicationPalette inDesktopColours(desktop);
        // Declared before the window so it outlives the page that may use it; locals are destroyed
        // in reverse order.
        DarkOwnColoursStyle darkOwnColours;
        QWidget window;
        auto* around = new QVBoxLayout(&window);
        auto* beside = new QLineEdit(&window);
        auto* tabs = new QTabWidget(&window);
        around->addWidget(beside);
        around->addWidget(tabs);
        // Style sheets on tabs and page, as the return view sets them, so the colours come out as
        // they would there.
        tabs->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px; }"));
        auto* page = new QWidget;
        // Only the dark-style row gives the page the style whose standard palette is dark.
        if (darkStyle)
            page->setStyle(&darkOwnColours);
        // The 1-pixel margins are part of the page's style sheet, as set here.
        page->setStyleSheet(QStringLiteral("* { font-size: 12pt; margin-top: 1px; margin-bottom: 1px; }"));
        auto* layout = new QVBoxLayout(page);
        auto* chosen = new QRadioButton(QStringLiteral("Yes"), page);
        auto* notChosen = new QRadioButton(QStringLiteral("No"), page);
        auto* ticked = new QCheckBox(QStringLiteral("Amended return"), page);
        auto* notTicked = new QCheckBox(QStringLiteral("Set manually"), page);
        auto* typed = new QLineEdit(page);
        // Each choice and the typed box are stacked in one column on the page.
        for (QWidget* widget : std::initializer_list<QWidget*>{chosen, notChosen, ticked, notTicked, typed})
            layout->addWidget(widget);
        chosen->setChecked(true);
        ticked->setChecked(true);
        // The frame paints the page colour behind all of the page's widgets.
        auto* frame = new ScrollTaxForm(pageColour.name(), nullptr, page);
        tabs->addTab(frame, QStringLiteral("Page 1"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // One grab of the whole viewport holds every indicator, so all are compared within the
        // same drawing.
        const QImage drawing = frame->viewport()->grab().toImage();
        // Takes the middle of a button's indicator and moves it into viewport coordinates to cut
        // it from the grab.
        const auto middle = [&](QAbstractButton* button) {
            return testsupport::indicatorMiddle(button).translated(button->mapTo(frame->viewport(), QPoint()));
        };
        // The chosen radio's and the ticked box's middles are where their
        // empty kin's are in the same drawing, moved.
        const auto problem = [&](QAbstractButton* empty, QAbstractButton* marked) {
            // The empty and marked indicators are cut at the same size, so they compare pixel by
            // pixel.
            const QImage emptyOne = drawing.copy(middle(empty));
            const QImage markedOne = drawing.copy(middle(marked));
            // Returns an empty string when the empty indicator matches the page and the marked one
            // stands out; otherwise it returns a description.
            return testsupport::choiceStateProblem(emptyOne, markedOne, emptyOne.rect(), pageColour);
        };
        QCOMPARE(problem(notChosen, chosen), QString());
        QCOMPARE(problem(notTicked, ticked), QString());
        // The rectangle is inset by 4 pixels on each side to measure the box's ground inside its
        // frame.
        const QColor shownGround = testsupport::shownColours(drawing, typed->geometry().adjusted(4, 4, -4, -4)).ground;
        // The typed box's ground must be close to the page colour, within the most contrast
        // allowed for an empty box.
        QVERIFY2(testsupport::contrast(shownGround, pageColour) <= testsupport::MOST_EMPTY_CONTRAST,
                 qPrintable(shownGround.name()));
        // The exact ground: cream for the tinted desktop, white for every other row.
        QCOMPARE(shownGround, typedGround);
        // The line edit beside the tabs, outside the page, keeps the desktop palette's typed-box
        // colours.
        QCOMPARE(beside->palette().color(QPalette::Base), desktop.color(QPalette::Base));
        QCOMPARE(beside->palette().color(QPalette::Text), desktop.color(QPalette::Text));
    }

    // Rows of window, typed-box ground, text and disabled typed-box ground for the host's palette.
    void computedBoxesStandApart_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("disabledBase");
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        const QColor grey(0x3d, 0x3d, 0x3d);
        // The disabled typed box takes the window's ground here, as a light desktop does.
        QTest::newRow("light, a disabled box on the window's ground")
            << QColor(0xef, 0xef, 0xef) << white << black << QColor(0xef, 0xef, 0xef);
        // The disabled typed box takes the typed box's own ground here.
        QTest::newRow("dark, a disabled box on a typed box's ground")
            << QColor(0x22, 0x20, 0x20) << grey << white << grey;
        // The window and both typed-box grounds are one colour, so the palette itself gives the
        // computed box nothing distinct to use.
        QTest::newRow("dark, one ground for all") << grey << grey << white << grey;
        QTest::newRow("light, one ground for all") << white << white << black << white;
        // The high contrast row: all grounds black, with yellow text.
        QTest::newRow("high contrast, yellow on black") << black << black << QColor(Qt::yellow) << black;
    }

    // A computed box beside a typed one in the palette, both drawn: the
    // computed box's ground is set apart from the typed box's, and its
    // figure reads clearly on it.
    void computedBoxesStandApart()
    {
        // Sets up a palette, shows a typed box, a computed box and a disabled computed box with
        // the same long negative figure, and measures each as drawn.
        QFETCH(QColor, window);
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, disabledBase);
        QWidget host;
        // Starts from the host's palette so groups and roles not set below keep their values.
        QPalette look = host.palette();
        look.setColor(QPalette::Window, window);
        look.setColor(QPalette::Base, base);
        look.setColor(QPalette::Text, text);
        look.setColor(QPalette::WindowText, text);
        // Only the disabled group's typed-box ground is set apart; the others follow the colour
        // set above.
        look.setColor(QPalette::Disabled, QPalette::Base, disabledBase);
        host.setPalette(look);
        auto* layout = new QVBoxLayout(&host);
        auto* typed = new DoubleLineEdit(&host);
        auto* computed = new DoubleLineEdit(&host);
        auto* shown = new DoubleLineEdit(&host);
        layout->addWidget(typed);
        layout->addWidget(computed);
        layout->addWidget(shown);
        // showAsComputed is applied to an enabled box and to a disabled one, for a computed field
        // and a display field.
        BaseTaxPage::showAsComputed(computed);
        // A display box is disabled as well.
        shown->setEnabled(false);
        BaseTaxPage::showAsComputed(shown);
        // The same long figure in every box, so contrast is measured on comparable text.
        for (DoubleLineEdit* box : {typed, computed, shown})
            box->setText(QStringLiteral("-1234567.89"));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // Grabs each box on its own and measures inside a 4-pixel inset, skipping its frame.
        const auto colours = [](DoubleLineEdit* box) {
            return testsupport::shownColours(box->grab().toImage(), box->rect().adjusted(4, 4, -4, -4));
        };
        const testsupport::ShownColours typedColours = colours(typed);
        // The typed box sets the baseline: its figure must meet the least text contrast on its own
        // ground.
        QVERIFY2(typedColours.ratio() >= testsupport::LEAST_TEXT_CONTRAST, qPrintable(typedColours.describe()));
        for (DoubleLineEdit* box : {computed, shown}) {
            const testsupport::ShownColours computedColours = colours(box);
            QVERIFY2(computedColours.ratio() >= testsupport::LEAST_TEXT_CONTRAST,
                     qPrintable(computedColours.describe()));
            // Each computed box's ground must differ from the typed box's by at least the least
            // ground contrast; the message names both colours.
            QVERIFY2(
                testsupport::contrast(computedColours.ground, typedColours.ground) >=
                    testsupport::LEAST_GROUND_CONTRAST,
                qPrintable(computedColours.ground.name() + QStringLiteral(" beside ") + typedColours.ground.name()));
        }
    }
};

QUILLET_TEST_MAIN(TestPageWidgets)
#include "tst_pagewidgets.moc"
