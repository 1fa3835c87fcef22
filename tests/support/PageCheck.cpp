/*
 * Checks the tax-form pages a PageHost builds. Building them must change nothing. Each binding
 * must link a widget of the right class to the named field of the right kind. A refresh must show
 * the field values, and a commit right after it must write nothing back. One user edit of each
 * editable widget must emit exactly one signalCalc carrying the value the field must then hold.
 * Further checks look at a page's layout (grid items covering one another, labels cut off at the
 * minimum size) and collect its texts by object name. The helpers in the anonymous namespace
 * switch on the binding kind or the widget class, and checkFormPages gathers every problem
 * sentence into one Qt Test failure.
 */
#include "PageCheck.h"

#include "PageHost.h"

#include "BaseTaxPage.h"
#include "CField.h"
#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "StyledDateTimeEdit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

using Binding = BaseTaxPage::Binding;

// Gives "name (kind)", which starts every problem line about a binding.
QString describe(const Binding& b)
{
    return QStringLiteral("%1 (%2)").arg(b.name, QString::fromLatin1(BaseTaxPage::kindName(b.kind)));
}

// Whether a field's kind can back the binding kind. An amount binding takes a float or a percent
// field, radio and combo bindings keep an index in an int field, and each display kind takes the
// same field kind as its editing kind. BindingKindCount counts the kinds, so it fits no field.
bool fieldClassFits(BaseTaxPage::BindingKind kind, CField::FieldKind field)
{
    switch (kind) {
    case BaseTaxPage::BindFloat:
    case BaseTaxPage::BindFloatDisplay:
        return field == CField::KindFloat || field == CField::KindPercent;
    case BaseTaxPage::BindBool:
        return field == CField::KindBool;
    case BaseTaxPage::BindRadio:
    case BaseTaxPage::BindCombo:
        return field == CField::KindInt;
    case BaseTaxPage::BindDate:
    case BaseTaxPage::BindDateDisplay:
        return field == CField::KindDate;
    case BaseTaxPage::BindDateTime:
        return field == CField::KindDateTime;
    case BaseTaxPage::BindString:
    case BaseTaxPage::BindStringDisplay:
    case BaseTaxPage::BindMultiLine:
        return field == CField::KindString;
    case BaseTaxPage::BindingKindCount:
        break;
    }
    return false;
}

// The widget class each binding kind needs; a radio binding's widget is its QButtonGroup, not a
// button. setUpProblems casts b.widget by kind, so pageBindingProblems calls it only after this
// holds.
bool widgetClassFits(BaseTaxPage::BindingKind kind, QObject* widget)
{
    switch (kind) {
    case BaseTaxPage::BindFloat:
    case BaseTaxPage::BindFloatDisplay:
        return qobject_cast<DoubleLineEdit*>(widget);
    case BaseTaxPage::BindBool:
        return qobject_cast<StyledCheckBox*>(widget);
    case BaseTaxPage::BindRadio:
        return qobject_cast<QButtonGroup*>(widget);
    case BaseTaxPage::BindCombo:
        return qobject_cast<CT1ComboBox*>(widget);
    case BaseTaxPage::BindDate:
    case BaseTaxPage::BindDateDisplay:
        return qobject_cast<StyledDateEdit*>(widget);
    case BaseTaxPage::BindDateTime:
        return qobject_cast<StyledDateTimeEdit*>(widget);
    case BaseTaxPage::BindString:
    case BaseTaxPage::BindStringDisplay:
        return qobject_cast<StringLineEdit*>(widget);
    case BaseTaxPage::BindMultiLine:
        return qobject_cast<QPlainTextEdit*>(widget);
    case BaseTaxPage::BindingKindCount:
        break;
    }
    return false;
}

// The field the object name names: the field itself, or for a display
// widget "<field>_1", the second widget of a field shown twice.
const CField* namedField(const CTaxData_Form& form, const Binding& b)
{
    // An exact field name wins; the "_1" suffix is tried only when nothing matches.
    if (const CField* field = form.findField(b.name.toStdString()))
        return field;
    const QString second = QStringLiteral("_1");
    // Only a display binding may use the suffix, so "Amount_1" of a display kind looks up
    // "Amount". An editing widget must carry its field's own name.
    if (BaseTaxPage::isDisplayKind(b.kind) && b.name.endsWith(second))
        return form.findField(b.name.chopped(second.size()).toStdString());
    return nullptr;
}

