#pragma once

#include "LayoutDescription.h"

#include "BaseTaxPage.h"
#include "CField.h"

#include <QLabel>
#include <QLineEdit>
#include <QVector>
#include <QtTest>

#include <list>
#include <memory>
#include <vector>

// What the page tests of the two SERS corporation forms (the T2 Schedule 89
// and the T2054) share: the looks of their labels in the layout description,
// their line-item and table rows, and the pages of a new form.
namespace testsupport {

// Looks of the labels, in the order the layout description
// gives them.
inline const char* const HEADING_12 = "12pt bold";
inline const char* const HEADING_10 = "10pt bold";
inline const char* const BOLD_8 = "8pt bold";
inline const char* const BOXED = "centre box";
inline const char* const CENTRED = "centre";
inline const char* const BADGE = "right style \"background: black; color: white\"";
inline const char* const DATE = "format \"yyyy/MM/dd\" focus StrongFocus";
inline const QStringList kYesNo = {"Yes", "No"};

inline QString wrap(int width, int height)
{
    return QStringLiteral("wrap min %1x%2 margin 1").arg(width).arg(height);
}

inline QString looks(const char* first, const QString& more)
{
    return QLatin1String(first) + QLatin1Char(' ') + more;
}

// The layout in words, with counters for the underlined captions, which
// are numbered apart from the plain labels.
class SersPageLayout : public ExpectedLayout
{
public:
    void caption(int row, int col, int last, const QString& text, const QString& look = QString())
    {
        const QString name = m_captions == 0 ? QStringLiteral("underlineLabel")
                                             : QStringLiteral("underlineLabel%1").arg(m_captions);
        ++m_captions;
        namedLabel(row, col, last, qPrintable(name), text, qPrintable(look));
    }
    void badge(int row, const char* number) { label(row, 13, QLatin1String(number), BADGE); }
    void date(int row, int col, const QString& name) { widget(row, col, "StyledDateEdit", qPrintable(name), DATE); }
    // A computed amount is disabled by its layout.
    void amount(int row, int col, const QString& name, bool computed = false)
    {
        widget(row, col, "DoubleLineEdit", qPrintable(name), computed ? "disabled" : "");
    }
    void text(int row, int col, int last, const QString& name, const char* extra = "")
    {
        widget(row, col, last, "StringLineEdit", qPrintable(name), extra);
    }
    void top() { gap(0, 28); }

private:
    int m_captions = 0;
};

inline QString rowName(const char* line, int row)
{
    return QStringLiteral("fld_%1_%2").arg(QLatin1String(line)).arg(row);
}

// The column widths of a line-item grid: seven growing from 35, five of 25,
// the badge column of 10 and the entry column of 25.
inline const QVector<int> kLineItemWidths = {35, 35, 35, 35, 35, 35, 35, 25, 25, 25, 25, 25, 10, 25};
constexpr int GROWING = 7;

// The identification block that opens page 1 of both forms: the grid
// "gridLayout". The business number's caption ends in column bnLast.
inline void identificationGrid(SersPageLayout& e, int bnLast)
{
    e.grid("gridLayout");
    e.top();
    e.line(0, 1, 8, "line");
    e.rightEdge(0, 9);
    e.label(2, 1, 7, "Part 1 -Identification", HEADING_10);
    e.label(3, 1, 4, "002 - Corporation's name");
    e.label(3, 5, bnLast, "001 - Business number");
    e.text(4, 1, 4, "fld_corp_name");
    e.text(4, 5, 5, "fld_BN1");
    e.label(4, 6, "RC");
    e.text(4, 7, 7, "fld_BN2");
    e.label(5, 1, "Address");
    e.label(5, 3, "City");
    e.label(5, 5, "Province");
    e.label(5, 6, 7, "Postal code");
    e.text(6, 1, 2, "fld_address");
    e.text(6, 3, 4, "fld_city");
    e.widget(6, 5, "CT1ComboBox", "fld_iprovince", "focus TabFocus");
    e.text(6, 6, 7, "fld_postcode", "max 8");
    e.label(7, 1, 2, "019 - Name of contact person");
    e.label(7, 3, 4, "024 - Name of firm");
    e.label(7, 5, 6, "022 - Telephone number");
    e.label(7, 7, "023 - Extension");
    e.text(8, 1, 2, "fld_contact_person");
    e.text(8, 3, 4, "fld_firm_name");
    // The layout gives 20; the mask, set after it, limits the editor to its own 13 places.
    e.text(8, 5, 6, "fld_phone", "max 13 mask \"(000)-0000000\"");
    e.text(8, 7, 7, "fld_phone_ext", "max 6");
    e.widths(9, 8, {50, 50, 50, 50, 50, 10, 20});
}

// The filing-status block that closes the last page of both forms.
inline void filingStatusGrid(SersPageLayout& e, const char* grid)
{
    e.grid(grid);
    e.top();
    e.label(1, 1, 3, "Netfile/Efile Filing Status", HEADING_10);
    e.hbox(2, 1, 7, "fld_FileStatus", {"Not filed yet", "Filed successfully", "Amended", "Amended and re-Filed"});
    e.label(3, 1, 2, "Confirmation/Error:");
    e.text(3, 3, 5, "fld_ConfirmCode");
    e.label(3, 6, "Date:", "right not centred vertically");
    e.text(3, 7, 7, "fld_FileDate");
    e.widths(4, 18, {50, 60, 60, 60, 40, 50, 50});
    e.line(5, 1, 8, "line1");
    e.rightEdge(5, 9);
}

// The pages of a new form of the class, owned.
template <class Form>
struct Pages
{
    Form form;
    std::vector<std::unique_ptr<BaseTaxPage>> owned;
    Pages()
    {
        std::list<BaseTaxPage*> pages;
        form.getUIPages(pages, nullptr);
        for (BaseTaxPage* page : pages)
            owned.emplace_back(page);
    }
    BaseTaxPage* page(int number) const { return owned[size_t(number - 1)].get(); }
};

template <class Widget>
Widget* child(const QWidget* page, const char* name)
{
    auto* w = page->findChild<Widget*>(QLatin1String(name));
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("no widget %1").arg(QLatin1String(name))), __FILE__, __LINE__);
    return w;
}

