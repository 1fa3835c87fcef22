// The filing wizard: the option page's choices and checks, the confirm
// page's texts per form type, both layouts, run modally by the driver.
#include "../../returndoc/ReturnTestData.h"
#include "CFormFilingDlg.h"
#include "DataFilingOption.h"
#include "GlobalTables.h"
#include "ModalDriver.h"
#include "PageHost.h"
#include "PpgFilingOption.h"
#include "RecordingMessageSink.h"
#include "wzdFormFiling.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// Messages the option page is expected to show; optionPageValidation compares each row's message
// with what the sink records.
const QString NO_CHOICE = QStringLiteral("Please choose option of using EFile or WAC.");
const QString NO_CODE = QStringLiteral("Please enter web access code, it is 7-10 digits code.");
const QString LBL4 = QStringLiteral(
    "Make sure the program can access Internet to submit the filing. Usually the failure is caused by anti-virus "
    "software blocking the program. Add this software as trusted program inside anti-virus software.");

// One item of a layout: "row: Class name "text"" (a spacer: "row: spacer",
// a nested layout: "row: layout name").
QString describeItem(QLayoutItem* item, int row)
{
    // A negative row marks an item of a box layout, so it gets no prefix; row 3 gives "3: ".
    const QString at = row < 0 ? QString() : QString::number(row) + QStringLiteral(": ");
    if (item->spacerItem())
        return at + QStringLiteral("spacer");
    // A nested layout is named only; its own items are listed by a separate describe call.
    if (QLayout* layout = item->layout())
        return at + QStringLiteral("layout ") + layout->objectName();
    QWidget* widget = item->widget();
    QString text;
    // Only labels and buttons contribute text; other widgets such as QLineEdit or QFrame give
    // class and name alone, and empty text is left off.
    if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    // The class name comes from the meta-object, so a subclass shows under its own name.
    QString line = at + QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                   widget->objectName();
    if (!text.isEmpty())
        line += QStringLiteral(" \"%1\"").arg(text);
    return line;
}

QStringList describeGrid(QGridLayout* grid)
{
    QStringList lines;
    for (int i = 0; i < grid->count(); ++i) {
        int row, col, rows, cols;
        // Items are listed in the layout's own order with their row, so rows that hold no item (2,
        // 10, 12 and 13 on the option page) simply don't appear.
        grid->getItemPosition(i, &row, &col, &rows, &cols);
        lines << describeItem(grid->itemAt(i), row);
    }
    return lines;
}

QStringList describeBox(QLayout* box)
{
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines << describeItem(box->itemAt(i), -1);
    return lines;
}

// Builds a return for a taxpayer of the given entity type, then starts its main form: the form
// name picks a member-function pointer from mainFormStarters, which is called on the new document.
std::unique_ptr<IndividualTaxData> newReturn(const QString& form, int entityType)
{
    const auto who = returntest::taxpayer(entityType);
    auto doc = std::make_unique<IndividualTaxData>(who.get(), 0);
    (doc.get()->*returntest::mainFormStarters().value(form))();
    return doc;
}

template <class W>
W* child(QWidget* parent, const char* name)
{
    // Returns null when no child has that name, after a warning naming it, so a failed check shows
    // which widget was missing.
    auto* widget = parent->findChild<W*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

} // namespace

