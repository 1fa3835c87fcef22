// The validation messages: what a return collects and how the dialog lists it.
#include "DlgValidationMsgs.h"
#include "EntityEntry.h"
#include "FormEntry.h"
#include "FormFieldCheck.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "ModalDriver.h"
#include "ValidationRecord.h"
#include "t106/TaxData_T106Slip.h"
#include "t106/TaxData_T106Summary.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// describe() compares each item's foreground colour with this one to tell heading lines from the
// rest, so the dialog must colour its headings exactly this value.
const QString kHeadingColour = "#ff3566";

// Records from "kind:formType:count,..." with messages "m1" ... "mN".
// A record list from "kind:form:count,...": the form "summary" or "slip"
// (the T106 forms) or a number.
ValidationRecords makeRecords(const QString& spec)
{
    // Only "summary" and "slip" are names; any other form field goes through toInt(), so "0" gives
    // form type 0 (as do the cross-form and spouse rows).
    const QMap<QString, int> forms = {{"summary", FORM_T106_SUMMARY}, {"slip", FORM_T106_SLIP}};
    ValidationRecords records;
    // SkipEmptyParts makes an empty spec yield no records, which the "no records" row relies on;
    // each part must carry all three colon-separated fields, since v.at(1) and v.at(2) are read
    // unchecked.
    for (const QString& part : spec.split(',', Qt::SkipEmptyParts)) {
        const QStringList v = part.split(':');
        // Each record is heap-allocated and the test that builds the list frees it with
        // deleteValidationRecords once the dialog has been checked.
        auto* record = new ValidationRecord;
        record->kind = v.at(0).toInt();
        record->formType = forms.value(v.at(1), v.at(1).toInt());
        // Messages are numbered from 1 per record: "2:summary:3" gives "m1", "m2", "m3"; a count
        // of 0 leaves the record with no messages.
        for (int i = 1; i <= v.at(2).toInt(); ++i)
            record->messages.push_back(CString(QStringLiteral("m%1").arg(i)));
        records.push_back(record);
    }
    return records;
}

// The number is padded to a minimum width of 2, so 3 gives " 3 - m3" and 10 gives "10 - m10"; 100
// still gives "100 - m100", as the width never truncates.
QStringList numbered(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QStringLiteral("%1 - m%2").arg(i, 2).arg(i);
    return items;
}

// The "red:" prefix carries the heading colour into plain strings, so one list comparison checks
// both text and colour.
QString red(const QString& text)
{
    return "red:" + text;
}

// For example heading("X", 9) gives "red:[X] - 9 errors found", the form's name in brackets and
// the record's message count.
QString heading(const char* name, int count)
{
    return red(QStringLiteral("[%1] - %2 errors found").arg(QString::fromUtf8(name)).arg(count));
}

// Null when the tab holds no scroll area or its widget is not a list, which the callers catch with
// QVERIFY.
QListWidget* listOfTab(QTabWidget* tabs, int index)
{
    auto* scroll = qobject_cast<QScrollArea*>(tabs->widget(index));
    return scroll ? qobject_cast<QListWidget*>(scroll->widget()) : nullptr;
}

// The items of a list, headings in the red marked "red:".
QStringList describe(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        // Only the brush colour is compared, so a heading counts as red whatever its brush style.
        const bool isRed = item->data(Qt::ForegroundRole).value<QBrush>().color() == QColor(kHeadingColour);
        items << (isRed ? red(item->text()) : item->text());
    }
    return items;
}

std::unique_ptr<EntityEntry> corporation()
{
    auto entity = std::make_unique<EntityEntry>(3);
    // A corporation with a business number and a full Ontario address, the taxpayer of the T106
    // returns below.
    entity->update("", "Acme Inc.", EntityEntry::ENTITY_CORP, "123456789", "1 Bay St", "Toronto ON", "Canada",
                   "M5J 2N8", "office@example.org", "416-555-0199");
    return entity;
}