// The buttons of a radio group by position: <group>_k at index k; an entry
// stays null when that button is missing.
QVector<QAbstractButton*> radioButtons(const QButtonGroup* group, QStringList* problems = nullptr)
{
    const QList<QAbstractButton*> buttons = group->buttons();
    // Sized by the count of buttons, so a suffix past the count is reported rather than placed:
    // with three buttons only _0 to _2 are accepted.
    QVector<QAbstractButton*> byPosition(buttons.size(), nullptr);
    const QString prefix = group->objectName() + QLatin1Char('_');
    for (QAbstractButton* button : buttons) {
        bool ok = false;
        // A name without the prefix, or whose rest does not parse as a number, gives k = -1 and is
        // reported when problems is given.
        const int k = button->objectName().startsWith(prefix) ? button->objectName().mid(prefix.size()).toInt(&ok) : -1;
        if (ok && k >= 0 && k < byPosition.size())
            byPosition[k] = button;
        else if (problems)
            *problems << QStringLiteral("radio group %1: button %2 is not named %1_0 to %1_%3")
                             .arg(group->objectName(), button->objectName())
                             .arg(buttons.size() - 1);
    }
    return byPosition;
}

// The field of a radio binding holds a button id, which showProblem compares by id and editWidget
// clicks by position. For that to work, each button's id must equal its position, and a group
// needs at least two buttons.
QStringList radioProblems(const QButtonGroup* group)
{
    QStringList problems;
    const QVector<QAbstractButton*> buttons = radioButtons(group, &problems);
    // Counts positions, missing buttons included.
    if (buttons.size() < 2)
        problems << QStringLiteral("radio group %1 has %2 buttons").arg(group->objectName()).arg(buttons.size());
    for (int k = 0; k < buttons.size(); ++k) {
        // A null entry was reported by radioButtons already.
        if (buttons[k] && group->id(buttons[k]) != k)
            problems << QStringLiteral("radio button %1 has id %2, not %3")
                            .arg(buttons[k]->objectName())
                            .arg(group->id(buttons[k]))
                            .arg(k);
    }
    return problems;
}

// A group is editable when one of its buttons is: a layout may disable a
// choice the user must not make (a kind the program sets itself).
bool groupEnabled(const QButtonGroup* group)
{
    const QList<QAbstractButton*> buttons = group->buttons();
    // A group with no buttons counts as disabled.
    return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isEnabled(); });
}

bool widgetEnabled(const Binding& b)
{
    // A QButtonGroup is no widget, so its buttons decide. Every other kind has passed
    // widgetClassFits and is a QWidget.
    if (auto* group = qobject_cast<QButtonGroup*>(b.widget))
        return groupEnabled(group);
    return static_cast<QWidget*>(b.widget)->isEnabled();
}

// What each widget is set up with by its binding.
QStringList setUpProblems(const Binding& b)
{
    QStringList problems;
    // A combo box with no items was set up without its list; sampleValue then falls back to index
    // 0 for it.
    if (auto* combo = qobject_cast<CT1ComboBox*>(b.widget)) {
        if (combo->count() == 0)
            problems << describe(b) + QStringLiteral(": the list is not loaded");
    }
    if (b.kind == BaseTaxPage::BindBool || b.kind == BaseTaxPage::BindCombo) {
        // Check boxes and combo boxes must take focus from Tab as well as from a click.
        if (static_cast<QWidget*>(b.widget)->focusPolicy() != Qt::StrongFocus)
            problems << describe(b) + QStringLiteral(": no strong focus");
    }
    // Only the editing date kinds need the pop-up; display dates are left out.
    if ((b.kind == BaseTaxPage::BindDate && !static_cast<StyledDateEdit*>(b.widget)->calendarPopup()) ||
        (b.kind == BaseTaxPage::BindDateTime && !static_cast<StyledDateTimeEdit*>(b.widget)->calendarPopup()))
        problems << describe(b) + QStringLiteral(": no calendar pop-up");
    if (auto* group = qobject_cast<QButtonGroup*>(b.widget))
        problems << radioProblems(group);
    return problems;
}

double rounded(double value, int decimals)
{
    // Rounds through the decimal text an editor shows, e.g. 7.256 at 2 decimals becomes 7.26.
    return QString::number(value, 'f', decimals).toDouble();
}

// Two values of a field of that kind: amounts to within rounding, date-times
// to the second.
bool sameValue(CField::FieldKind kind, const QVariant& a, const QVariant& b)
{
    switch (kind) {
    case CField::KindFloat:
    case CField::KindPercent:
        // A tolerance of 1e-9 relative to b, but never below 1e-9 absolute, so 0 and 1e-10 count
        // as equal.
        return std::fabs(a.toDouble() - b.toDouble()) <= 1e-9 * std::max(1.0, std::fabs(b.toDouble()));
    case CField::KindDateTime:
        // ISODate text leaves out milliseconds, so values differing below a second match.
        return a.toDateTime().toString(Qt::ISODate) == b.toDateTime().toString(Qt::ISODate);
    default:
        // Bools, ints, dates and strings must match exactly.
        return a == b;
    }
}