class TestFilingWizard : public QObject
{
    Q_OBJECT

private slots:
    void optionPageLayout()
    {
        // The argument becomes wacAllowed; dataRecordFields shows 0 passing through unchanged.
        DataFilingOption data(1);
        PpgFilingOption page(&data, nullptr);
        QCOMPARE(page.size(), QSize(725, 418));
        QCOMPARE(page.font().pointSize(), 12);
        QCOMPARE(page.windowTitle(), QString("Form"));
        auto* outer = qobject_cast<QGridLayout*>(page.layout());
        QVERIFY(outer);
        QCOMPARE(outer->objectName(), QString("gridLayout_2"));
        // The page's top grid holds only the inner grid and a spacer below it.
        QCOMPARE(describeGrid(outer), (QStringList{"0: layout gridLayout", "1: spacer"}));
        auto* grid = page.findChild<QGridLayout*>("gridLayout");
        QCOMPARE(describeGrid(grid),
                 (QStringList{
                     "0: spacer",
                     "1: QLabel labelTitle \"Online Filing Option\"",
                     "3: QFrame line_2",
                     "4: QLabel label001 \"You may have the option to file this form(s) by EFiler ID/password, or by "
                     "a WAC (web access code) acquired from CRA.\"",
                     "5: spacer",
                     "6: QRadioButton radioButtonByEFile \"Option 1 - EFile this form(s) using saved EFiler "
                     "ID/password from preference.\"",
                     "7: QLabel label002 \"If you already set EFiler ID/password into software's preference, you can "
                     "choose this option to file this form(s).\"",
                     "8: spacer",
                     "9: QRadioButton radioButtonByWAC \"Option 2 - File this form(s) using WAC (web access code)\"",
                     "11: layout horizontalLayout",
                     "14: QLabel label003 \"You can get a WAC from CRA by contacting CRA helpdesk or utilize the web "
                     "link documented from the following link.\"",
                     "15: QLabel labelLinkWAC "
                     "\"https://www.canada.ca/en/revenue-agency/services/e-services/represent-client/"
                     "web-access-code.html\"",
                 }));
        // Every item of the inner grid sits in one column, one per row.
        QCOMPARE(grid->columnCount(), 1);
        QCOMPARE(describeBox(page.findChild<QLayout*>("horizontalLayout")),
                 (QStringList{"QLabel label004 \"Enter Web Access Code:\"", "QLineEdit lineEditWAC"}));

        auto* title = child<QLabel>(&page, "labelTitle");
        QCOMPARE(title->font().pointSize(), 14);
        QVERIFY(title->font().bold());
        QCOMPARE(child<QFrame>(&page, "line_2")->frameShadow(), QFrame::Sunken);
        for (const char* name : {"label001", "label002", "label003", "labelLinkWAC"})
            QVERIFY2(child<QLabel>(&page, name)->wordWrap(), name);
        // The address is text to read, not a link to click.
        QCOMPARE(child<QLabel>(&page, "labelLinkWAC")->textFormat(), Qt::PlainText);
        // 32767 is QLineEdit's default, so the editor itself sets no length limit; the "longer
        // than ten" row expects a 12-character code stored whole.
        QCOMPARE(child<QLineEdit>(&page, "lineEditWAC")->maxLength(), 32767);

        // One exclusive group, nothing chosen at first.
        auto* group = page.findChild<QButtonGroup*>("buttonGroupFilingOtion");
        QVERIFY(group);
        QVERIFY(group->exclusive());
        QCOMPARE(group->buttons(), (QList<QAbstractButton*>{child<QRadioButton>(&page, "radioButtonByEFile"),
                                                            child<QRadioButton>(&page, "radioButtonByWAC")}));
        // Nothing is chosen until the user clicks one of the two buttons.
        QCOMPARE(group->checkedButton(), nullptr);
    }

    void dataRecordFields()
    {
        DataFilingOption data(0);
        QCOMPARE(data.wacAllowed, 0);
        // The field list holds exactly two fields, in the order fld_bEFile, then fld_wac.
        QCOMPARE(data.getFieldList().size(), size_t(2));
        QCOMPARE(data.getFieldList().at(0), static_cast<CField*>(&data.fld_bEFile));
        QCOMPARE(data.getFieldList().at(1), static_cast<CField*>(&data.fld_wac));
        QCOMPARE(QString::fromStdString(data.fld_bEFile.m_name), QString("fld_bEFile"));
        QCOMPARE(QString::fromStdString(data.fld_wac.m_name), QString("fld_wac"));
        // A new record starts with fld_bEFile false and an empty code.
        QVERIFY(!data.fld_bEFile);
        QCOMPARE(QString(data.fld_wac.m_val), QString());
        QCOMPARE(data.fld_wac.GetMaxLength(), 10);
    }

