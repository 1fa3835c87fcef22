// The dialog and wizard bases, each run modally and answered by the driver.
#include "CStringField.h"
#include "CWSBaseData.h"
#include "CYesNoContinueDlg.h"
#include "DlgMsgWithLink.h"
#include "ModalDriver.h"
#include "PageHost.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"
#include "WizardBase.h"
#include "dlgGeneralInput.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>

using namespace testsupport;

namespace {

// A record of three text fields, each registered under the object name its editor on PpgSample
// carries, so binding can pair an editor with a field by name.
class DataSample : public CWSBaseData
{
public:
    DataSample()
    {
        registerField(fld_name, "fld_name");
        registerField(fld_phone, "fld_phone");
        registerField(fld_note, "fld_note");
    }
    // These defaults are the values the tests expect to find again after typing is not yet written
    // back or is dropped.
    CStringField fld_name{0, "Ann", 12, FIELD_FLAGS};
    CStringField fld_phone{0, "(000)-0000000", 20, FIELD_FLAGS};
    CStringField fld_note{0, "", 0, FIELD_FLAGS}; // no limit of its own
};

// Two editors named after fields of the record, one with a limit of its own;
// the note has no editor. Records what the editors showed when first shown.
class PpgSample : public PpgWizardPage
{
public:
    // Both editors are created and named here, before any binding, so initUI finds them by name.
    // The phone's own limit and mask are set here so the tests can check that binding keeps them.
    PpgSample(CWSBaseData* record, QWidget* parent)
        : PpgWizardPage(record, nullptr, parent)
    {
        auto* layout = new QVBoxLayout(this);
        name = new StringLineEdit(this);
        name->setObjectName("fld_name");
        layout->addWidget(name);
        phone = new StringLineEdit(this);
        phone->setObjectName("fld_phone");
        phone->setMaxLength(20);
        // With this mask, the ten digits typed later read back as "(613)-5550100".
        phone->setInputMask("(000)-0000000");
        layout->addWidget(phone);
    }

    // Counts each binding pass before delegating. The tests expect one pass from initUI, none from
    // addPage or exec, and none when the page has no record.
    void AssociateFormData() override
    {
        ++bindings;
        bindRecordEditors();
    }

    void showEvent(QShowEvent* event) override
    {
        // Only the first show is recorded, and it is taken before the base class handles the
        // event, so it shows whether the editor was filled before the page became visible.
        if (shownName.isNull())
            shownName = name->text();
        PpgWizardPage::showEvent(event);
    }

    StringLineEdit* name;
    StringLineEdit* phone;
    int bindings = 0;
    QString shownName;
};

} // namespace