QString shown(const QVariant& value)
{
    // An invalid variant prints as (none) rather than as an empty string in a message.
    return value.isValid() ? value.toString() : QStringLiteral("(none)");
}

// ---- Values a widget can show -------------------------------------------

// A value for the field of binding b that its widget can show; empty gives
// the empty value of the kind.
QVariant sampleValue(const Binding& b, int position, int seed, bool empty)
{
    switch (b.kind) {
    case BaseTaxPage::BindFloat:
    // Seed 1 at position 0 gives 1000.25 + 0 + 0.5 = 1000.75. Each position adds 3, so the fields
    // of one page get different amounts.
    case BaseTaxPage::BindFloatDisplay:
        // Cents, which an editor of fewer decimals shows with them and must
        // not write back rounded.
        return empty ? 0.0 : seed * 1000.25 + position * 3 + 0.5;
    case BaseTaxPage::BindBool:
        // Alternates along the positions; the seed shifts which fields start checked.
        return empty ? false : (seed + position) % 2 == 1;
    case BaseTaxPage::BindRadio: {
        const int n = static_cast<QButtonGroup*>(b.widget)->buttons().size();
        // -1 selects no button; otherwise the position wraps by the count of buttons, e.g. seed 4
        // at position 3 with three buttons gives 7 % 3 = 1.
        return empty || n == 0 ? -1 : (seed + position) % n;
    }
    case BaseTaxPage::BindCombo: {
        const int n = static_cast<CT1ComboBox*>(b.widget)->count();
        // A combo with no items gets index 0, as in the empty round.
        return empty || n == 0 ? 0 : (seed + position) % n;
    }
    case BaseTaxPage::BindDate:
    case BaseTaxPage::BindDateDisplay:
        // Seed and position spread the days, so the fields of one page get different dates; the
        // empty round gives a null QDate.
        return empty ? QDate() : QDate(2020, 1, 1).addDays(seed * 37 + position);
    case BaseTaxPage::BindDateTime:
        // The hour follows the seed and the minute the position, with whole seconds, the precision
        // sameValue compares at.
        return empty ? QDateTime()
                     : QDateTime(QDate(2021, 6, 1).addDays(seed + position), QTime(seed % 24, position % 60, 5));
    case BaseTaxPage::BindString:
    case BaseTaxPage::BindStringDisplay: {
        auto* edit = static_cast<StringLineEdit*>(b.widget);
        // Cut to the editor's maxLength so the text shown equals the value set; seed 3 at position
        // 12 gives "S3x12".
        return empty ? QString() : QStringLiteral("S%1x%2").arg(seed).arg(position).left(edit->maxLength());
    }
    case BaseTaxPage::BindMultiLine:
        // Two lines, so a multi-line editor must keep the newline.
        return empty ? QString() : QStringLiteral("Line %1\nline %2").arg(seed).arg(position);
    case BaseTaxPage::BindingKindCount:
        break;
    }
    return QVariant();
}

// Only a string editor can carry a mask. A masked editor reformats what it is given, so the
// refresh rounds leave its field alone and showProblem accepts any text for it.
bool hasInputMask(const Binding& b)
{
    auto* edit = qobject_cast<StringLineEdit*>(b.widget);
    return edit && !edit->inputMask().isEmpty();
}

// What is wrong with how the widget shows its field.
QString showProblem(const Binding& b)
{
    const QVariant value = b.field->getVariant();
    QString seen;
    bool ok = true;
    // An amount editor is judged by the text it would give for the value, so its own format and
    // kept decimals decide.
    if (auto* edit = qobject_cast<DoubleLineEdit*>(b.widget)) {
        seen = edit->text();
        ok = seen == edit->textForValue(value.toDouble());
    } else if (auto* edit = qobject_cast<StringLineEdit*>(b.widget)) {
        seen = edit->text();
        ok = hasInputMask(b) || seen == value.toString();
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(b.widget)) {
        seen = edit->toPlainText();
        ok = seen == value.toString();
    } else if (auto* box = qobject_cast<StyledCheckBox*>(b.widget)) {
        seen = box->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
        ok = box->isChecked() == value.toBool();
    } else if (auto* group = qobject_cast<QButtonGroup*>(b.widget)) {
        seen = group->checkedButton() ? group->checkedButton()->objectName() : QStringLiteral("no button");
        // When the value names a button of the group, that button must be checked; otherwise, as
        // for -1, no button may be.
        ok = group->button(value.toInt()) ? group->checkedId() == value.toInt() : !group->checkedButton();
    } else if (auto* combo = qobject_cast<CT1ComboBox*>(b.widget)) {
        seen = QString::number(combo->currentIndex());
        ok = combo->currentIndex() == value.toInt();
    } else if (auto* edit = qobject_cast<StyledDateTimeEdit*>(b.widget)) {
        seen = edit->text();
        // An invalid date-time must leave the editor's text empty.
        ok = value.toDateTime().isValid() ? edit->showsDateTime(value.toDateTime()) : seen.isEmpty();
    } else if (auto* edit = qobject_cast<StyledDateEdit*>(b.widget)) {
        seen = edit->text();
        // A null date must leave the editor's text empty; any other date must be the editor's
        // value.
        ok = value.toDate().isValid() ? edit->dateValue() == value.toDate() : seen.isEmpty();
    }
    // A widget of no class listed keeps ok true and so shows no problem here.
    if (ok)
        return QString();
    return QStringLiteral("%1 shows %2 for %3").arg(describe(b), seen, shown(value));
}