    // Each choice on the option page, through Next of a running wizard.
    void optionPageValidation_data()
    {
        QTest::addColumn<int>("wacAllowed");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("bEFile");
        QTest::addColumn<QString>("wac");
        QTest::addColumn<bool>("expected");
        // Columns in order: wacAllowed, the button clicked, the code typed, the one expected
        // message (or none), then fld_bEFile, fld_wac and whether Next reached the confirm page.
        QTest::newRow("nothing chosen") << 1 << ""
                                        << "" << NO_CHOICE << true << "" << false;
        QTest::newRow("nothing chosen, a code typed") << 1 << ""
                                                      << "1234567" << NO_CHOICE << true << "" << false;
        QTest::newRow("EFiler") << 1 << "efile"
                                << ""
                                << "" << true << "" << true;
        QTest::newRow("EFiler, a code typed: not taken") << 1 << "efile"
                                                         << "1234567"
                                                         << "" << true << "" << true;
        // By these rows, an empty or blank-only code is refused with NO_CODE, while any other
        // text, even one character or one with leading and trailing blanks, is taken and stored
        // exactly as typed.
        QTest::newRow("access code, empty") << 1 << "wac"
                                            << "" << NO_CODE << false << "" << false;
        QTest::newRow("access code, blanks only") << 1 << "wac"
                                                  << "   " << NO_CODE << false << "" << false;
        QTest::newRow("access code of one character") << 1 << "wac"
                                                      << "7"
                                                      << "" << false << "7" << true;
        QTest::newRow("access code kept with its blanks") << 1 << "wac"
                                                          << " AB12CD3 "
                                                          << "" << false << " AB12CD3 " << true;
        QTest::newRow("access code longer than ten") << 1 << "wac"
                                                     << "123456789012"
                                                     << "" << false << "123456789012" << true;
        // With wacAllowed 0, the code editor and the WAC button are disabled; a click on the
        // disabled button chooses nothing, so Next gives NO_CHOICE, and the code is never typed.
        QTest::newRow("trust: EFiler") << 0 << "efile"
                                       << ""
                                       << "" << true << "" << true;
        QTest::newRow("trust: the access-code choice cannot be made") << 0 << "wac"
                                                                      << "1234567" << NO_CHOICE << true << "" << false;
    }

