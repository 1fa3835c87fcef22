// The after-print dialog driven as a user drives it: its layout and texts in
// both modes, the link, and OK that accepts only a good address.
#include "DlgQuorvelAfterPrint.h"
#include "LayoutDescription.h"
#include "ModalDriver.h"
#include "PageCheck.h"
#include "PageHost.h"
#include "RecordingMessageSink.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

using namespace testsupport;

namespace {

const QString LINK = QStringLiteral("file:///home/ann/returns/Smith Co.qlt.pdf");
// The exact text of the warning that okChecksTheAddress and correctedAfterTheWarning expect when
// OK is pressed with an address the dialog refuses.
const QString WARNING = QStringLiteral("Please make sure receiver's email is not empty and valid.");
const QString INTRO = QStringLiteral("A printable (pdf) file is created. To print this file, you can click the link "
                                     "below; or manually open this file in Adobe Reader program; then send the file "
                                     "to your printer.");
const QString SIGNATURE_NOTE = QStringLiteral("After reviewing the pdf file, you can request E-Signature directly.");

QPushButton* button(QWidget* window, QDialogButtonBox::StandardButton which)
{
    // Every dialog checked here must hold a QDialogButtonBox named buttonBox; the tests compare
    // the texts of its standard buttons, not their roles.
    return window->findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

QLabel* label(QWidget* window, const char* name)
{
    // findChild searches all descendants, so a label nested in a row layout, such as label_3, is
    // found too.
    return window->findChild<QLabel*>(name);
}

} // namespace

class TestDlgQuorvelAfterPrint : public QObject
{
    Q_OBJECT

private:
    // Made once for the whole run and emptied by init before each test function and each data row,
    // so any count or text a test reads comes from that test alone.
    RecordingMessageSink* m_sink = nullptr;

private slots:
    void initTestCase() { m_sink = new RecordingMessageSink; }
    void cleanupTestCase() { delete m_sink; }
    void init() { m_sink->clear(); }