// ---- Edits as a user makes them ------------------------------------------

// A line editor the user cannot type in gets its text from the program;
// one the user can type in gets it typed, then Return.
void typeInto(QLineEdit* edit, const QString& text)
{
    // A read-only editor ignores key clicks. Its text is set directly, marked modified, and
    // editingFinished is invoked by name, the signal a typed edit ends with.
    if (edit->isReadOnly()) {
        edit->setText(text);
        edit->setModified(true);
        QMetaObject::invokeMethod(edit, "editingFinished");
        return;
    }
    // Clearing first makes the keys replace the old text instead of adding to it.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
    // Return ends the edit, as a user's Enter does.
    QTest::keyClick(edit, Qt::Key_Return);
}

// Makes one edit of the widget of b; returns the value its field must then
// hold, or an invalid QVariant when the widget cannot be edited so.
QVariant editWidget(const Binding& b, QString* why)
{
    // Each branch picks a target that differs from the current value where it can, so the edit is
    // a real change and must reach signalCalc once.
    const QVariant current = b.field->getVariant();
    if (auto* edit = qobject_cast<DoubleLineEdit*>(b.widget)) {
        // With cents, which the field must hold as typed.
        const double target = rounded(std::fabs(current.toDouble()) + 7.25, edit->keptDecimals());
        typeInto(edit, QString::number(target, 'f', edit->keptDecimals()));
        return target;
    }
    if (auto* edit = qobject_cast<StringLineEdit*>(b.widget)) {
        // The target carries the current length modulo 10: current "abc" gives "Ed3". If that is
        // already the text, "Q" is used.
        QString target = QStringLiteral("Ed%1").arg(current.toString().size() % 10).left(edit->maxLength());
        if (target == current.toString())
            target = QStringLiteral("Q").left(edit->maxLength());
        typeInto(edit, target);
        // A masked editor may alter the typed text, so its field must hold what the editor then
        // shows.
        return hasInputMask(b) ? QVariant(edit->text()) : QVariant(target);
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(b.widget)) {
        // Appending keeps the old text, so the result always differs from it.
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(QStringLiteral("+"));
        return edit->toPlainText();
    }
    if (auto* box = qobject_cast<StyledCheckBox*>(b.widget)) {
        // click() toggles a check box and emits its click signals, as a user's click does; the new
        // state is the target.
        box->click();
        return box->isChecked();
    }
    if (auto* group = qobject_cast<QButtonGroup*>(b.widget)) {
        const QVector<QAbstractButton*> buttons = radioButtons(group);
        // From no choice (-1) the first button is the target, else the next position, wrapping:
        // current 2 of three buttons gives 0.
        int target = current.toInt() < 0 ? 0 : (current.toInt() + 1) % std::max(1, buttons.size());
        // The next button a user can click; disabled ones take no click.
        for (int tries = 0; tries < buttons.size() && buttons[target] && !buttons[target]->isEnabled(); ++tries)
            target = (target + 1) % buttons.size();
        // A gap in the naming leaves a null entry, which stops the search above and is reported
        // here.
        if (target >= buttons.size() || !buttons[target]) {
            *why = QStringLiteral("has no button %1").arg(target);
            return QVariant();
        }
        // If every other button is disabled, the search ends on a disabled button or on the
        // current one, and no click would change the value.
        if (!buttons[target]->isEnabled() || target == current.toInt()) {
            *why = QStringLiteral("has no other button a user can click");
            return QVariant();
        }
        buttons[target]->click();
        return target;
    }
    if (auto* combo = qobject_cast<CT1ComboBox*>(b.widget)) {
        if (combo->count() < 2) {
            *why = QStringLiteral("has fewer than two items");
            return QVariant();
        }
        // With no selection (-1) this picks item 1, else the next item, wrapping: with 3 items,
        // index 2 becomes 0.
        const int target = (std::max(combo->currentIndex(), 0) + 1) % combo->count();
        combo->setCurrentIndex(target);
        return target;
    }
    if (auto* edit = qobject_cast<StyledDateTimeEdit*>(b.widget)) {
        const QDateTime now = current.toDateTime();
        // Adding 3661 seconds moves the hour, minute and second on by one each, so every part of
        // the text changes. A null value starts from a fixed date-time.
        const QDateTime target = now.isValid() ? now.addSecs(3661) : QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30));
        typeInto(edit, target.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
        return target;
    }
    if (auto* edit = qobject_cast<StyledDateEdit*>(b.widget)) {
        const QDate now = current.toDate();
        // An invalid date, or one not after StyledDateEdit::emptyDate, counts as no date and is
        // replaced by a fixed date; any other moves one day on.
        const QDate target = now.isValid() && now > StyledDateEdit::emptyDate() ? now.addDays(1) : QDate(2024, 3, 15);
        typeInto(edit, target.toString(QStringLiteral("yyyy/MM/dd")));
        return target;
    }
    *why = QStringLiteral("is of no known widget class");
    return QVariant();
}