    void optionPageValidation()
    {
        QFETCH(int, wacAllowed);
        QFETCH(QString, choice);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(bool, bEFile);
        QFETCH(QString, wac);
        QFETCH(bool, expected);

        // Collects the messages shown during the run; its texts and records are read after exec
        // returns.
        RecordingMessageSink sink;
        wzdFormFiling wizard(nullptr, QStringLiteral("Online Form Filing"));
        DataFilingOption data(wacAllowed);
        PpgFilingOption option(&data, nullptr);
        // The option page is parented to the wizard before being added;
        // optionPageRefusesThenPasses passes the wizard to the constructor instead.
        option.setParent(&wizard);
        wizard.addPage(&option);
        // The confirm page needs a return to build from; here a corporation's T2054.
        auto doc = newReturn("T2054", EntityEntry::ENTITY_CORP);
        CFormFilingDlg confirm(FORM_T2054, doc.get(), &wizard);
        wizard.addPage(&confirm);
        // 770 by 640 is the size optionPageRefusesThenPasses checks on the shown wizard.
        wizard.initUI(770, 640);

        bool left = false;
        ModalDriver driver;
        // Runs once the wizard is shown modally: it checks which controls are enabled, types and
        // clicks per the row, presses Next, notes the page reached, then rejects so that exec
        // returns.
        driver.expect<wzdFormFiling>([&](wzdFormFiling* w) {
            auto* edit = child<QLineEdit>(w, "lineEditWAC");
            QCOMPARE(edit->isEnabled(), wacAllowed != 0);
            QCOMPARE(child<QRadioButton>(w, "radioButtonByWAC")->isEnabled(), wacAllowed != 0);
            QCOMPARE(child<QRadioButton>(w, "radioButtonByEFile")->isEnabled(), true);
            // Typed without Return, which would press Next.
            if (!code.isEmpty() && edit->isEnabled())
                QTest::keyClicks(edit, code);
            // Clicks as a person makes them: a disabled button takes none.
            if (choice == "efile")
                QTest::mouseClick(child<QRadioButton>(w, "radioButtonByEFile"), Qt::LeftButton);
            else if (choice == "wac")
                QTest::mouseClick(child<QRadioButton>(w, "radioButtonByWAC"), Qt::LeftButton);
            w->next();
            // Read before reject closes the wizard; Next reaching the confirm page means the
            // option page accepted the choice.
            left = w->currentPage() == &confirm;
            w->reject();
        });
        wizard.exec();
        QVERIFY(driver.allAnswered());
        QCOMPARE(left, expected);
        QCOMPARE(sink.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // The recorded message must have been shown without a parent window.
        if (!message.isEmpty())
            QCOMPARE(sink.records().at(0).hadParent, false);
        // Read after exec, these show what Next stored in the record, including when it refused to
        // go on.
        QCOMPARE(bool(data.fld_bEFile), bEFile);
        QCOMPARE(QString(data.fld_wac.m_val), wac);
    }

    // A refused code, then a good one: the page lets the user on.
    void optionPageRefusesThenPasses()
    {
        RecordingMessageSink sink;
        wzdFormFiling wizard(nullptr, QStringLiteral("Online Form Filing"));
        DataFilingOption data(1);
        PpgFilingOption option(&data, &wizard);
        wizard.addPage(&option);
        auto doc = newReturn("T1135", EntityEntry::ENTITY_CORP);
        CFormFilingDlg confirm(FORM_T1135, doc.get(), &wizard);
        // Passes an empty business number.
        confirm.setInfo("Acme Inc.", "");
        wizard.addPage(&confirm);
        wizard.initUI(770, 640);
        ModalDriver driver;
        driver.expect<wzdFormFiling>([&](wzdFormFiling* w) {
            QCOMPARE(w->size(), QSize(770, 640));
            QCOMPARE(w->windowTitle(), QString("Online Form Filing"));
            saveScreenshot(w, "wzdFormFiling_option");
            // WAC chosen with no code: Next stays on the option page and records NO_CODE; after
            // the code is typed, Next moves on, so exactly one message is recorded in the end.
            QTest::mouseClick(child<QRadioButton>(w, "radioButtonByWAC"), Qt::LeftButton);
            w->next();
            QCOMPARE(w->currentPage(), &option);
            QTest::keyClicks(child<QLineEdit>(w, "lineEditWAC"), "AB12CD3");
            saveScreenshot(w, "wzdFormFiling_option_wac");
            w->next();
            QCOMPARE(w->currentPage(), &confirm);
            saveScreenshot(w, "wzdFormFiling_confirm_T1135");
            w->accept();
        });
        QCOMPARE(wizard.exec(), int(QDialog::Accepted));
        QVERIFY(driver.allAnswered());
        QCOMPARE(sink.texts(), QStringList{NO_CODE});
        // Choosing WAC leaves fld_bEFile false and keeps the typed code.
        QVERIFY(!data.fld_bEFile);
        QCOMPARE(QString(data.fld_wac.m_val), QString("AB12CD3"));
    }

    void confirmPageLayout()
    {
        auto doc = newReturn("T2054", EntityEntry::ENTITY_CORP);
        // Built on a T2054 return with FORM_T1135 as its type; only the layout is checked here,
        // before any setInfo.
        CFormFilingDlg page(FORM_T1135, doc.get(), nullptr);
        QCOMPARE(page.size(), QSize(612, 325));
        QCOMPARE(page.font().pointSize(), 11);
        QCOMPARE(page.windowTitle(), QString("Dialog"));
        QCOMPARE(page.layout()->objectName(), QString("verticalLayout_2"));
        // The top layout holds a single nested layout; lbl2 and lbl3 have no text yet, so no
        // quoted text follows their names.
        QCOMPARE(describeBox(page.layout()), QStringList{"layout verticalLayout"});
        QCOMPARE(describeBox(page.findChild<QLayout*>("verticalLayout")),
                 (QStringList{"spacer", "QLabel lbl1 \"Submit Form To CRA\"", "QFrame line_2", "spacer", "QLabel lbl2",
                              "QLabel lbl3", "spacer", "QLabel lbl4 \"" + LBL4 + "\"", "spacer", "QFrame line"}));
        auto* lbl1 = child<QLabel>(&page, "lbl1");
        QCOMPARE(lbl1->font().pointSize(), 12);
        QVERIFY(lbl1->font().bold());
        for (const char* name : {"lbl2", "lbl3", "lbl4"})
            QVERIFY2(child<QLabel>(&page, name)->wordWrap(), name);
        QCOMPARE(child<QFrame>(&page, "line")->frameShadow(), QFrame::Sunken);
    }

    // The confirm page by the return's main form type; the type given to
    // the constructor is not the one that counts.
    void confirmTexts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("expected");
        const QString hint = QStringLiteral(
            "Please confirm that the business number and extension entered are correct for the form being filed");
        // T1135, T1013, RC59 and RC59X show a title, then the name in bold, and leave lbl3 empty;
        // the number is not shown even when given, as the T1135 row shows.
        QTest::newRow("T1135") << "T1135"
                               << "Acme Inc."
                               << "123456789RC0001"
                               << QStringList{"Submit T1135 to CRA", "This filing is for <b>Acme Inc.</b>", ""};
        QTest::newRow("T1013") << "T1013"
                               << "Ann Lee"
                               << ""
                               << QStringList{"Submit E-Auth (T1013) Online", "This filing is for <b>Ann Lee</b>", ""};
        QTest::newRow("RC59") << "RC59"
                              << "Acme Inc."
                              << "" << QStringList{"Submit RC59", "This filing is for <b>Acme Inc.</b>", ""};
        QTest::newRow("RC59X") << "RC59X"
                               << "Acme Inc."
                               << "" << QStringList{"Submit RC59X (Cancel)", "This filing is for <b>Acme Inc.</b>", ""};
        // T2054, Schedule 89 and T106 put the bold name in lbl1, the number in lbl2 (empty
        // parentheses when it is empty) and the hint in lbl3.
        QTest::newRow("T2054: the business number to confirm")
            << "T2054"
            << "Acme Inc."
            << "123456789RC0001"
            << QStringList{"Online Filing for <b>Acme Inc.</b>", "Confirm Business Number (123456789RC0001)", hint};
        QTest::newRow("Schedule 89") << "Sch89"
                                     << "Acme Inc."
                                     << "123456789RC0002"
                                     << QStringList{"Online Filing for <b>Acme Inc.</b>",
                                                    "Confirm Business Number (123456789RC0002)", hint};
        QTest::newRow("T106: no number") << "T106"
                                         << "Acme Inc."
                                         << ""
                                         << QStringList{"Online Filing for <b>Acme Inc.</b>",
                                                        "Confirm Business Number ()", hint};
        // The name's markup characters are escaped as HTML inside the bold tags.
        QTest::newRow("a name with markup characters shows as typed")
            << "T1135"
            << "Lee <Holdings> & Co"
            << "" << QStringList{"Submit T1135 to CRA", "This filing is for <b>Lee &lt;Holdings&gt; &amp; Co</b>", ""};
    }

