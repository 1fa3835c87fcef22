/*
 * Turns a page widget's layout into lines of text that tests compare, and builds the expected
 * lines in the same format. describeLayout walks the page's top vertical box: each grid in it
 * gives a header line and then one line per grid item, prefixed with its position, while any other
 * item is described directly. describeItem recurses into nested layouts and uses describeWidget,
 * plus describeLooks when LayoutLooks is asked for. checkLayout compares the lines and then checks
 * that the page's direct children are exactly the widgets reached through its layout.
 * ExpectedLayout appends lines in the same format, numbering the default label and box names it
 * expects from counters, so the order of its calls decides which name each line expects.
 */
#include "LayoutDescription.h"

#include "StringLineEdit.h"
#include "StyledDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace testsupport {

namespace {

QString policyName(QSizePolicy::Policy policy)
{
    // valueToKey gives the enumerator's name, such as "Expanding", as it appears in spacer lines
    // like "Minimum/Fixed".
    return QLatin1String(QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(policy));
}

QString focusName(Qt::FocusPolicy policy)
{
    return QLatin1String(QMetaEnum::fromType<Qt::FocusPolicy>().valueToKey(policy));
}

// What LayoutLooks adds to a widget's line.
QString describeLooks(const QWidget* w)
{
    QString text;
    // A label returns after its own looks, so the line edit, date and focus checks below never
    // apply to labels.
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->frameShape() == QFrame::Box)
            text += QStringLiteral(" box");
        if (!label->styleSheet().isEmpty())
            text += QStringLiteral(" style \"%1\"").arg(label->styleSheet());
        if (label->wordWrap())
            text += QStringLiteral(" wrap");
        // isNull holds only when both width and height are 0, so a minimum of 0x20 still prints "
        // min 0x20".
        if (!label->minimumSize().isNull())
            text += QStringLiteral(" min %1x%2").arg(label->minimumWidth()).arg(label->minimumHeight());
        if (label->margin() != 0)
            text += QStringLiteral(" margin %1").arg(label->margin());
        return text;
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        if (edit->isReadOnly())
            text += QStringLiteral(" readonly");
        if (!edit->inputMask().isEmpty())
            text += QStringLiteral(" mask \"%1\"").arg(edit->inputMask());
    }
    if (auto* date = qobject_cast<const StyledDateEdit*>(w))
        text += QStringLiteral(" format \"%1\"").arg(date->displayFormat());
    // The focus policy is printed only for date edits and combo boxes, for example " focus
    // StrongFocus".
    if (qobject_cast<const StyledDateEdit*>(w) || qobject_cast<const QComboBox*>(w))
        text += QStringLiteral(" focus ") + focusName(w->focusPolicy());
    return text;
}

QString describeWidget(const QWidget* w, const QFont& pageFont)
{
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        QString text = QStringLiteral("label %1 \"%2\"").arg(label->objectName(), label->text());
        // Size and weight appear only when the label's font differs from the page's, e.g. " 12pt
        // bold"; a differing font that is not bold gives just " 12pt".
        if (label->font() != pageFont)
            text += QStringLiteral(" %1pt%2")
                        .arg(label->font().pointSize())
                        .arg(label->font().weight() == QFont::Bold ? QStringLiteral(" bold") : QString());
        // Right is tested before centre, and left or no horizontal flag adds nothing.
        const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignRight)
            text += QStringLiteral(" right");
        else if (horizontal & Qt::AlignHCenter)
            text += QStringLiteral(" centre");
        // Any vertical alignment other than exactly AlignVCenter, including none at all, is
        // reported.
        if ((label->alignment() & Qt::AlignVertical_Mask) != Qt::AlignVCenter)
            text += QStringLiteral(" not centred vertically");
        if (!label->isEnabled())
            text += QStringLiteral(" disabled");
        return text;
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(w))
        return QStringLiteral("radio %1 \"%2\"").arg(radio->objectName(), radio->text());
    // className is the most derived class, so a subclass of QCheckBox prints its own name;
    // ExpectedLayout::checkBox takes cls for that reason.
    const QString cls = QLatin1String(w->metaObject()->className());
    if (auto* check = qobject_cast<const QCheckBox*>(w))
        return QStringLiteral("%1 %2 \"%3\"").arg(cls, check->objectName(), check->text());
    // Only an exact QFrame matches, not subclasses; a sunken horizontal line becomes "line name",
    // and any other plain frame falls through to the generic line.
    if (cls == QLatin1String("QFrame")) {
        auto* frame = static_cast<const QFrame*>(w);
        if (frame->frameShape() == QFrame::HLine && frame->frameShadow() == QFrame::Sunken)
            return QStringLiteral("line ") + frame->objectName();
    }
    QString text = cls + QLatin1Char(' ') + w->objectName();
    if (!w->isEnabled())
        text += QStringLiteral(" disabled");
    if (auto* edit = qobject_cast<const StringLineEdit*>(w)) {
        if (edit->maxLength() != NO_MAX_LENGTH)
            text += QStringLiteral(" max %1").arg(edit->maxLength());
    }
    return text;
}

