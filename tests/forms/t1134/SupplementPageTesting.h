#pragma once

// What the tests of the T1134 supplement's pages share: a page's layout
// written from its tables, and looks at built pages.

#include "t1134/TaxData_T1134Supplement.h"

#include "LayoutDescription.h"
#include "PageHost.h"

#include "BaseTaxPage.h"
#include "CTaxData_Form.h"
#include "StringLineEdit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace supptest {

using testsupport::ExpectedLayout;

inline const QStringList kYesNo{"Yes", "No"};
// One column of a table of five rows: its header and what row n holds.
struct Column
{
    QString header;
    const char* cls; // "StringLineEdit", "DoubleLineEdit", "yes/no", "StyledCheckBox"
    const char* stem; // the name with %1 for the row
    const char* extra;
};

inline void tableRows(ExpectedLayout& e, int firstRow, const QVector<Column>& columns)
{
    for (int n = 1; n <= 5; ++n) {
        for (int col = 1; col <= columns.size(); ++col) {
            const Column& c = columns[col - 1];
            const QByteArray name = QString::fromLatin1(c.stem).arg(n).toLatin1();
            if (QLatin1String(c.cls) == QLatin1String("yes/no"))
                e.hbox(firstRow + n - 1, col, col, name.constData(), kYesNo);
            else
                e.widget(firstRow + n - 1, col, c.cls, name.constData(), c.extra);
        }
    }
}

inline void headers(ExpectedLayout& e, int row, const QVector<Column>& columns)
{
    for (int col = 1; col <= columns.size(); ++col)
        e.label(row, col, columns[col - 1].header, "centre");
}

// The supplement's pages as getUIPages makes them, not yet bound.
struct UnboundPages
{
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
    int result = 0;

    explicit UnboundPages(TaxData_T1134Supplement& supp)
    {
        std::list<BaseTaxPage*> made;
        result = supp.getUIPages(made, nullptr);
        for (BaseTaxPage* page : made)
            pages.emplace_back(page);
    }
    BaseTaxPage* page(int number) const { return pages.at(size_t(number - 1)).get(); }
};

template <typename W>
inline W* find(const std::vector<BaseTaxPage*>& pages, const QString& name)
{
    for (BaseTaxPage* page : pages) {
        if (W* w = page->findChild<W*>(name))
            return w;
    }
    return nullptr;
}

// Objects the layout made, by class: the page's own widgets and button
// groups, and the layouts and spacers of its layout tree.
inline QMap<QString, int> objectCounts(const QWidget* page)
{
    QMap<QString, int> counts;
    for (const QObject* child : page->children()) {
        if (child->isWidgetType() || qobject_cast<const QButtonGroup*>(child))
            ++counts[QLatin1String(child->metaObject()->className())];
    }
    std::function<void(QLayout*)> walk = [&](QLayout* layout) {
        ++counts[QLatin1String(layout->metaObject()->className())];
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->spacerItem())
                ++counts[QStringLiteral("QSpacerItem")];
            else if (item->layout())
                walk(item->layout());
        }
    };
    if (page->layout())
        walk(page->layout());
    return counts;
}

inline QString countsText(const QMap<QString, int>& counts)
{
    QStringList parts;
    int total = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        total += it.value();
    }
    parts << QStringLiteral("total %1").arg(total);
    return parts.join(QStringLiteral(", "));
}

// How a label looks beyond its text and font: "box" frame, "wrap" with its
// margin and minimum size.
inline QString labelLooks(const QLabel* label)
{
    QStringList looks;
    if (label->frameShape() == QFrame::Box)
        looks << QStringLiteral("box");
    if (label->wordWrap())
        looks << QStringLiteral("wrap margin %1").arg(label->margin());
    if (!label->minimumSize().isNull())
        looks << QStringLiteral("min %1x%2").arg(label->minimumWidth()).arg(label->minimumHeight());
    return looks.join(QLatin1Char(' '));
}

inline QStringList labelLooksOf(const QWidget* page)
{
    QStringList lines;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        const QString looks = labelLooks(label);
        if (!looks.isEmpty())
            lines << label->objectName() + QLatin1String(": ") + looks;
    }
    return lines;
}

// The data widgets in focus order, a radio button counted as its group.
inline QStringList focusOrder(QWidget* page)
{
    QStringList names;
    QWidget* w = page->nextInFocusChain();
    for (; w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w))
            continue;
        QString name = w->objectName();
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            if (radio->group())
                name = radio->group()->objectName();
        }
        if (name.startsWith(QLatin1String("fld_")) && (names.isEmpty() || names.last() != name))
            names << name;
    }
    return names;
}

inline QStringList fieldNamesBetween(const CTaxData_Form& form, const char* first, const char* last)
{
    QStringList names;
    bool inside = false;
    for (const CField* field : form.getFieldList()) {
        if (field->getName() == first)
            inside = true;
        if (inside)
            names << field->objectName();
        if (field->getName() == last)
            break;
    }
    return names;
}

// Types into an editor as a user does, ending with Return.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// 120 of the character typed into the named editor of a new supplement's
// pages: the editor and its field keep the first limit of them.
inline void checkTypingLimit(const QString& name, int limit, QChar typed)
{
    TaxData_T1134Supplement supp;
    testsupport::PageHost host(supp);
    auto* edit = find<StringLineEdit>(host.pages(), name);
    QVERIFY(edit);
    typeInto(edit, QString(120, typed));
    QCOMPARE(edit->text().size(), limit);
    QCOMPARE(supp.findField(name.toStdString())->getVariant().toString(), QString(limit, typed));
}

} // namespace supptest