    void confirmTexts()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QStringList, expected);
        // Every row passes FORM_T106_SUMMARY to the constructor, yet the expected texts follow the
        // form column, the return's main form.
        auto doc = newReturn(form, EntityEntry::ENTITY_CORP);
        // The starter must have given the return a main form, since the page's texts depend on it.
        QVERIFY(doc->mainFormData());
        CFormFilingDlg page(FORM_T106_SUMMARY, doc.get(), nullptr);
        page.setInfo(name, number);
        QCOMPARE((QStringList{child<QLabel>(&page, "lbl1")->text(), child<QLabel>(&page, "lbl2")->text(),
                              child<QLabel>(&page, "lbl3")->text()}),
                 expected);
        QCOMPARE(child<QLabel>(&page, "lbl4")->text(), LBL4);
        // What the user sees of a name with markup: the name itself.
        if (name.contains('<')) {
            QTextDocument shown;
            // Parsed as HTML, the escaped label reads back as the name exactly as typed.
            shown.setHtml(child<QLabel>(&page, "lbl2")->text());
            QCOMPARE(shown.toPlainText(), "This filing is for " + name);
        }
    }

    // What the user reads on the confirm page: a name or number with markup
    // as typed, in whichever label shows it.
    void confirmTextsShownAsTyped_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("expected");
        const QString hint = QStringLiteral(
            "Please confirm that the business number and extension entered are correct for the form being filed");
        QTest::newRow("business form") << "T2054"
                                       << QStringList{"Online Filing for <i>Lee</i> & Co",
                                                      "Confirm Business Number (<b>1</b>&amp;)", hint};
        QTest::newRow("titled form") << "T1135"
                                     << QStringList{"Submit T1135 to CRA", "This filing is for <i>Lee</i> & Co", ""};
    }

    void confirmTextsShownAsTyped()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, expected);
        auto doc = newReturn(form, EntityEntry::ENTITY_CORP);
        CFormFilingDlg page(FORM_T106_SUMMARY, doc.get(), nullptr);
        // Both name and number carry markup and an ampersand, so whatever the user reads in each
        // label must be the typed text itself.
        page.setInfo(QStringLiteral("<i>Lee</i> & Co"), QStringLiteral("<b>1</b>&amp;"));
        QStringList shown;
        for (const char* name : {"lbl1", "lbl2", "lbl3"}) {
            auto* label = child<QLabel>(&page, name);
            // Each label must set its format explicitly; with AutoText, Qt would guess from the
            // text whether to render it as markup.
            QVERIFY(label->textFormat() != Qt::AutoText);
            QTextDocument document;
            // Rich-text labels are read through the HTML parser and plain ones as they are, giving
            // what the user sees; in the T2054 row, the number "<b>1</b>&amp;" reads back
            // literally.
            if (label->textFormat() == Qt::RichText)
                document.setHtml(label->text());
            else
                document.setPlainText(label->text());
            shown << document.toPlainText();
        }
        QCOMPARE(shown, expected);
    }

    // The confirm page alone, as the RC59, RC59X and T1013 wizards show it.
    void confirmPageAlone()
    {
        // One form without a business number (T1013) and one with (T2054).
        for (const char* form : {"T1013", "T2054"}) {
            auto doc = newReturn(form, EntityEntry::ENTITY_CORP);
            wzdFormFiling wizard(nullptr, QStringLiteral("Online Form Filing"));
            // Type 0, and the confirm page is the wizard's only page, so it is the current page
            // from the moment the wizard is shown.
            CFormFilingDlg confirm(0, doc.get(), &wizard);
            confirm.setInfo("Acme Inc.", form == QString("T2054") ? "123456789RC0001" : "");
            wizard.addPage(&confirm);
            wizard.initUI(770, 640);
            ModalDriver driver;
            driver.expect<wzdFormFiling>([&](wzdFormFiling* w) {
                QCOMPARE(w->currentPage(), &confirm);
                // One screenshot per form, named after it.
                saveScreenshot(w, QStringLiteral("wzdFormFiling_confirm_%1").arg(form));
                w->accept();
            });
            QCOMPARE(wizard.exec(), int(QDialog::Accepted));
            QVERIFY(driver.allAnswered());
        }
    }
};

QTEST_MAIN(TestFilingWizard)
#include "tst_filingwizard.moc"