QString describeItem(QLayoutItem* item, const QFont& pageFont, LayoutDetail detail)
{
    QString text;
    // Spacer, widget and layout are tried in that order; an item that is none of them yields only
    // the alignment suffix.
    if (QSpacerItem* spacer = item->spacerItem()) {
        // For example "spacer 20x10 Minimum/Expanding": the size hint's width and height, then the
        // horizontal and vertical policies.
        text = QStringLiteral("spacer %1x%2 %3/%4")
                   .arg(spacer->sizeHint().width())
                   .arg(spacer->sizeHint().height())
                   .arg(policyName(spacer->sizePolicy().horizontalPolicy()),
                        policyName(spacer->sizePolicy().verticalPolicy()));
    } else if (QWidget* w = item->widget()) {
        text = describeWidget(w, pageFont);
        if (detail == LayoutLooks)
            text += describeLooks(w);
    } else if (QLayout* box = item->layout()) {
        QStringList parts;
        for (int i = 0; i < box->count(); ++i)
            parts << describeItem(box->itemAt(i), pageFont, detail);
        // A nested layout is described inline, e.g. "hbox hboxLayout: radio a_0 \"Yes\", radio a_1
        // \"No\""; only a QHBoxLayout is called hbox, anything else "layout".
        text = QStringLiteral("%1 %2: %3")
                   .arg(qobject_cast<QHBoxLayout*>(box) ? QStringLiteral("hbox") : QStringLiteral("layout"),
                        box->objectName(), parts.join(QStringLiteral(", ")));
    }
    // Only the left flag of the item's own alignment is reported; ExpectedLayout's radio and hbox
    // lines expect it.
    if (item->alignment() & Qt::AlignLeft)
        text += QStringLiteral(" (left)");
    return text;
}

void collectLayoutWidgetNames(const QLayout* layout, QStringList& names)
{
    // Widgets inside nested layouts are reached by recursion, but a widget item is not searched
    // for layouts of its own.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            names << item->widget()->objectName();
        else if (item->layout())
            collectLayoutWidgetNames(item->layout(), names);
    }
}

} // namespace

