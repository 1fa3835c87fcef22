/*
 * Checks DlgFilingTerm: the title and labels that setup fills in, the terms text read from a
 * resource, the link label, and that only Ok with the agree box checked accepts. The acceptance
 * cases run the dialog modally and answer it through ModalDriver with a script of steps given as a
 * comma-separated string.
 */
#include "DlgFilingTerm.h"
#include "ModalDriver.h"
#include "PageHost.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Resource holding the terms text; titleAndTexts checks it by its opening words and two phrases in
// it.
const char* const TERMS = ":/net/net/termt1013.txt";

void setUp(DlgFilingTerm& dialog)
{
    // Arguments in order: agree caption, link address (empty, so lblLink stays empty), window
    // title, terms resource.
    dialog.setup("I agree to the terms and conditions", "", "Authorizing/Cancelling a Representaive Terms", TERMS);
}

QPushButton* button(QWidget* window, QDialogButtonBox::StandardButton which)
{
    // Looks up the standard button inside the box named "buttonBox".
    return window->findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

} // namespace

class TestDlgFilingTerm : public QObject
{
    Q_OBJECT

private slots:
    void titleAndTexts()
    {
        DlgFilingTerm dialog(1, nullptr);
        // Before setup the title is the form's own one; setup replaces it with the third argument.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("PpgAT1Filing_Term"));
        QCOMPARE(dialog.size(), QSize(653, 417));
        setUp(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Authorizing/Cancelling a Representaive Terms"));
        QCOMPARE(dialog.findChild<QLabel*>("label1")->text(), QStringLiteral("Terms and Condition"));
        QCOMPARE(dialog.findChild<QLabel*>("label")->text(),
                 QStringLiteral("Please read the following terms and conditions, you will need to agree to proceed."));
        QCOMPARE(dialog.findChild<QLabel*>("lblAgree")->text(), QStringLiteral("I agree to the terms and conditions"));
        QVERIFY(dialog.findChild<QLabel*>("lblLink")->text().isEmpty());
        const QString terms = dialog.findChild<QPlainTextEdit*>("fld_term")->toPlainText();
        QVERIFY2(terms.startsWith(QStringLiteral("Terms and Conditions")), qPrintable(terms));
        QVERIFY(terms.contains(QStringLiteral("section 241")));
        QVERIFY(terms.contains(QStringLiteral("six years")));
        QVERIFY(!dialog.findChild<QCheckBox*>("fld_bAgree")->isChecked());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        testsupport::saveScreenshot(&dialog, QStringLiteral("DlgFilingTerm"));
    }

    void unreadableTermsLeaveTheBoxEmpty()
    {
        DlgFilingTerm dialog(1, nullptr);
        // The resource does not exist, so the terms box stays empty; the link's ampersand is
        // escaped as "&amp;" in both the href and the shown text.
        dialog.setup("caption", "https://example.org/a&b", "title", ":/net/net/none.txt");
        QVERIFY(dialog.findChild<QPlainTextEdit*>("fld_term")->toPlainText().isEmpty());
        QCOMPARE(dialog.findChild<QLabel*>("lblLink")->text(),
                 QStringLiteral("<a href=\"https://example.org/a&amp;b\">https://example.org/a&amp;b</a>"));
    }

    void onlyOkWithTheBoxCheckedAccepts_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("expected");
        // Each row is a sequence of steps; in the first, Ok with the box unchecked must leave the
        // dialog open, then checking and pressing Ok accepts.
        QTest::newRow("Ok unchecked stays open, checked then Ok accepts") << "ok,check,ok" << int(QDialog::Accepted);
        QTest::newRow("checked, then closed") << "check,close" << int(QDialog::Rejected);
        QTest::newRow("checked, then Escape") << "check,escape" << int(QDialog::Rejected);
        QTest::newRow("Cancel") << "check,cancel" << int(QDialog::Rejected);
    }

    void onlyOkWithTheBoxCheckedAccepts()
    {
        QFETCH(QString, steps);
        QFETCH(int, expected);
        DlgFilingTerm dialog(1, nullptr);
        setUp(dialog);
        testsupport::ModalDriver driver;
        // Starts true and turns false only if an Ok without the box checked hides the window.
        bool stayedOpen = true;
        driver.expect<DlgFilingTerm>([&](DlgFilingTerm* window) {
            for (const QString& step : steps.split(QLatin1Char(','))) {
                if (step == QLatin1String("ok")) {
                    // The box state is read before the click, since a click with the box checked
                    // closes the window.
                    const bool checked = window->findChild<QCheckBox*>("fld_bAgree")->isChecked();
                    button(window, QDialogButtonBox::Ok)->click();
                    // Ok without the box does nothing.
                    if (!checked && !window->isVisible())
                        stayedOpen = false;
                } else if (step == QLatin1String("check")) {
                    window->findChild<QCheckBox*>("fld_bAgree")->setChecked(true);
                } else if (step == QLatin1String("close")) {
                    window->close();
                } else if (step == QLatin1String("escape")) {
                    QTest::keyClick(window, Qt::Key_Escape);
                } else if (step == QLatin1String("cancel")) {
                    button(window, QDialogButtonBox::Cancel)->click();
                }
            }
        });
        // exec returns once a step closes the dialog; any later steps in the list then act on a
        // hidden window.
        QCOMPARE(dialog.exec(), expected);
        QVERIFY(stayedOpen);
        QVERIFY(driver.allAnswered());
    }
};

QTEST_MAIN(TestDlgFilingTerm)
#include "tst_dlgfilingterm.moc"
