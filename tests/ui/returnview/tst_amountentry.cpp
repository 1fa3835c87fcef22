// Amounts typed on a slip page in the return view, as a user types them:
// what is read, what is refused with a message, and what the slip keeps.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "EntityEntry.h"
#include "FolderView.h"
#include "FormEntry.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "ModalDriver.h"
#include "RecordingMessageSink.h"
#include "TabWndApp.h"
#include "t106/TaxData_T106Slip.h"
#include "TestPalette.h"

#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace testsupport;

namespace {

// A corporation's T106 return of one slip.
IndividualTaxData* oneSlipReturn()
{
    // Builds a corporation entity and a new T106 return on it, then calculates once so the slip's
    // fields and totals hold values before any view opens; the caller gets the raw pointer.
    EntityEntry entity(0);
    entity.update("", "Acme & Sons", EntityEntry::ENTITY_CORP, "123456789", "1 Bay St", "Toronto ON", "Canada",
                  "M5J 2N8", "office@example.org", "416-555-0199");
    auto* doc = new IndividualTaxData(&entity, 0);
    doc->startNewT106();
    doc->calculateAll(nullptr);
    return doc;
}

// Only the tail of the refusal message; each row puts the typed text in double quotes before it,
// so "1234,56" gives the full text.
const QString kFrenchComma = QStringLiteral(
    " is not an amount: a comma only separates thousands (1,234,567); decimals follow a dot (1234.56).");
// Tail of the refusal for amounts refused as too large, joined to the quoted text the same way as
// kFrenchComma.
const QString kTooLarge = QStringLiteral(" is too large to be kept exactly.");

} // namespace

class TestAmountEntry : public QObject
{
    Q_OBJECT

private:
    // Records every message the code under test raises; init() empties it, so each data row counts
    // only its own messages.
    RecordingMessageSink* m_sink = nullptr;

private slots:
    void initTestCase()
    {
        m_sink = new RecordingMessageSink;
        // The application must initialize with 0 before any view is built, so a failure here stops
        // the run before any row.
        QCOMPARE(theApp()->initialize(), 0);
    }

    void cleanupTestCase() { delete m_sink; }

    void init() { m_sink->clear(); }

    // An amount is typed over the one the slip holds and left with Tab. A
    // comma counts only where it separates thousands, and the slip keeps
    // exactly what was typed, to the cent; any other text is refused with
    // a message and the amount held before stays, in the slip and the box.
    void typedAndLeft_data()
    {
        QTest::addColumn<QString>("typed");
        // Refused rows expect 250.75 because typedAndLeft first types and keeps that amount.
        QTest::addColumn<double>("stored"); // the previous 250.75 when refused
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message"); // empty when accepted

        QTest::newRow("thousands and cents") << "1,234.56" << 1234.56 << "1234.56" << QString();
        QTest::newRow("thousands twice") << "1,234,567" << 1234567.0 << "1234567" << QString();
        QTest::newRow("negative, grouped") << "-1,234.5" << -1234.5 << "-1234.50" << QString();
        QTest::newRow("whole dollars") << "1500" << 1500.0 << "1500" << QString();
        QTest::newRow("cents") << "0.07" << 0.07 << "0.07" << QString();
        // A blank box and a lone minus sign both keep zero and leave the box empty, with no
        // message.
        QTest::newRow("blank") << "" << 0.0 << "" << QString();
        QTest::newRow("lone sign") << "-" << 0.0 << "" << QString();
        // With the 80-trillion row below, this fixes where an amount with cents goes from kept
        // exactly to refused as too large.
        QTest::newRow("cents at 70 trillion, held exactly")
            << "70,000,000,000,000.01" << 70000000000000.01 << "70000000000000.01" << QString();

        QTest::newRow("French decimal comma") << "1234,56" << 250.75 << "250.75"
                                              << "\"1234,56\"" + kFrenchComma;
        QTest::newRow("two digits after a comma") << "12,34" << 250.75 << "250.75"
                                                  << "\"12,34\"" + kFrenchComma;
        QTest::newRow("four digits after a comma") << "1,2345" << 250.75 << "250.75"
                                                   << "\"1,2345\"" + kFrenchComma;
        QTest::newRow("four digits before a comma") << "1234,567" << 250.75 << "250.75"
                                                    << "\"1234,567\"" + kFrenchComma;
        QTest::newRow("a French fraction of a dollar") << "0,125" << 250.75 << "250.75"
                                                       << "\"0,125\"" + kFrenchComma;
        QTest::newRow("a comma first") << ",125" << 250.75 << "250.75"
                                       << "\",125\"" + kFrenchComma;
        QTest::newRow("a comma last") << "1,234," << 250.75 << "250.75"
                                      << "\"1,234,\"" + kFrenchComma;
        // A 1 followed by 308 zeros; the message quotes only its first 23 characters followed by
        // an ellipsis (U+2026).
        QTest::newRow("309 digits") << "1" + QString(308, QLatin1Char('0')) << 250.75 << "250.75"
                                    << "\"1" + QString(22, QLatin1Char('0')) + QChar(0x2026) + "\"" + kTooLarge;
        QTest::newRow("cents past what an amount holds") << "999999999999999.99" << 250.75 << "250.75"
                                                         << "\"999999999999999.99\"" + kTooLarge;
        QTest::newRow("cents at 80 trillion") << "80000000000000.01" << 250.75 << "250.75"
                                              << "\"80000000000000.01\"" + kTooLarge;
    }