// Works the change signals of a display widget, which must reach nothing.
void pokeDisplayWidget(const Binding& b)
{
    // A display date is set, and a display line gets its text extended and its editing finished.
    // Widgets of other classes are left untouched.
    if (auto* edit = qobject_cast<StyledDateEdit*>(b.widget)) {
        edit->setDateValue(QDate(2023, 2, 2));
    } else if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
        edit->setText(edit->text() + QStringLiteral("9"));
        edit->setModified(true);
        QMetaObject::invokeMethod(edit, "editingFinished");
    }
}

} // namespace

// Judges only what PageHost recorded while building. getUIPages must return 1, and the page count
// must match unless expectedPages is negative. No field may have changed, no signalCalc may have
// come, and each page needs a title.
QStringList pageBuildProblems(const PageHost& host, int expectedPages)
{
    QStringList problems;
    if (host.getUIPagesResult() != 1)
        problems << QStringLiteral("getUIPages returned %1, not 1").arg(host.getUIPagesResult());
    if (expectedPages >= 0 && int(host.pages().size()) != expectedPages)
        problems << QStringLiteral("%1 pages, not %2").arg(host.pages().size()).arg(expectedPages);
    if (!host.changedByBuild().isEmpty())
        problems
            << QStringLiteral("building the pages changed %1").arg(host.changedByBuild().join(QStringLiteral(", ")));
    if (!host.reports().empty())
        problems << QStringLiteral("building the pages emitted signalCalc %1 times").arg(host.reports().size());
    for (const BaseTaxPage* page : host.pages()) {
        if (page->getTitle().isEmpty())
            problems << QStringLiteral("%1 has no title").arg(QLatin1String(page->metaObject()->className()));
    }
    return problems;
}

// An unbound page returns at once with that one problem, as it has no bindings to judge. Each
// widget may be bound only once. A field may have one editing widget at most, though display
// widgets may show it as well.
QStringList pageBindingProblems(const BaseTaxPage& page)
{
    QStringList problems;
    const QString pageName = QLatin1String(page.metaObject()->className());
    if (!page.isBound())
        return {pageName + QStringLiteral(" is not bound")};
    const CTaxData_Form* form = page.getForm();
    const std::vector<Binding> bindings = page.bindings();
    if (bindings.empty())
        problems << pageName + QStringLiteral(" binds nothing");
    QSet<const QObject*> widgets;
    QSet<const CField*> edited;
    for (const Binding& b : bindings) {
        // Without both a widget and a field, none of the checks below can run.
        if (!b.widget || !b.field) {
            problems << describe(b) + QStringLiteral(": no widget or no field");
            continue;
        }
        if (b.widget->objectName() != b.name)
            problems << describe(b) + QStringLiteral(": the widget is named %1").arg(b.widget->objectName());
        // The name must resolve, "_1" display form included, to the very field that is bound.
        const CField* named = namedField(*form, b);
        if (!named)
            problems << describe(b) + QStringLiteral(": no field of the form has this name");
        else if (named != b.field)
            problems << describe(b) + QStringLiteral(": bound to %1").arg(b.field->objectName());
        if (!fieldClassFits(b.kind, b.field->kind()))
            problems << describe(b) + QStringLiteral(": bound to a %1 field")
                                          .arg(QLatin1String(CField::kindName(b.field->kind())));
        // A widget of the wrong class ends this binding's checks, since setUpProblems casts by
        // kind.
        if (!widgetClassFits(b.kind, b.widget)) {
            problems << describe(b) + QStringLiteral(": a %1").arg(QLatin1String(b.widget->metaObject()->className()));
            continue;
        }
        // Display kinds must be disabled and editing kinds enabled, so the two flags being equal
        // means the widget is in the wrong state.
        if (BaseTaxPage::isDisplayKind(b.kind) == widgetEnabled(b))
            problems << describe(b) + (BaseTaxPage::isDisplayKind(b.kind) ? QStringLiteral(": enabled")
                                                                          : QStringLiteral(": disabled"));
        problems << setUpProblems(b);
        if (widgets.contains(b.widget))
            problems << describe(b) + QStringLiteral(": the widget is bound twice");
        widgets.insert(b.widget);
        // Display bindings stay out of this set, since they only show a field.
        if (!BaseTaxPage::isDisplayKind(b.kind)) {
            if (edited.contains(b.field))
                problems << describe(b) + QStringLiteral(": the field is edited by two widgets");
            edited.insert(b.field);
        }
    }
    return problems;
}