    // Mode 0 as the print road opens it: layout, texts, the link; and the
    // screenshot.
    void signatureModeLayout()
    {
        DlgQuorvelAfterPrint dialog(DlgQuorvelAfterPrint::MODE_SIGNATURE, LINK, "ann@example.org", nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("DlgQuorvelAfterPrint"));
        // The title is still the form's default here; the one the print road gives is set only
        // before the screenshot.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(dialog.size(), QSize(645, 340));
        QCOMPARE(dialog.font().pointSize(), 11);
        // The anchor uses the raw path as both href and text; LINK holds no markup characters, so
        // nothing in it needs escaping.
        const QString anchor = QStringLiteral("<a href=\"%1\">%1</a>").arg(LINK);
        // Checks the layout tree in order; lblDelivery's own text is read back because only its
        // place is checked here, not its wording.
        checkLayout(&dialog, {
                                 "vbox verticalLayout",
                                 "label label \"" + INTRO + "\"",
                                 "spacer 20x12 Minimum/Fixed",
                                 "label lblFileLink \"" + anchor + "\"",
                                 "spacer 20x40 Minimum/Expanding",
                                 "label lblSignature \"" + SIGNATURE_NOTE + "\"",
                                 "label lblDelivery \"" + label(&dialog, "lblDelivery")->text() + "\"",
                                 "hbox horizontalLayout: label label_3 \"Tax payer's contact email:\", "
                                 "QLineEdit edtToEmail",
                                 "spacer 20x40 Minimum/Expanding",
                                 "line line",
                                 "QDialogButtonBox buttonBox",
                             });
        // The label name is the failure message, so a failure tells which label lost word wrap.
        for (const char* name : {"label", "lblFileLink", "lblSignature", "lblDelivery"})
            QVERIFY2(label(&dialog, name)->wordWrap(), name);
        QVERIFY(!label(&dialog, "label_3")->wordWrap());
        QCOMPARE(label(&dialog, "lblSignature")->textFormat(), Qt::RichText);

        QLabel* link = label(&dialog, "lblFileLink");
        QCOMPARE(link->textFormat(), Qt::RichText);
        // The interaction flags are compared as a plain integer, so any change to the set fails.
        QCOMPARE(int(link->textInteractionFlags()), 13);
        // openExternalLinks makes the label hand the URL to the desktop itself rather than only
        // emitting linkActivated.
        QVERIFY(link->openExternalLinks());

        QCOMPARE(button(&dialog, QDialogButtonBox::Ok)->text(), QStringLiteral("Request E-Signature"));
        QCOMPARE(button(&dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Close"));
        QCOMPARE(dialog.findChild<QLineEdit*>("edtToEmail")->text(), QStringLiteral("ann@example.org"));
        QCOMPARE(dialog.getReceiverEmail(), QStringLiteral("ann@example.org"));
        // isVisibleTo judges visibility against the dialog that is not yet shown, so the mode's
        // choice of note can be checked before show().
        QVERIFY(label(&dialog, "lblSignature")->isVisibleTo(&dialog));
        QVERIFY(!label(&dialog, "lblDelivery")->isVisibleTo(&dialog));

        dialog.setWindowTitle("Generate Printable Form");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Run only after the window is exposed, when the layouts have real geometry; any problems
        // found become the failure message.
        const QStringList cut = cutTextProblems(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        saveScreenshot(&dialog, QStringLiteral("DlgQuorvelAfterPrint"));
    }

    void deliveryModeTexts()
    {
        // In delivery mode only the button texts and which note is visible are checked; the
        // delivery text must not be empty, but its wording is not checked.
        DlgQuorvelAfterPrint dialog(DlgQuorvelAfterPrint::MODE_DELIVERY, LINK, QString(), nullptr);
        QCOMPARE(button(&dialog, QDialogButtonBox::Ok)->text(), QStringLiteral("E-Delivery"));
        QCOMPARE(button(&dialog, QDialogButtonBox::Cancel)->text(), QStringLiteral("Close"));
        QVERIFY(!label(&dialog, "lblSignature")->isVisibleTo(&dialog));
        QVERIFY(label(&dialog, "lblDelivery")->isVisibleTo(&dialog));
        QVERIFY(!label(&dialog, "lblDelivery")->text().isEmpty());
    }

    // Clicking the link asks the desktop to open the file, not a browser of
    // the test's.
    void linkOpensTheFile()
    {
        DlgQuorvelAfterPrint dialog(DlgQuorvelAfterPrint::MODE_SIGNATURE, LINK, QString(), nullptr);
        ModalDriver driver;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel* link = label(&dialog, "lblFileLink");
        link->setFocus();
        // Tab reaches the anchor, Return follows it.
        QTest::keyClick(link, Qt::Key_Tab);
        QTest::keyClick(link, Qt::Key_Return);
        // Exactly one URL, equal to QUrl(LINK): the blank in the file name must arrive as part of
        // that one URL.
        QCOMPARE(driver.openedUrls(), QList<QUrl>{QUrl(LINK)});
    }

    // A file name with HTML in it keeps the anchor whole.
    void linkWithMarkup()
    {
        // The quote, angle brackets and ampersand would each break the anchor if they were put
        // into the HTML unescaped.
        const QString odd = QStringLiteral("file:///tmp/a \"b\" <c> & d.qlt.pdf");
        DlgQuorvelAfterPrint dialog(DlgQuorvelAfterPrint::MODE_SIGNATURE, odd, QString(), nullptr);
        QTextDocument shown;
        // Parsing the label's HTML gives what a reader sees; its plain text and href equal the raw
        // path only if the dialog escaped it.
        shown.setHtml(label(&dialog, "lblFileLink")->text());
        QCOMPARE(shown.toPlainText(), odd);
        // With a whole anchor, all of the text is one fragment, and that fragment's format carries
        // the href.
        const QTextFragment fragment = shown.begin().begin().fragment();
        QCOMPARE(fragment.charFormat().anchorHref(), odd);
    }

    void closeRejects()
    {
        // The prefilled address is not valid, but Close checks nothing, so the sink must stay
        // empty.
        DlgQuorvelAfterPrint dialog(DlgQuorvelAfterPrint::MODE_SIGNATURE, LINK, "not an address", nullptr);
        ModalDriver driver;
        // Finding the button by its text also checks that Cancel reads Close in this mode.
        driver.expect<DlgQuorvelAfterPrint>([](DlgQuorvelAfterPrint* d) { ModalDriver::clickButton(d, "Close"); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(driver.allAnswered());
        QCOMPARE(m_sink->count(), 0);
    }

    // Each address typed and OK pressed: a bad one gets the warning and the
    // dialog stays open with the text as typed; a good one closes it
    // accepted, the getter giving the address.
    void okChecksTheAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("no at sign") << "ann.example.org" << false;
        QTest::newRow("no dot in the domain") << "ann@example" << false;
        QTest::newRow("blank inside") << "ann lee@example.org" << false;
        // Leading and trailing blanks are refused, not trimmed; the getter still returns the text
        // exactly as typed.
        QTest::newRow("leading blank") << " ann@example.org" << false;
        QTest::newRow("trailing blank") << "ann@example.org " << false;
        QTest::newRow("good") << "ann.lee@example.org" << true;
        // fromUtf8 keeps the source file's encoding from changing the accented letters in the
        // local part and the domain.
        QTest::newRow("good with accents") << QString::fromUtf8("rené@société.ca") << true;
    }

    void okChecksTheAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, expected);
        // setText replaces the prefilled address in every row, so the prefilled value never
        // decides the result.
        DlgQuorvelAfterPrint dialog(DlgQuorvelAfterPrint::MODE_SIGNATURE, LINK, "prefilled@example.org", nullptr);
        ModalDriver driver;
        bool stayedOpen = false;
        QString typed;
        driver.expect<DlgQuorvelAfterPrint>([&](DlgQuorvelAfterPrint* d) {
            auto* edit = d->findChild<QLineEdit*>("edtToEmail");
            edit->setText(address);
            QVERIFY(ModalDriver::clickButton(d, "Request E-Signature"));
            // Read right after the click, while the handler still runs: a refused address leaves
            // the dialog visible.
            stayedOpen = d->isVisible();
            typed = edit->text();
            // A dialog left open here would keep exec() from returning, so it is closed with
            // Close.
            if (stayedOpen)
                ModalDriver::clickButton(d, "Close");
        });
        const int result = dialog.exec();
        QVERIFY(driver.allAnswered());
        // One bool column drives three checks: whether the dialog was accepted, whether it stayed
        // open, and below, how many warnings were recorded.
        QCOMPARE(result == QDialog::Accepted, expected);
        QCOMPARE(stayedOpen, !expected);
        QCOMPARE(typed, address);
        QCOMPARE(dialog.getReceiverEmail(), address);
        if (expected) {
            QCOMPARE(m_sink->count(), 0);
            return;
        }
        QCOMPARE(m_sink->count(), 1);
        const RecordingMessageSink::Record& box = m_sink->records().at(0);
        QCOMPARE(box.kind, MessageRequest::Warning);
        QCOMPARE(box.title, QStringLiteral("Warnings"));
        QCOMPARE(box.text, WARNING);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The warning's parent is the dialog itself, not the top-level window.
        QCOMPARE(box.parent.data(), static_cast<QWidget*>(&dialog));
    }

    // A wrong address first, then a corrected one typed in the same dialog
    // and Return pressed, which is OK.
    void correctedAfterTheWarning()
    {
        // The prefilled address has no dot in its domain, so the first OK is refused.
        DlgQuorvelAfterPrint dialog(DlgQuorvelAfterPrint::MODE_SIGNATURE, LINK, "ann@example", nullptr);
        ModalDriver driver;
        driver.expect<DlgQuorvelAfterPrint>([](DlgQuorvelAfterPrint* d) {
            QVERIFY(ModalDriver::clickButton(d, "Request E-Signature"));
            QVERIFY(d->isVisible());
            // The Return that ends the typing presses the default OK button; this time the address
            // passes and exec() returns Accepted.
            QVERIFY(ModalDriver::typeInto(d, "edtToEmail", "ann@example.org"));
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(driver.allAnswered());
        // Exactly one warning, from the first attempt; the corrected address adds none.
        QCOMPARE(m_sink->texts(), QStringList{WARNING});
        QCOMPARE(dialog.getReceiverEmail(), QStringLiteral("ann@example.org"));
    }
};

// QTEST_MAIN supplies main() and creates the application object that these widget tests need.
QTEST_MAIN(TestDlgQuorvelAfterPrint)
#include "tst_dlgquorvelafterprint.moc"