class TestDialogBases : public QObject
{
    Q_OBJECT

private slots:
    void generalInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("text");
        QTest::newRow("accepted") << "TC-17" << true << true << "TC-17";
        QTest::newRow("accepted empty") << "" << true << true << "";
        QTest::newRow("cancelled") << "TC-17" << false << false << "untouched";
    }

    void generalInput()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(bool, expected);
        QFETCH(QString, text);

        dlgGeneralInput dialog("Enter testcase ID", nullptr);
        dialog.setMsg(2, "second line");
        dialog.setMsg(1, "Please enter testcase ID:");
        ModalDriver driver;
        QStringList lines;
        // Registered before the blocking call, this runs while the dialog is up. It reads the
        // labels sorted top to bottom, types into the editor named edtInput, then presses OK or
        // Cancel.
        driver.expect([&](QWidget* w) {
            QList<QLabel*> labels = w->findChildren<QLabel*>();
            std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
            for (QLabel* label : labels)
                lines << label->text();
            ModalDriver::typeInto(w, "edtInput", typed);
            ModalDriver::answer(accept ? QMessageBox::Ok : QMessageBox::Cancel)(w);
        });
        // Pre-filled so a cancel shows up as an unchanged output argument, while an accepted empty
        // entry overwrites it with an empty string.
        QString got = "untouched";
        QCOMPARE(dialog.runAndGetInput(got), expected);
        QCOMPARE(got, text);
        QCOMPARE(dialog.windowTitle(), QString("Enter testcase ID"));
        // Lines in their numbers' order.
        QCOMPARE(lines, (QStringList{"Please enter testcase ID:", "second line"}));
        QVERIFY(driver.allAnswered());
    }

    void yesNo_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        // -1 stands for no button: the handler rejects the box, and the call must read that as no.
        QTest::newRow("closed") << -1 << false;
    }

    void yesNo()
    {
        QFETCH(int, button);
        QFETCH(bool, expected);
        QWidget parent;
        ModalDriver driver;
        QString title, text;
        QWidget* shownParent = nullptr;
        driver.expect([&](QWidget* w) {
            title = w->windowTitle();
            text = static_cast<QMessageBox*>(w)->text();
            // Captured to prove the message box is parented to the widget passed in.
            shownParent = w->parentWidget();
            if (button < 0)
                ModalDriver::reject()(w);
            else
                ModalDriver::answer(QMessageBox::StandardButton(button))(w);
        });
        QCOMPARE(CYesNoContinueDlg::warnYesNoMsg(&parent, "E-Signature", "Send it?"), expected);
        QCOMPARE(title, QString("E-Signature"));
        QCOMPARE(text, QString("Send it?"));
        QCOMPARE(shownParent, &parent);
    }

    // The shown text is the link as typed, "&" and "<" included; a click
    // opens the target through the desktop.
    void messageWithLink()
    {
        DlgMsgWithLink dialog("Generate Printable Return File", nullptr);
        dialog.setMsg1("A pdf file is created");
        // The ampersand and the angle brackets must survive HTML escaping: parsing the label's
        // rich text back must give this URL unchanged, both as plain text and as the anchor
        // target.
        const QString url = "file:///tmp/R&D <2024>.pdf";
        dialog.setLink(url);
        auto* link = dialog.findChild<QLabel*>("lblLink");
        QVERIFY(link);
        QTextDocument doc;
        doc.setHtml(link->text());
        QCOMPARE(doc.toPlainText(), url);
        QTextCursor cursor(&doc);
        // QTextCursor::charFormat reports the format of the character before the cursor, so
        // stepping one character reaches the first character's anchor.
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(QUrl(cursor.charFormat().anchorHref()), QUrl(url));

        ModalDriver driver;
        driver.expect([&](QWidget* w) {
            // Four pixels inside the left edge, at mid-height, aims the click at the start of the
            // link text. The click happens inside the handler, while exec is running.
            const QPoint onText(link->contentsRect().left() + 4, link->contentsRect().center().y());
            QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, onText);
            ModalDriver::answer(QMessageBox::Ok)(w);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(driver.allAnswered());
        // Exactly one URL reached the desktop opener, and it equals the one that was set.
        QCOMPARE(driver.openedUrls(), QList<QUrl>{QUrl(url)});
    }

    // Texts set after construction wrap at the dialog's width, and the
    // dialog grows to show them whole.
    void messageWithLinkShowsItsTextsWhole()
    {
        DlgMsgWithLink dialog("Generate Printable Return File", nullptr);
        dialog.setMsg1("A pdf file is created in the following folder, you can click the link or manually open it in "
                       "adobe reader, foxit reader program to finish print.");
        dialog.setLink("file:///home/preparer/Documents/Quillet/2024/data/clients/Tremblay and Sons Holdings "
                       "Incorporated/T1134 for the year ending 2024-12-31.qlt.pdf");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char* name : {"lblMsg1", "lblLink"}) {
            auto* label = dialog.findChild<QLabel*>(name);
            QVERIFY(label);
            // A label at least as tall as heightForWidth at its current width shows its wrapped
            // text with no lines cut off.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
        }
        testsupport::saveScreenshot(&dialog, QStringLiteral("DlgMsgWithLink"));
    }

    void wizardPageBoundAndFilledBeforeFirstShow()
    {
        DataSample record;
        // An ampersand and a non-ASCII letter, unlike the default, so the text seen at first show
        // proves the editor was filled from the record.
        record.fld_name = "Zoë & Co";
        WizardBase wizard(nullptr, "Add a new person");
        auto* page = new PpgSample(&record, nullptr);
        wizard.addPage(page);
        QCOMPARE(page->bindings, 0);
        wizard.initUI(600, 500);
        // Binding happens in initUI, not in addPage, and initUI also applies the given size.
        QCOMPARE(page->bindings, 1);
        QCOMPARE(wizard.size(), QSize(600, 500));

        ModalDriver driver;
        driver.expect<QWizard>([&](QWizard* w) {
            QVERIFY(w->isModal());
            // The ampersand of the button's mnemonic is removed before the button is matched by
            // its text.
            ModalDriver::click(w->buttonText(QWizard::FinishButton).remove('&'))(w);
        });
        QCOMPARE(wizard.exec(), int(QDialog::Accepted));
        QCOMPARE(page->shownName, QString("Zoë & Co"));
        QCOMPARE(page->phone->text(), QString("(000)-0000000"));
        QCOMPARE(page->bindings, 1);
        QCOMPARE(wizard.windowTitle(), QString("Add a new person"));
    }

    void editingFinishedReachesItsField()
    {
        DataSample record;
        WizardBase wizard(nullptr, "t");
        auto* page = new PpgSample(&record, nullptr);
        wizard.addPage(page);
        // Read before initUI, so the later comparison shows that binding left the phone's own
        // limit in place.
        const int phoneLimit = page->phone->maxLength();
        wizard.initUI(600, 500);
        // The name editor takes its field's limit; the phone keeps its own.
        QCOMPARE(page->name->maxLength(), 12);
        QCOMPARE(page->phone->maxLength(), phoneLimit);

        ModalDriver driver;
        driver.expect([&](QWidget* w) {
            ModalDriver::typeInto(page->name, "Bob");
            // The record already holds the typed text here, with no explicit write-back call.
            QCOMPARE(record.fld_name.m_val, CString("Bob"));
            // Typing without ending the editing reaches the field only
            // through PutDataToDoc.
            page->phone->setFocus();
            page->phone->selectAll();
            QTest::keyClicks(page->phone, "6135550100");
            QCOMPARE(record.fld_phone.m_val, CString("(000)-0000000"));
            page->PutDataToDoc();
            QCOMPARE(record.fld_phone.m_val, CString("(613)-5550100"));
            ModalDriver::reject()(w);
        });
        wizard.exec();
        QVERIFY(driver.allAnswered());
    }

    // A wizard page shown as a window is deleted while its focused editor
    // holds typing not yet left: the editor ends its editing as the page
    // goes, when the page's maps are gone; no slot of the page runs and the
    // typing is dropped. tst_dialogbases_memcheck runs this under valgrind.
    void deletingAShownWizardPageDropsTheTyping()
    {
        DataSample record;
        auto* page = new PpgSample(&record, nullptr);
        // Bound and filled directly, with no wizard, then shown as a top-level window so the
        // editor can take real keyboard focus.
        page->bindAndFill();
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page));
        page->name->setFocus();
        QTRY_VERIFY(page->name->hasFocus());
        page->name->selectAll();
        QTest::keyClicks(page->name, "Bob");
        // The spy starts after the typing, so the only emission it can count is the one caused by
        // deleting the page.
        QSignalSpy editingEnded(page->name, &QLineEdit::editingFinished);
        delete page;
        QCOMPARE(editingEnded.count(), 1);
        QCOMPARE(record.fld_name.m_val, CString("Ann"));
    }

    void pageWithoutRecordBindsNothing()
    {
        WizardBase wizard(nullptr, "Online Form Filing");
        auto* page = new PpgSample(nullptr, nullptr);
        page->name->setText("kept");
        wizard.addPage(page);
        wizard.initUI(770, 640);
        // With no record the page still counts as bound, but AssociateFormData is never called and
        // the editor keeps its own text.
        QVERIFY(page->isBound());
        QCOMPARE(page->bindings, 0);
        QCOMPARE(page->name->text(), QString("kept"));
        page->PutDataToDoc(); // nothing to write, nothing to crash on
        ModalDriver driver;
        driver.expect(ModalDriver::reject());
        QCOMPARE(wizard.exec(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestDialogBases)
#include "tst_dialogbases.moc"