// Types into a line editor as a user does, ending with Return.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// getUIPages appends the form's three pages, numbered 1 to 3, of the
// classes <prefix>1 to <prefix>3, after what the list held, and returns 1.
template <class Form>
void checkGetUIPagesAppends(const char* prefix)
{
    Form form;
    std::list<BaseTaxPage*> pages{nullptr};
    QCOMPARE(form.getUIPages(pages, nullptr), 1);
    QCOMPARE(int(pages.size()), 4);
    pages.pop_front();
    int number = 1;
    for (BaseTaxPage* page : pages) {
        std::unique_ptr<BaseTaxPage> owned(page);
        QCOMPARE(page->getPageNo(), number);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), QLatin1String(prefix) + QString::number(number));
        ++number;
    }
}

// The page's frame (name, title, size, no background fill), its layout
// against the description written from its tables, and focus in creation
// order, which is the layout's order.
inline void checkPageLayout(const BaseTaxPage* page, const QStringList& expected)
{
    const QString cls = QString::fromLatin1(page->metaObject()->className());
    QCOMPARE(page->objectName(), cls);
    QCOMPARE(page->windowTitle(), cls);
    QCOMPARE(page->size(), QSize(735, 630));
    QVERIFY(!page->autoFillBackground());
    const QStringList seen = describeLayout(page, LayoutLooks);
    for (int k = 0; k < qMin(seen.size(), expected.size()); ++k)
        QCOMPARE(seen.at(k), expected.at(k));
    QCOMPARE(seen.size(), expected.size());
    QCOMPARE(childWidgetNames(page), layoutWidgetNames(page));
}

// Every field of the form has exactly one widget of its name on the pages,
// but the filing-status flag, which has none.
template <class Form>
void checkOneWidgetPerField()
{
    Pages<Form> pages;
    QStringList unbound;
    for (const CField* field : pages.form.getFieldList()) {
        int widgets = 0;
        for (const auto& page : pages.owned)
            widgets += int(page->template findChildren<QObject*>(field->objectName()).size());
        if (widgets != 1)
            unbound << field->objectName();
    }
    QCOMPARE(unbound, QStringList{"fld_bSetStatus"});
}

} // namespace testsupport