// fld_iProv takes the row of the province in Global_Provs_Info rather than its code, so the row of
// "ON" is looked up; -1 when the table has no "ON".
int ontarioRow()
{
    for (int row = 0; row < Global_Provs_Info.size(); ++row) {
        if (qstrcmp(Global_Provs_Info[row].szCode, "ON") == 0)
            return row;
    }
    return -1;
}

// A T106 return of the corporation whose summary and two slips pass.
std::unique_ptr<IndividualTaxData> cleanT106Return()
{
    auto entity = corporation();
    auto doc = std::make_unique<IndividualTaxData>(entity.get(), 0);
    doc->startNewT106();
    doc->addForm(FORM_T106_SLIP, 0, true, 0);
    auto* summary = static_cast<TaxData_T106Summary*>(doc->mainFormData());
    // The summary's claim type, Canadian address and NAICS code are set so that it validates
    // without messages.
    setFieldValues(*summary, QStringLiteral("fld_ClaimType=0;fld_country=CAN;fld_iProv=%1;fld_postcode=K1A 0B1;"
                                            "fld_NAICS_1=541611")
                                 .arg(ontarioRow()));
    // Every slip of the return gets a country and a NAICS code, the one added above and any the
    // starter created.
    for (const FormEntry* entry : doc->getForms()) {
        if (auto* slip = dynamic_cast<TaxData_T106Slip*>(entry->form))
            setFieldValues(*slip, "fld_NonResiCountry=USA;fld_NAICS_1=541110");
    }
    // The calculation runs once the fields are set, so the validation later sees computed totals.
    doc->calculateAll(nullptr);
    return doc;
}

TaxData_T106Slip* slipAt(const IndividualTaxData& doc, int n)
{
    // seen++ == n compares before counting, so n = 0 gives the first slip in getForms() order;
    // null when the return has n or fewer slips.
    int seen = 0;
    for (const FormEntry* entry : doc.getForms()) {
        if (entry->formType == FORM_T106_SLIP && seen++ == n)
            return static_cast<TaxData_T106Slip*>(entry->form);
    }
    return nullptr;
}

} // namespace

class TestValidationMsgs : public QObject
{
    Q_OBJECT

private slots:
    void dialogItems_data()
    {
        QTest::addColumn<QString>("records");
        QTest::addColumn<QStringList>("expected");

        // The expected headings are read from the same global tables the dialog uses, so the rows
        // follow any change of a form's name.
        const char* summary = Global_Forms_Info[FORM_T106_SUMMARY].szLongName;
        const char* slip = Global_Forms_Info[FORM_T106_SLIP].szLongName;
        const char* slipKind = Global_Slips_Info[FORM_T106_SLIP].szDescription;
        const QString first = "*** Errors found in Form/Slip ***";
        const QString forms = "------- Tax Forms -------";
        const QString slips = "------- Tax Slips -------";

        QTest::newRow("no records") << "" << QStringList();
        // Nine messages are all single-digit (" 9 - m9"); the next row's ten reach the first
        // two-digit number. Each record ends with an empty line.
        QTest::newRow("one form, 9 messages")
            << "2:summary:9" << (QStringList{first, forms, heading(summary, 9)} + numbered(9) + QStringList{""});
        QTest::newRow("one form, 10 messages")
            << "2:slip:10" << (QStringList{first, forms, heading(slip, 10)} + numbered(10) + QStringList{""});
        QTest::newRow("100 messages keep every digit")
            << "2:summary:100" << (QStringList{first, forms, heading(summary, 100)} + numbered(100) + QStringList{""});
        // A section line is written whenever the kind differs from the previous record's, even
        // when it returns to an earlier kind; a kind-1 record's heading uses the slip description
        // instead of the form's long name.
        QTest::newRow("kinds 2, 1, 2: three sections")
            << "2:summary:1,1:slip:2,2:slip:1"
            << (QStringList{first, forms, heading(summary, 1)} + numbered(1) + QStringList{"", slips} +
                QStringList{heading(slipKind, 2)} + numbered(2) + QStringList{"", forms, heading(slip, 1)} +
                numbered(1) + QStringList{""});
        // Two records of the same kind share one "Tax Forms" section line, each with its own
        // heading and closing empty line.
        QTest::newRow("two forms in one section")
            << "2:summary:1,2:slip:1"
            << (QStringList{first, forms, heading(summary, 1)} + numbered(1) + QStringList{"", heading(slip, 1)} +
                numbered(1) + QStringList{""});
        // Kinds 4 and 5 open their own sections but their records get no bracketed heading.
        QTest::newRow("cross-form and spouse: sections, no headings")
            << "4:0:2,5:0:1"
            << (QStringList{first, "------- Cross Tax Forms Validation -------"} + numbered(2) +
                QStringList{"", "------- Spouse-Return Validation -------"} + numbered(1) + QStringList{""});
        QTest::newRow("unknown kind: no section, no heading")
            << "7:summary:2" << (QStringList{first} + numbered(2) + QStringList{""});
        // The record with no messages adds no section, heading or empty line, so the list goes
        // straight to the cross-form section.
        QTest::newRow("a record without messages is passed over")
            << "2:summary:0,4:0:1"
            << (QStringList{first, "------- Cross Tax Forms Validation -------"} + numbered(1) + QStringList{""});
    }