// Runs three rounds: filled, empty, then filled again, so the widgets are seen clearing and then
// filling after being empty. Each round sets every field directly, refreshes the page, checks what
// each widget shows, then commits. The refresh and the commit must leave the form as it was and
// emit no signalCalc.
QStringList pageRefreshProblems(PageHost& host, BaseTaxPage& page, int seed)
{
    QStringList problems;
    const std::vector<Binding> bindings = page.bindings();
    for (const bool empty : {false, true, false}) {
        const QString round = empty ? QStringLiteral("empty fields: ") : QStringLiteral("filled fields: ");
        int position = 0;
        for (const Binding& b : bindings) {
            // A masked editor's field keeps its value, as the mask could turn the sample into
            // other text.
            if (!hasInputMask(b))
                b.field->setVariant(sampleValue(b, position, seed, empty));
            ++position;
        }
        // Reports caused by setting the fields are dropped, so only the refresh and the commit are
        // counted.
        host.reports().clear();
        // The snapshot holds the sampled values, so the refresh and the commit are both compared
        // with them.
        const QVariantList before = formValues(host.form());
        page.GetDataFromDoc();
        for (const Binding& b : bindings) {
            const QString problem = showProblem(b);
            if (!problem.isEmpty())
                problems << round + problem;
        }
        const QStringList changedByRefresh = changedFields(host.form(), before);
        if (!changedByRefresh.isEmpty())
            problems << round + QStringLiteral("a refresh changed %1").arg(changedByRefresh.join(QStringLiteral(", ")));
        // A commit right after a refresh must write back what was shown. A widget that rounds or
        // reformats its value would write another one and be listed here.
        page.PutDataToDoc();
        const QStringList changedByCommit = changedFields(host.form(), before);
        if (!changedByCommit.isEmpty())
            problems << round + QStringLiteral("a commit after a refresh changed %1")
                                    .arg(changedByCommit.join(QStringLiteral(", ")));
        if (!host.reports().empty())
            problems << round + QStringLiteral("a refresh and a commit emitted signalCalc %1 times")
                                    .arg(host.reports().size());
    }
    return problems;
}

// Edits each widget once as a user would, one binding at a time, with reports cleared for each.
// Each editing widget must emit exactly one signalCalc, naming its own field of the host's form
// and carrying the value editWidget expects.
QStringList pageEditProblems(PageHost& host, BaseTaxPage& page)
{
    QStringList problems;
    for (const Binding& b : page.bindings()) {
        if (!b.widget || !b.field)
            continue;
        host.reports().clear();
        if (BaseTaxPage::isDisplayKind(b.kind)) {
            const QVariant before = b.field->getVariant();
            pokeDisplayWidget(b);
            if (!host.reports().empty() || !sameValue(b.field->kind(), b.field->getVariant(), before))
                problems << describe(b) + QStringLiteral(": a change of the display widget reached the form");
            // Refreshing from the form undoes the poke on screen before the next binding.
            page.GetDataFromDoc();
            continue;
        }
        QString why;
        const QVariant expected = editWidget(b, &why);
        if (!expected.isValid()) {
            problems << describe(b) + QStringLiteral(": cannot be edited: ") + why;
            continue;
        }
        const std::vector<PageHost::Report> reports = host.reports();
        // No report means the edit never reached the form; more than one means it was reported
        // repeatedly.
        if (reports.size() != 1) {
            problems << describe(b) + QStringLiteral(": an edit emitted signalCalc %1 times").arg(reports.size());
            continue;
        }
        const PageHost::Report& r = reports.front();
        // The report must carry the host's form and the bound field; only then is its value
        // compared by the field's kind.
        if (r.form != &host.form() || r.field != b.field)
            problems << describe(b) + QStringLiteral(": signalCalc named %1 of another form")
                                          .arg(r.field ? r.field->objectName() : QStringLiteral("no field"));
        else if (!sameValue(b.field->kind(), r.value, expected))
            problems << describe(b) +
                            QStringLiteral(": the edit wrote %1, not %2").arg(shown(r.value), shown(expected));
    }
    return problems;
}