    void typedAndLeft()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QFETCH(QString, message);

        // The return is built fresh for each row, so no row sees an amount left by another.
        Form_Return view(nullptr, oneSlipReturn(), nullptr, nullptr, 1);
        view.resize(1227, 818);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        FolderView* tree = view.findChild<FolderView*>("treeFolderView");
        // Selecting the root's second child makes the slip the current form; the dynamic_cast
        // below fails the row if it is not a T106 slip.
        tree->setCurrentItem(tree->rootItem()->child(1));
        auto* slip = dynamic_cast<TaxData_T106Slip*>(view.getCurrentForm());
        QVERIFY(slip);
        DoubleLineEdit* edit = nullptr;
        // Every page is searched because the field's page is not known beforehand; if several
        // pages held the field, the last one found would be used.
        for (BaseTaxPage* page : view.getPages()) {
            if (auto* found = page->findChild<DoubleLineEdit*>("fld_Part5Revenue101"))
                edit = found;
        }
        QVERIFY(edit);
        auto* tabs = view.findChild<QTabWidget*>("tabForm");
        // The tab holding the box is made current so that isVisible holds and the box can take the
        // typed keys.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(edit))
                tabs->setCurrentIndex(i);
        }
        QVERIFY(edit->isVisible());

        // Sets and checks the held amount 250.75 with no message, so refused rows can show that it
        // stays.
        ModalDriver::typeText(edit, "250.75");
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(slip->fld_Part5Revenue101.m_val, 250.75);
        QCOMPARE(m_sink->count(), 0);

        ModalDriver::typeText(edit, typed);
        // The box shows the text just as typed; it is read or refused only when focus leaves with
        // Tab.
        QCOMPARE(edit->text(), typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(slip->fld_Part5Revenue101.m_val, stored);
        QCOMPARE(edit->text(), shown);
        // The slip's own total followed what was kept.
        QCOMPARE(slip->fld_Part5RevenueTotal.m_val, stored);
        if (message.isEmpty()) {
            QCOMPARE(m_sink->texts(), QStringList());
        } else {
            QCOMPARE(m_sink->texts(), QStringList{message});
            // A refusal is shown as an information message whose parent is the view's window.
            QCOMPARE(m_sink->records().front().kind, MessageRequest::Information);
            QCOMPARE(m_sink->records().front().parent.data(), view.window());
        }

        // Leaving the box again after a refusal takes nothing and says
        // nothing more.
        m_sink->clear();
        // Focus is put back by code, since the Tab above moved it off the box.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(slip->fld_Part5Revenue101.m_val, stored);
        QCOMPARE(m_sink->count(), 0);
    }
};

int main(int argc, char* argv[])
{
    // The application exists before the test object and is deleted only after the inner scope has
    // destroyed that object.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    // Applies the palette chosen for this run before any test widget is created.
    testsupport::usePaletteOfTheRun();
    int result = 0;
    {
        TestAmountEntry test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_amountentry.moc"