QStringList childWidgetNames(const QWidget* page)
{
    QStringList names;
    // Only direct children, in child order, so checkLayout's list comparison needs the same
    // widgets in the same order as the layout walk.
    for (const QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        names << w->objectName();
    return names;
}

QStringList layoutWidgetNames(const QWidget* page)
{
    QStringList names;
    if (page->layout())
        collectLayoutWidgetNames(page->layout(), names);
    return names;
}

QString layoutPosition(int row, int col, int last)
{
    // For example (2, 1, 3) gives "2:1-3" and (2, 1, 1) gives "2:1".
    return last > col ? QStringLiteral("%1:%2-%3").arg(row).arg(col).arg(last)
                      : QStringLiteral("%1:%2").arg(row).arg(col);
}

QStringList describeLayout(const QWidget* page, LayoutDetail detail)
{
    QStringList lines;
    auto* vbox = qobject_cast<QVBoxLayout*>(page->layout());
    // A page without a top vertical box yields this single line, which no expected list built by
    // ExpectedLayout matches.
    if (!vbox)
        return {QStringLiteral("no vertical box")};
    lines << QStringLiteral("vbox ") + vbox->objectName();
    for (int i = 0; i < vbox->count(); ++i) {
        // layout() is null for widget and spacer items, so those take the non-grid branch.
        auto* grid = qobject_cast<QGridLayout*>(vbox->itemAt(i)->layout());
        if (!grid) {
            // A dialog's box holds widgets, spacers and boxes directly.
            lines << describeItem(vbox->itemAt(i), page->font(), detail);
            continue;
        }
        lines << QStringLiteral("grid %1 stretch %2").arg(grid->objectName()).arg(vbox->stretch(i));
        for (int k = 0; k < grid->count(); ++k) {
            int row = 0, col = 0, rows = 0, cols = 0;
            grid->getItemPosition(k, &row, &col, &rows, &cols);
            // The last column is col + cols - 1: an item at column 1 spanning 3 columns gives
            // "row:1-3".
            QString where = layoutPosition(row, col, col + cols - 1);
            // A row span is shown only when it is not 1.
            if (rows != 1)
                where += QStringLiteral(" rows %1").arg(rows);
            lines << where + QLatin1Char(' ') + describeItem(grid->itemAt(k), page->font(), detail);
        }
    }
    return lines;
}

void checkLayout(const QWidget* page, const QStringList& expected)
{
    const QStringList seen = describeLayout(page);
    // Comparing line by line before the sizes makes a failure name the first differing line
    // instead of just a count.
    for (int k = 0; k < qMin(seen.size(), expected.size()); ++k)
        QCOMPARE(seen.at(k), expected.at(k));
    QCOMPARE(seen.size(), expected.size());
    QCOMPARE(childWidgetNames(page), layoutWidgetNames(page));
}

ExpectedLayout::ExpectedLayout(const char* vbox)
{
    lines << QStringLiteral("vbox ") + QLatin1String(vbox);
}

void ExpectedLayout::grid(const char* name, int stretch)
{
    lines << QStringLiteral("grid %1 stretch %2").arg(QLatin1String(name)).arg(stretch);
}

QString ExpectedLayout::nextLabelName() const
{
    // The first label expects the name "label", the next "label1", then "label2" and so on.
    return m_labels == 0 ? QStringLiteral("label") : QStringLiteral("label%1").arg(m_labels);
}

void ExpectedLayout::label(int row, int col, int last, const QString& text, const char* look)
{
    const QString name = nextLabelName();
    ++m_labels;
    // The qPrintable pointer lives to the end of this statement, and namedLabel turns it into a
    // string before returning.
    namedLabel(row, col, last, qPrintable(name), text, look);
}

void ExpectedLayout::namedLabel(int row, int col, int last, const char* name, const QString& text, const char* look)
{
    QString line = at(row, col, last) + QStringLiteral("label %1 \"%2\"").arg(QLatin1String(name), text);
    // An empty look adds nothing; look must not be null, since it is dereferenced.
    if (*look)
        line += QLatin1Char(' ') + QLatin1String(look);
    lines << line;
}

void ExpectedLayout::widget(int row, int col, int last, const char* cls, const char* name, const char* extra)
{
    QString line = at(row, col, last) + QStringLiteral("%1 %2").arg(QLatin1String(cls), QLatin1String(name));
    if (*extra)
        line += QLatin1Char(' ') + QLatin1String(extra);
    lines << line;
}

void ExpectedLayout::checkBox(int row, int col, int last, const char* name, const QString& text, const char* cls)
{
    lines << at(row, col, last) + QStringLiteral("%1 %2 \"%3\"").arg(QLatin1String(cls), QLatin1String(name), text);
}

void ExpectedLayout::radio(int row, int col, int last, const char* name, const QString& text)
{
    lines << at(row, col, last) + QStringLiteral("radio %1 \"%2\" (left)").arg(QLatin1String(name), text);
}

void ExpectedLayout::hbox(int row, int col, int last, const char* group, const QStringList& texts)
{
    // Box names are numbered the same way as labels: "hboxLayout", then "hboxLayout1".
    const QString name = m_hboxes == 0 ? QStringLiteral("hboxLayout") : QStringLiteral("hboxLayout%1").arg(m_hboxes);
    ++m_hboxes;
    QStringList radios;
    for (int k = 0; k < texts.size(); ++k)
        radios << QStringLiteral("radio %1_%2 \"%3\"").arg(QLatin1String(group)).arg(k).arg(texts[k]);
    lines << at(row, col, last) + QStringLiteral("hbox %1: %2 (left)").arg(name, radios.join(QStringLiteral(", ")));
}

void ExpectedLayout::line(int row, int col, int last, const char* name)
{
    lines << at(row, col, last) + QStringLiteral("line ") + QLatin1String(name);
}

void ExpectedLayout::gap(int row, int height)
{
    // A gap is a 1-pixel-wide spacer in column 0 whose height is fixed.
    lines << at(row, 0, 0) + QStringLiteral("spacer 1x%1 Minimum/Fixed").arg(height);
}

void ExpectedLayout::rightEdge(int row, int col)
{
    // A 10-pixel-wide fixed spacer in the given column.
    lines << at(row, col, col) + QStringLiteral("spacer 10x1 Fixed/Minimum");
}

void ExpectedLayout::widths(int row, int height, const QVector<int>& widths)
{
    // Same as the four-argument form with no expanding columns.
    this->widths(row, height, widths, 0);
}

void ExpectedLayout::widths(int row, int height, const QVector<int>& widths, int expanding)
{
    // Column 0 gets a 20-wide spacer that expands vertically; column k+1 gets widths[k], expanding
    // horizontally for the first `expanding` entries: widths {100,50} with expanding 1 gives
    // Expanding in column 1 and Fixed in column 2.
    lines << at(row, 0, 0) + QStringLiteral("spacer 20x%1 Minimum/Expanding").arg(height);
    for (int k = 0; k < widths.size(); ++k)
        lines << at(row, k + 1, k + 1) +
                     QStringLiteral("spacer %1x%2 %3/Minimum")
                         .arg(widths[k])
                         .arg(height)
                         .arg(k < expanding ? QStringLiteral("Expanding") : QStringLiteral("Fixed"));
}

} // namespace testsupport