// Shows the host's tabs and moves focus into and out of each enabled editing line or text editor
// on every page, without typing. Focus only moves inside an active window, so the check gives up
// when none becomes active. Passing through must change no field and emit no signalCalc.
QStringList focusPassProblems(PageHost& host)
{
    QStringList problems;
    const QVariantList before = formValues(host.form());
    host.reports().clear();
    host.tabs().show();
    if (!QTest::qWaitForWindowActive(&host.tabs()))
        return {QStringLiteral("the pages' window never became active")};
    for (BaseTaxPage* page : host.pages()) {
        host.tabs().setCurrentWidget(host.frameOf(page));
        for (const Binding& b : page->bindings()) {
            auto* widget = qobject_cast<QWidget*>(b.widget);
            if (!widget || BaseTaxPage::isDisplayKind(b.kind) || !widget->isEnabled())
                continue;
            // Only line editors and plain-text editors take part; other widget classes are
            // skipped.
            if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QPlainTextEdit*>(widget))
                continue;
            widget->setFocus();
            // Giving focus back to the tab widget makes the editor lose it, as leaving it does.
            host.tabs().setFocus();
        }
    }
    for (const QString& name : changedFields(host.form(), before))
        problems << name + QStringLiteral(": changed by focus passing through");
    if (!host.reports().empty())
        problems << QStringLiteral("focus passing through emitted signalCalc %1 times").arg(host.reports().size());
    return problems;
}

void checkFormPages(CTaxData_Form& form, int expectedPages)
{
    // Checks the pages the form builds itself.
    checkFormPages(form, expectedPages, PageHost::formsOwnPages(form));
}