    void dialogItems()
    {
        QFETCH(QString, records);
        QFETCH(QStringList, expected);
        ValidationRecords list = makeRecords(records);
        DlgValidationMsgs dialog(nullptr);
        dialog.setPage("Errors", list);
        // The list is reached through the tab widget's object name, so renaming "tabPeople" in the
        // dialog breaks every test here.
        auto* tabs = dialog.findChild<QTabWidget*>("tabPeople");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QString("Errors"));
        QListWidget* items = listOfTab(tabs, 0);
        QVERIFY(items);
        QCOMPARE(describe(items), expected);
        // The list itself is 12 pt; only the first item, the banner, carries a font of its own,
        // and every later item has no FontRole data.
        QCOMPARE(items->font().pointSize(), 12);
        if (items->count() > 0) {
            const QFont font = items->item(0)->data(Qt::FontRole).value<QFont>();
            QCOMPARE(font.family(), QString("Verdana"));
            QCOMPARE(font.pointSize(), 12);
            QCOMPARE(font.weight(), 1);
            QVERIFY(!font.italic());
            // Every other item keeps the list's look.
            for (int i = 1; i < items->count(); ++i)
                QVERIFY(!items->item(i)->data(Qt::FontRole).isValid());
        }
        // The records outlive the dialog's use of them and are freed only here, after the last
        // check.
        deleteValidationRecords(list);
    }

    // Before any setPage the dialog shows its designed defaults, two placeholder tabs among them.
    void dialogLayout()
    {
        QWidget parent;
        DlgValidationMsgs dialog(&parent);
        QCOMPARE(dialog.parentWidget(), &parent);
        QCOMPARE(dialog.objectName(), QString("DlgValidationMsgs"));
        QCOMPARE(dialog.windowTitle(), QString("Validation Result"));
        QCOMPARE(dialog.size(), QSize(712, 585));
        QCOMPARE(dialog.font().pointSize(), 12);
        auto* summary = dialog.findChild<QLabel*>("lblSummary");
        QVERIFY(summary && summary->wordWrap());
        QCOMPARE(
            summary->text(),
            QString("There are validation errors in the tax form, please correct the errors before online filing."));
        auto* tabs = dialog.findChild<QTabWidget*>("tabPeople");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("tax payer name"));
        QCOMPARE(tabs->tabText(1), QString("Tab 2"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        ModalDriver driver;
        // The queued answers are used in order: the first exec() is answered Ok and gives
        // Accepted, the second Cancel and gives Rejected.
        driver.expect(ModalDriver::answer(QMessageBox::Ok)).expect(ModalDriver::answer(QMessageBox::Cancel));
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    // A taxpayer's name is the tab's title: its "&" is a letter, not a shortcut mark.
    void ampersandInTheNameShowsAsTyped()
    {
        ValidationRecords list = makeRecords("2:summary:2");
        DlgValidationMsgs dialog(nullptr);
        dialog.setPage("Smith & Jones Ltd.", list);
        auto* tabs = dialog.findChild<QTabWidget*>("tabPeople");
        // No mnemonic means the "&" underlines nothing; the tab text may hold it doubled as "&&",
        // which is undone before comparing with the name given.
        QVERIFY(QKeySequence::mnemonic(tabs->tabText(0)).isEmpty());
        QCOMPARE(tabs->tabText(0).replace("&&", "&"), QString("Smith & Jones Ltd."));
        deleteValidationRecords(list);
    }

    void setPageTwiceLeavesOneTab()
    {
        ValidationRecords list = makeRecords("2:summary:2");
        DlgValidationMsgs dialog(nullptr);
        dialog.setPage("Errors", list);
        // A second setPage replaces the first page instead of adding one, while addPage adds a
        // tab; the same list serves all three calls and is freed once.
        dialog.setPage("Again", list);
        auto* tabs = dialog.findChild<QTabWidget*>("tabPeople");
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QString("Again"));
        dialog.addPage("More", list);
        QCOMPARE(tabs->count(), 2);
        deleteValidationRecords(list);
    }

    // A return of hundreds of slips: the slips repeat the same messages, and
    // every line keeps its text, place and look however many there are.
    void manyMessagesKeepTextsAndOrder()
    {
        const char* summary = Global_Forms_Info[FORM_T106_SUMMARY].szLongName;
        const char* slip = Global_Forms_Info[FORM_T106_SLIP].szLongName;
        const char* slipKind = Global_Slips_Info[FORM_T106_SLIP].szDescription;
        QStringList spec{"2:summary:3"};
        QStringList expected{"*** Errors found in Form/Slip ***", "------- Tax Forms -------", heading(summary, 3)};
        expected << numbered(3) << "";
        // Counts cycle from 1 to 30 (i = 29 gives 30, i = 30 gives 1); all these records are kind
        // 2, so they sit in the opening "Tax Forms" section with no further section line.
        for (int i = 0; i < 400; ++i) {
            const int count = 1 + i % 30;
            spec << QStringLiteral("2:slip:%1").arg(count);
            expected << heading(slip, count) << numbered(count) << "";
        }
        // The kind changes in the middle and back: each change its section.
        spec << "1:slip:2"
             << "4:0:1"
             << "2:slip:12";
        expected << "------- Tax Slips -------" << heading(slipKind, 2) << numbered(2) << ""
                 << "------- Cross Tax Forms Validation -------" << numbered(1) << ""
                 << "------- Tax Forms -------" << heading(slip, 12) << numbered(12) << "";

        ValidationRecords list = makeRecords(spec.join(','));
        DlgValidationMsgs dialog(nullptr);
        dialog.setPage("Errors", list);
        QListWidget* items = listOfTab(dialog.findChild<QTabWidget*>("tabPeople"), 0);
        QVERIFY(items);
        // The count is compared first, so a lost or extra line fails with a short message before
        // the full list is compared.
        QCOMPARE(items->count(), expected.size());
        QCOMPARE(describe(items), expected);
        const QFont first = items->item(0)->data(Qt::FontRole).value<QFont>();
        QCOMPARE(first.family(), QString("Verdana"));
        for (int i = 1; i < items->count(); ++i)
            QVERIFY(!items->item(i)->data(Qt::FontRole).isValid());
        deleteValidationRecords(list);
    }

    // Every line is shown whole in its row, the longest one too (reached by
    // scrolling sideways), as the list's own item look measures it.
    void everyLineFitsItsRow()
    {
        const QString longMessage =
            "The amount in [Other expenditure to non-resident] is empty or invalid, and so is its "
            "transfer pricing methodology code, which the slip needs before it can be filed online.";
        ValidationRecords list = makeRecords("2:summary:12,1:slip:2,5:0:1");
        // The long message goes to the last record, so it is the second-to-last item, just before
        // the closing empty line.
        list.back()->messages.push_back(CString(longMessage));
        DlgValidationMsgs dialog(nullptr);
        dialog.setPage("Errors", list);
        // The dialog is shown and exposed before measuring, so the item rectangles come from a
        // real layout.
        dialog.resize(750, 650);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget* items = listOfTab(dialog.findChild<QTabWidget*>("tabPeople"), 0);
        QVERIFY(items);
        QVERIFY(items->item(items->count() - 2)->text().endsWith(longMessage));

        // The wanted sizes are measured with a plain styled delegate, then the list's own delegate
        // is restored; each shown row must be at least that size.
        QAbstractItemDelegate* shown = items->itemDelegate();
        QStyledItemDelegate plain;
        items->setItemDelegate(&plain);
        QList<QSize> wanted;
        for (int row = 0; row < items->count(); ++row)
            wanted << items->sizeHintForIndex(items->model()->index(row, 0));
        items->setItemDelegate(shown);

        int widest = 0;
        for (int row = 0; row < items->count(); ++row) {
            const QRect rect = items->visualItemRect(items->item(row));
            QVERIFY2(rect.width() >= wanted.at(row).width() && rect.height() >= wanted.at(row).height(),
                     qPrintable(items->item(row)->text()));
            widest = qMax(widest, wanted.at(row).width());
        }
        // Requiring the widest line to exceed the viewport makes sure the horizontal scrolling is
        // actually exercised; the scroll range must then reach its full width.
        QVERIFY(widest > items->viewport()->width());
        QVERIFY(items->horizontalScrollBar()->maximum() + items->viewport()->width() >= widest);
        deleteValidationRecords(list);
    }

    void cleanReturnHasNoMessages()
    {
        auto doc = cleanT106Return();
        ValidationRecords records;
        // collectMessages returns the number of messages it adds, 0 for a clean return.
        QCOMPARE(doc->collectMessages(1, FORM_T106_SUMMARY, records), 0);
        QVERIFY(records.empty());
    }

    // A clean summary whose second slip has messages: one record, of the
    // slip, listed as a tax form.
    void secondSlipWithMessages()
    {
        auto doc = cleanT106Return();
        TaxData_T106Slip* second = slipAt(*doc, 1);
        QVERIFY(second);
        // A blank country and NAICS codes 1 and 2 give the second slip three messages when it is
        // validated alone; the collected record must hold the same three in the same order.
        setFieldValues(*second, "fld_NonResiCountry=;fld_NAICS_1=1;fld_NAICS_2=2");
        std::list<CString> direct;
        second->Validate(1, direct);
        QCOMPARE(int(direct.size()), 3);

        // The list already holds a record: collectMessages appends after it and counts only the
        // messages it adds, 3 rather than 4.
        ValidationRecords records{new ValidationRecord{ValidationRecord::KIND_CROSS_FORM, 0, {CString("earlier")}}};
        QCOMPARE(doc->collectMessages(1, FORM_T106_SUMMARY, records), 3);
        QCOMPARE(int(records.size()), 2);
        const ValidationRecord* record = records.back();
        QCOMPARE(record->kind, int(ValidationRecord::KIND_TAX_FORM));
        QCOMPARE(record->formType, int(FORM_T106_SLIP));
        QCOMPARE(QStringList(record->messages.begin(), record->messages.end()),
                 QStringList(direct.begin(), direct.end()));

        ValidationRecords onlySlip;
        QCOMPARE(doc->collectMessages(1, FORM_T106_SUMMARY, onlySlip), 3);
        DlgValidationMsgs dialog(nullptr);
        dialog.setPage("Errors", onlySlip);
        const QStringList items = describe(listOfTab(dialog.findChild<QTabWidget*>("tabPeople"), 0));
        QCOMPARE(items.mid(0, 3), (QStringList{"*** Errors found in Form/Slip ***", "------- Tax Forms -------",
                                               heading(Global_Forms_Info[FORM_T106_SLIP].szLongName, 3)}));
        // Three lines of banner, section and heading, three numbered messages and the closing
        // empty line.
        QCOMPARE(items.size(), 3 + 3 + 1);
        deleteValidationRecords(onlySlip);
        deleteValidationRecords(records);
    }

    // Slips are validated after the summary, in list order, whatever the
    // summary said.
    void slipsFollowTheSummaryInListOrder()
    {
        auto doc = cleanT106Return();
        // Summary and both slips each get bad values: one message for the summary, one for the
        // first slip, two for the second, four in all.
        setFieldValues(*doc->mainFormData(), "fld_postcode=bad");
        setFieldValues(*slipAt(*doc, 0), "fld_NAICS_1=1");
        setFieldValues(*slipAt(*doc, 1), "fld_NAICS_2=2;fld_NAICS_3=3");
        ValidationRecords records;
        QCOMPARE(doc->collectMessages(1, FORM_T106_SUMMARY, records), 4);
        QList<int> types, counts;
        for (const ValidationRecord* r : records) {
            types << r->formType;
            counts << int(r->messages.size());
        }
        QCOMPARE(types, (QList<int>{FORM_T106_SUMMARY, FORM_T106_SLIP, FORM_T106_SLIP}));
        QCOMPARE(counts, (QList<int>{1, 1, 2}));
        deleteValidationRecords(records);
    }

    void missingMainForm_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<int>("slips");
        QTest::addColumn<int>("expected");
        // "expected" is the count collectMessages returns, which includes the missing-form
        // message.
        QTest::newRow("an empty T106 return") << int(FORM_T106_SUMMARY) << 0 << 1;
        QTest::newRow("slips without their summary, one with messages") << int(FORM_T106_SUMMARY) << 2 << 2;
        QTest::newRow("an NR5 return without its form") << int(FORM_NR5) << 0 << 1;
    }

    void missingMainForm()
    {
        QFETCH(int, formType);
        QFETCH(int, slips);
        QFETCH(int, expected);
        // No starter is run and there is no entity; only the main form type is set, so the main
        // form the type names is never added.
        IndividualTaxData doc(nullptr, 0);
        doc.setMainFormType(formType);
        for (int i = 0; i < slips; ++i) {
            auto* slip = static_cast<TaxData_T106Slip*>(doc.addForm(FORM_T106_SLIP, 0, true, 0)->form);
            // Only the slips after the first get a blank country, so with two slips one has
            // messages besides the missing-form record.
            setFieldValues(*slip, i == 0 ? "fld_NonResiCountry=USA;fld_NAICS_1=541110"
                                         : "fld_NonResiCountry=;fld_NAICS_1=541110");
        }
        ValidationRecords records;
        QCOMPARE(doc.collectMessages(1, formType, records), expected);
        QVERIFY(!records.empty());
        const ValidationRecord* first = records.front();
        // The first record is the one for the missing main form: its form type is the one asked
        // for and its only message is the fixed text.
        QCOMPARE(first->formType, formType);
        QCOMPARE(QStringList(first->messages.begin(), first->messages.end()),
                 QStringList{"No form is in the filing package."});
        deleteValidationRecords(records);
    }
};

QTEST_MAIN(TestValidationMsgs)
#include "tst_validationmsgs.moc"