void checkFormPages(CTaxData_Form& form, int expectedPages, const PageHost::PageMaker& make)
{
    PageHost host(form, make);
    QStringList problems = pageBuildProblems(host, expectedPages);
    for (BaseTaxPage* page : host.pages()) {
        QStringList pageProblems = pageBindingProblems(*page);
        // The refresh check uses its default seed, and the edits then start from the filled values
        // its last round left.
        pageProblems << pageRefreshProblems(host, *page) << pageEditProblems(host, *page);
        const QString pageName = QLatin1String(page->metaObject()->className());
        for (const QString& problem : pageProblems)
            problems << pageName + QStringLiteral(": ") + problem;
    }
    // Problems from every page come as one failure, one per line, so a single run lists them all.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// getUIPages must return 1 on each call and append one new page each time, leaving an earlier page
// in front. Each new page must be a distinct object of the named class and number, on this form
// and this parent.
void checkGetUIPagesAppends(CTaxData_Form& form, const char* pageClass, int pageNo)
{
    // Every page is a child of this widget, so all are deleted with it at the end.
    QWidget parent;
    // A page already in the list must stay first.
    auto* earlier = new BaseTaxPage(7, nullptr, &parent);
    std::list<BaseTaxPage*> pages{earlier};
    QCOMPARE(form.getUIPages(pages, &parent), 1);
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(form.getUIPages(pages, &parent), 1);
    QCOMPARE(pages.size(), size_t(3));
    auto it = pages.begin();
    QCOMPARE(*it, earlier);
    BaseTaxPage* first = *++it;
    BaseTaxPage* second = *++it;
    QVERIFY(first != second);
    for (BaseTaxPage* page : {first, second}) {
        QCOMPARE(page->metaObject()->className(), pageClass);
        QCOMPARE(page->getPageNo(), pageNo);
        QCOMPARE(page->getForm(), &form);
        QCOMPARE(page->parentWidget(), &parent);
    }
}

namespace {

// Names a layout item in an overlap message: its widget's or layout's object name, else what kind
// of item it is.
QString itemName(QLayoutItem* item)
{
    if (QWidget* w = item->widget())
        return w->objectName();
    if (QLayout* l = item->layout())
        return l->objectName();
    if (item->spacerItem())
        return QStringLiteral("a spacer");
    return QStringLiteral("an item");
}

// Lays the page's children out at the given size as its layout would once
// shown (a page inside a hidden frame is laid out only when drawn).
void layOutAt(QWidget* page, const QSize& size)
{
    // A hidden page is not laid out by a resize alone, so the resize event is sent and the layout
    // activated by hand.
    const QSize before = page->size();
    page->resize(size);
    QResizeEvent resized(page->size(), before);
    QCoreApplication::sendEvent(page, &resized);
    if (page->layout())
        page->layout()->activate();
}

} // namespace

// Checks every grid under the page, pairing each item with the items before it, so each
// overlapping pair is reported once.
QStringList gridOverlapProblems(const QWidget* page)
{
    QStringList problems;
    for (const QGridLayout* grid : page->findChildren<QGridLayout*>()) {
        struct Cell
        {
            int row, column, rowSpan, columnSpan;
            QLayoutItem* item;
        };
        QVector<Cell> cells;
        for (int i = 0; i < grid->count(); ++i) {
            Cell c{0, 0, 0, 0, grid->itemAt(i)};
            grid->getItemPosition(i, &c.row, &c.column, &c.rowSpan, &c.columnSpan);
            for (const Cell& o : cells) {
                // Ranges are half-open: an item at row 2 spanning 2 rows covers rows 2 and 3, so
                // it meets an item at row 3 but not one at row 4.
                const bool rows = c.row < o.row + o.rowSpan && o.row < c.row + c.rowSpan;
                const bool columns = c.column < o.column + o.columnSpan && o.column < c.column + c.columnSpan;
                if (rows && columns)
                    problems
                        << QStringLiteral("%1: %2 over %3").arg(grid->objectName(), itemName(c.item), itemName(o.item));
            }
            cells << c;
        }
    }
    return problems;
}

// Lays the page out at its layout's minimum size and reports each visible label whose text does
// not fit there. The page's own size and its scroll frame's resizing are restored afterwards.
QStringList cutTextProblems(QWidget* page)
{
    QStringList problems;
    QLayout* layout = page->layout();
    if (!layout)
        return problems;
    // A scrolling frame would fit the page to its viewport again.
    QScrollArea* frame = nullptr;
    // Only a scroll area holding this very page counts, not one further up that holds another
    // widget.
    for (QWidget* up = page->parentWidget(); up && !frame; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        if (area && area->widget() == page)
            frame = area;
    }
    const bool resizable = frame && frame->widgetResizable();
    if (resizable)
        frame->setWidgetResizable(false);
    const QSize own = page->size();
    QSize narrowest = layout->totalMinimumSize();
    // Word-wrapped contents may need more height at the narrowest width than the minimum height
    // gives.
    if (layout->hasHeightForWidth())
        narrowest.setHeight(qMax(narrowest.height(), layout->totalHeightForWidth(narrowest.width())));
    layOutAt(page, narrowest);
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        // Empty labels and labels hidden within the page cannot be cut.
        if (label->text().isEmpty() || !label->isVisibleTo(page))
            continue;
        const QSize size = label->size();
        QString why;
        if (label->wordWrap()) {
            // A wrapped label's smallest width is that of its longest word.
            if (label->minimumSizeHint().width() > size.width())
                why = QStringLiteral("a word needs %1 px").arg(label->minimumSizeHint().width());
            else if (label->heightForWidth(size.width()) > size.height())
                why = QStringLiteral("the text needs %1 px high").arg(label->heightForWidth(size.width()));
        } else if (label->sizeHint().width() > size.width()) {
            why = QStringLiteral("the text needs %1 px").arg(label->sizeHint().width());
        }
        if (!why.isEmpty())
            problems << QStringLiteral("%1 (%2 x %3): %4")
                            .arg(label->objectName())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(why);
    }
    // The page's own size comes back with a layout pass, so later checks see the page as it was.
    layOutAt(page, own);
    if (resizable)
        frame->setWidgetResizable(true);
    return problems;
}

// Maps the object name of each label and button to its text, and each date editor's to its display
// format. Unnamed objects are left out. A later object with a repeated name replaces the earlier
// one, in the order labels, buttons, then date editors.
QMap<QString, QString> pageTexts(const QWidget* page)
{
    QMap<QString, QString> texts;
    // Qt's own inner widgets (of combo boxes, calendars) are named "qt_...".
    const auto own = [](const QObject* o) {
        return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
    };
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (own(label))
            texts.insert(label->objectName(), label->text());
    }
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (own(button))
            texts.insert(button->objectName(), button->text());
    }
    for (const DateTextEdit* edit : page->findChildren<DateTextEdit*>()) {
        if (own(edit))
            texts.insert(edit->objectName(), edit->displayFormat());
    }
    return texts;
}

} // namespace testsupport
