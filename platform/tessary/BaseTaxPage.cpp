#include "BaseTaxPage.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "ChildConnections.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "StyledDateTimeEdit.h"
#include "TextContrast.h"

#include <algorithm>
#include <memory>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QApplication>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QSignalBlocker>

namespace {

// How far the ground of a computed box moves from a typed box's toward the
// text, where the palette offers no ground of its own apart from it.
constexpr double COMPUTED_GROUND_SHIFT = 0.2;

// The ground of a box nobody types in, always told apart from a typed box's:
// the style's own ground of a disabled box, or where the palette makes that
// the typed box's (as many dark schemes do) the window's, or else the typed
// box's moved toward its text.
QColor computedGround(const QPalette& look)
{
    const QColor typed = look.color(QPalette::Active, QPalette::Base);
    for (const QColor& ground :
         {look.color(QPalette::Disabled, QPalette::Base), look.color(QPalette::Active, QPalette::Window)}) {
        if (contrastRatio(ground, typed) >= DISTINCT_GROUND_CONTRAST)
            return ground;
    }
    return mixedColour(typed, look.color(QPalette::Active, QPalette::Text), COMPUTED_GROUND_SHIFT);
}

// QLineEdit's own maximum length: the editor has no limit of its own.
constexpr int EDITOR_DEFAULT_MAX_LENGTH = 32767;

// Each kind's two moves: showValue puts the field's value into the widget when
// the widget does not show it already; takeValue puts a changed widget value
// into the field and tells whether it did. Neither blocks signals.

// An editor holding typing not yet taken (another widget's edit refreshed
// the page mid-typing) keeps it: its editing's end takes it into the field.

void showValue(DoubleLineEdit* edit, const CFloatField* field)
{
    if (edit->isModified())
        return;
    if (edit->text() != edit->textForValue(field->m_val))
        edit->setValue(field->m_val);
}

bool takeValue(DoubleLineEdit* edit, CFloatField* field)
{
    // Only what the user typed: an untouched editor, or one typed back to
    // the text it showed, keeps the field's exact value (a calculated 7/12
    // is shown as "0.58").
    if (!edit->isModified())
        return false;
    edit->setModified(false);
    if (edit->text() == edit->textForValue(field->m_val))
        return false;
    // A refused text gives way to the field's value; the user is told.
    double value = 0.0;
    if (!edit->takeTypedText(field->m_val, value) || value == field->m_val)
        return false;
    field->m_val = value;
    return true;
}

void showValue(StringLineEdit* edit, const CStringField* field)
{
    if (edit->isModified())
        return;
    if (edit->text() != field->m_val)
        edit->setText(field->m_val);
}

bool takeValue(StringLineEdit* edit, CStringField* field)
{
    if (!edit->isModified())
        return false;
    edit->setModified(false);
    if (edit->text() == field->m_val)
        return false;
    field->m_val = edit->text();
    return true;
}

void showValue(StyledCheckBox* box, const CBoolField* field)
{
    if (box->isChecked() != field->m_val)
        box->setChecked(field->m_val);
}

bool takeValue(StyledCheckBox* box, CBoolField* field)
{
    if (box->isChecked() == field->m_val)
        return false;
    field->m_val = box->isChecked();
    return true;
}

// A value that is no button's id (-1, unanswered) shows no button checked.
bool shows(const QButtonGroup* group, int value)
{
    return group->button(value) ? group->checkedId() == value : group->checkedId() == -1;
}

void showValue(QButtonGroup* group, const CIntField* field)
{
    if (shows(group, field->m_val))
        return;
    if (QAbstractButton* button = group->button(field->m_val)) {
        const QSignalBlocker blocker(button);
        button->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) {
        const QSignalBlocker blocker(button);
        button->setChecked(false);
    }
    group->setExclusive(true);
}

bool takeValue(QButtonGroup* group, CIntField* field)
{
    if (shows(group, field->m_val) || group->checkedId() == -1)
        return false;
    field->m_val = group->checkedId();
    return true;
}

int shownIndex(const CT1ComboBox* combo, int value)
{
    return value >= 0 && value < combo->count() ? value : -1;
}

void showValue(CT1ComboBox* combo, const CIntField* field)
{
    const int index = shownIndex(combo, field->m_val);
    if (combo->currentIndex() != index)
        combo->setCurrentIndex(index);
}

bool takeValue(CT1ComboBox* combo, CIntField* field)
{
    const int index = combo->currentIndex();
    if (index < 0 || index == shownIndex(combo, field->m_val))
        return false;
    field->m_val = index;
    return true;
}

void showValue(StyledDateEdit* edit, const CDateField* field)
{
    if (!edit->showsDate(field->m_val))
        edit->setDateValue(field->m_val);
}

// A date typed and not yet left is read first, as leaving the box reads it;
// the caller writes the field, so the editor's own change signal stays quiet.
void takeTypedDate(DateTextEdit* edit)
{
    if (!edit->isModified())
        return;
    const QSignalBlocker blocker(edit);
    edit->takeTypedText();
}

bool takeValue(StyledDateEdit* edit, CDateField* field)
{
    takeTypedDate(edit);
    if (edit->showsDate(field->m_val))
        return false;
    field->m_val = edit->dateValue();
    return true;
}

void showValue(StyledDateTimeEdit* edit, const CDateTimeField* field)
{
    if (!edit->showsDateTime(field->m_val))
        edit->setDateTimeValue(field->m_val);
}

bool takeValue(StyledDateTimeEdit* edit, CDateTimeField* field)
{
    takeTypedDate(edit);
    if (edit->showsDateTime(field->m_val))
        return false;
    // Through the field's assignment, which counts the change.
    *field = edit->dateTimeValue();
    return true;
}

// A plain-text editor ends its lines with LF alone: a stored text with CR LF
// (or CR) line ends shows as this, and is the same text while it does.
QString asShown(QString stored)
{
    stored.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    stored.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return stored;
}

void showValue(QPlainTextEdit* edit, const CStringField* field)
{
    if (edit->toPlainText() != asShown(field->m_val))
        edit->setPlainText(field->m_val);
}

bool takeValue(QPlainTextEdit* edit, CStringField* field)
{
    const QString text = edit->toPlainText();
    if (text == asShown(field->m_val))
        return false;
    field->m_val = text;
    return true;
}

template <typename Widget, typename Field>
void showAll(const std::map<Widget*, Field*>& fields)
{
    for (const auto& entry : fields) {
        const QSignalBlocker blocker(entry.first);
        showValue(entry.first, entry.second);
    }
}

// True when any field took a changed value.
template <typename Widget, typename Field>
bool takeAll(const std::map<Widget*, Field*>& fields)
{
    bool took = false;
    for (const auto& entry : fields)
        took |= takeValue(entry.first, entry.second);
    return took;
}

template <typename Widget, typename Field>
void enter(std::map<QString, Widget*>& names, std::map<Widget*, Field*>& fields, Widget* widget, Field& field)
{
    names[widget->objectName()] = widget;
    fields[widget] = &field;
}

template <typename Widget, typename Field>
void listBindings(std::vector<BaseTaxPage::Binding>& out, BaseTaxPage::BindingKind kind,
                  const std::map<QString, Widget*>& names, const std::map<Widget*, Field*>& fields)
{
    for (const auto& entry : names) {
        const auto it = fields.find(entry.second);
        out.push_back({kind, entry.first, entry.second, it == fields.end() ? nullptr : it->second});
    }
}

// A wrapped label's narrowest width is Qt's own (its longest word, with its
// margin and frame) or the layout's, whichever is wider. Qt reckons its own
// at no less than the label's minimum width, so it is asked with the
// layout's back in place: a word narrower in a smaller font lets the label
// narrow again.
void fitToLongestWord(QLabel* label, int layoutMinimum)
{
    label->setMinimumWidth(layoutMinimum);
    label->setMinimumWidth(std::max(layoutMinimum, label->minimumSizeHint().width()));
}

} // namespace

BaseTaxPage::BaseTaxPage(int pageNo, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent)
    , m_pForm(form)
    , m_pHost(parent)
    , m_nPageNo(pageNo)
{
    registerSignalTypes();
}

BaseTaxPage::BaseTaxPage(const char* name, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent)
    , m_pForm(form)
    , m_pHost(parent)
    , m_nPageNo(0)
    , m_szName(QString::fromUtf8(name ? name : ""))
{
    registerSignalTypes();
}

void BaseTaxPage::registerSignalTypes()
{
    // So that signalCalc can be queued and recorded (QSignalSpy).
    qRegisterMetaType<CTaxData_Form*>();
    qRegisterMetaType<CField*>();
}

BaseTaxPage::~BaseTaxPage()
{
    // The widgets outlive the maps: from here on no slot of the page runs,
    // and what was typed and not yet left is dropped (a command that closes
    // a view takes it first).
    disconnectChildren(this);
}

const char* BaseTaxPage::kindName(BindingKind kind)
{
    switch (kind) {
    case BindFloat:
        return "amount";
    case BindFloatDisplay:
        return "amount (display)";
    case BindBool:
        return "check box";
    case BindRadio:
        return "radio group";
    case BindCombo:
        return "combo";
    case BindDate:
        return "date";
    case BindDateDisplay:
        return "date (display)";
    case BindDateTime:
        return "date-time";
    case BindString:
        return "text";
    case BindStringDisplay:
        return "text (display)";
    case BindMultiLine:
        return "multi-line text";
    case BindingKindCount:
        break;
    }
    return "unknown";
}

bool BaseTaxPage::isDisplayKind(BindingKind kind)
{
    return kind == BindFloatDisplay || kind == BindDateDisplay || kind == BindStringDisplay;
}

QString BaseTaxPage::getTitle() const
{
    if (m_nPageNo > 0)
        return QStringLiteral("Page %1").arg(m_nPageNo);
    return m_szName;
}

void BaseTaxPage::AssociateFormData() { }

void BaseTaxPage::ensureBound()
{
    if (m_bound)
        return;
    m_bound = true;
    // A page without a form has nothing to bind to.
    if (!m_pForm)
        return;
    AssociateFormData();
    // A text editor without a limit of its own takes its field's.
    for (const auto& entry : m_stringFields) {
        if (entry.first->maxLength() == EDITOR_DEFAULT_MAX_LENGTH && entry.second->m_maxLength > 0)
            entry.first->setMaxLength(entry.second->m_maxLength);
    }
}

void BaseTaxPage::syncData()
{
    GetDataFromDoc();
}

void BaseTaxPage::GetDataFromDoc()
{
    ensureBound();
    m_filled = true;
    showAll(m_floatFields);
    showAll(m_floatDisplayFields);
    showAll(m_boolFields);
    showAll(m_radioFields);
    showAll(m_comboFields);
    showAll(m_dateFields);
    showAll(m_dateDisplayFields);
    showAll(m_dateTimeFields);
    showAll(m_stringFields);
    showAll(m_stringDisplayFields);
    showAll(m_multiLineFields);
}

void BaseTaxPage::PutDataToDoc()
{
    takeChangedValues();
}

bool BaseTaxPage::takeChangedValues()
{
    ensureBound();
    // Widgets never filled from the form show nothing the user could have
    // changed; taking them would write their defaults over the form.
    if (!m_filled)
        return false;
    // Display widgets only ever show their fields; nothing of them goes back.
    bool took = takeAll(m_floatFields);
    took |= takeAll(m_boolFields);
    took |= takeAll(m_radioFields);
    took |= takeAll(m_comboFields);
    took |= takeAll(m_dateFields);
    took |= takeAll(m_dateTimeFields);
    took |= takeAll(m_stringFields);
    took |= takeAll(m_multiLineFields);
    return took;
}

bool BaseTaxPage::event(QEvent* e)
{
    if (e->type() == QEvent::Polish) {
        // The page takes its own style first, then fits its labels.
        const bool handled = QWidget::event(e);
        keepWrappedLabelsWhole();
        return handled;
    }
    // A page shown before its host filled it shows the form, not the
    // widgets' defaults.
    if (e->type() == QEvent::Show && !m_filled)
        GetDataFromDoc();
    // A page waiting hidden in a tab is laid out at the width its scrolling
    // frame first gave it; the view's fonts then reach it, its narrowest
    // width grows and the frame widens it, but the layout of a hidden widget
    // is not redone for that, so its editors would keep the narrower widths
    // (a few pixels short of the longest amount). Shown, it is laid out
    // again at its own size.
    if (e->type() == QEvent::Show && layout() && layout()->geometry() != contentsRect()) {
        layout()->invalidate();
        layout()->activate();
    }
    return QWidget::event(e);
}

bool BaseTaxPage::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        const auto it = m_layoutMinimumWidths.find(watched);
        if (it != m_layoutMinimumWidths.end()) {
            // The label takes its new font first (its size hints are redone
            // there), then its width follows the font.
            watched->event(e);
            fitToLongestWord(static_cast<QLabel*>(watched), it->second);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void BaseTaxPage::keepWrappedLabelsWhole()
{
    for (QLabel* label : findChildren<QLabel*>()) {
        // A label without a minimum width of its own is kept at its longest
        // word by its layout already.
        if (!label->wordWrap() || label->minimumWidth() <= 0 || m_layoutMinimumWidths.count(label))
            continue;
        const int layoutMinimum = label->minimumWidth();
        m_layoutMinimumWidths[label] = layoutMinimum;
        label->installEventFilter(this);
        // Polishes the label, so a font its style gives it arrives through
        // the filter.
        fitToLongestWord(label, layoutMinimum);
    }
}

std::vector<BaseTaxPage::Binding> BaseTaxPage::bindings() const
{
    std::vector<Binding> out;
    listBindings(out, BindFloat, m_floatWidgets, m_floatFields);
    listBindings(out, BindFloatDisplay, m_floatDisplayWidgets, m_floatDisplayFields);
    listBindings(out, BindBool, m_boolWidgets, m_boolFields);
    listBindings(out, BindRadio, m_radioWidgets, m_radioFields);
    listBindings(out, BindCombo, m_comboWidgets, m_comboFields);
    listBindings(out, BindDate, m_dateWidgets, m_dateFields);
    listBindings(out, BindDateDisplay, m_dateDisplayWidgets, m_dateDisplayFields);
    listBindings(out, BindDateTime, m_dateTimeWidgets, m_dateTimeFields);
    listBindings(out, BindString, m_stringWidgets, m_stringFields);
    listBindings(out, BindStringDisplay, m_stringDisplayWidgets, m_stringDisplayFields);
    listBindings(out, BindMultiLine, m_multiLineWidgets, m_multiLineFields);
    return out;
}

void BaseTaxPage::bindFloat(DoubleLineEdit* edit, CFloatField& field)
{
    enter(m_floatWidgets, m_floatFields, edit, field);
    showReadOnlyAsComputed(edit);
    connect(edit, &QLineEdit::editingFinished, this, &BaseTaxPage::onFloatEditFinished);
}

void BaseTaxPage::bindFloatDisplay(DoubleLineEdit* edit, CFloatField& field)
{
    enter(m_floatDisplayWidgets, m_floatDisplayFields, edit, field);
    showAsDisplay(edit);
}

void BaseTaxPage::showAsComputed(QWidget* widget)
{
    widget->setFocusPolicy(Qt::NoFocus);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setReadOnly(true);
    // Drawn in the colours of a disabled box whether it is disabled or not:
    // an editor the layout makes read-only stays enabled (and connected),
    // and looks as the disabled computed boxes do.
    QPalette look = widget->palette();
    const QColor ground = computedGround(look);
    // But its text is a box's own text, not a disabled box's faint one:
    // these are the figures the preparer checks.
    const QColor text = readableTextOn(ground, look.color(QPalette::Active, QPalette::Text));
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = QPalette::ColorRole(role);
        const QBrush disabled = look.brush(QPalette::Disabled, colourRole);
        look.setBrush(QPalette::Active, colourRole, disabled);
        look.setBrush(QPalette::Inactive, colourRole, disabled);
    }
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        look.setColor(group, QPalette::Base, ground);
        look.setColor(group, QPalette::Text, text);
    }
    widget->setPalette(look);
}

void BaseTaxPage::showAsDisplay(QWidget* widget)
{
    widget->setEnabled(false);
    showAsComputed(widget);
}

void BaseTaxPage::showReadOnlyAsComputed(QLineEdit* edit)
{
    // A box that takes no keys takes no focus either: the click and the Tab
    // key pass it by instead of landing where typing is dropped.
    if (edit->isReadOnly())
        showAsComputed(edit);
}

void BaseTaxPage::bindBool(StyledCheckBox* box, CBoolField& field)
{
    enter(m_boolWidgets, m_boolFields, box, field);
    box->setFocusPolicy(Qt::StrongFocus);
    connect(box, &QCheckBox::stateChanged, this, &BaseTaxPage::onBoolChanged);
}

void BaseTaxPage::bindRadio(QButtonGroup* group, CIntField& field)
{
    enter(m_radioWidgets, m_radioFields, group, field);
    connect(group, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &BaseTaxPage::onRadioIdClicked);
    setRadioIds(group);
}

void BaseTaxPage::bindCombo(CT1ComboBox* combo, CIntField& field, void (CT1ComboBox::*load)())
{
    // Loaded before it is connected, so filling the list writes nothing.
    if (load)
        (combo->*load)();
    enter(m_comboWidgets, m_comboFields, combo, field);
    combo->setFocusPolicy(Qt::StrongFocus);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &BaseTaxPage::onCmbCurIndexChanged);
}

void BaseTaxPage::bindDate(StyledDateEdit* edit, CDateField& field)
{
    enter(m_dateWidgets, m_dateFields, edit, field);
    showReadOnlyAsComputed(edit);
    edit->setCalendarPopup(true);
    connect(edit, &StyledDateEdit::dateChanged, this, &BaseTaxPage::onDateChanged);
}

void BaseTaxPage::bindDateDisplay(StyledDateEdit* edit, CDateField& field)
{
    enter(m_dateDisplayWidgets, m_dateDisplayFields, edit, field);
    showAsDisplay(edit);
}

void BaseTaxPage::bindDateTime(StyledDateTimeEdit* edit, CDateTimeField& field)
{
    enter(m_dateTimeWidgets, m_dateTimeFields, edit, field);
    showReadOnlyAsComputed(edit);
    edit->setCalendarPopup(true);
    connect(edit, &StyledDateTimeEdit::dateTimeChanged, this, &BaseTaxPage::onDateTimeChanged);
}

void BaseTaxPage::bindString(StringLineEdit* edit, CStringField& field)
{
    enter(m_stringWidgets, m_stringFields, edit, field);
    showReadOnlyAsComputed(edit);
    connect(edit, &QLineEdit::editingFinished, this, &BaseTaxPage::onStringEditFinished);
}

void BaseTaxPage::bindStringDisplay(StringLineEdit* edit, CStringField& field)
{
    enter(m_stringDisplayWidgets, m_stringDisplayFields, edit, field);
    showAsDisplay(edit);
}

int BaseTaxPage::bindFieldRange(const char* first, const char* last, void (CT1ComboBox::*load)())
{
    if (!m_pForm)
        return 0;
    const std::vector<CField*>& fields = m_pForm->getFieldList();
    auto it = std::find_if(fields.begin(), fields.end(), [&](const CField* f) { return f->getName() == first; });
    int bound = 0;
    for (; it != fields.end(); ++it) {
        CField* field = *it;
        QObject* widget = findChild<QObject*>(field->objectName());
        if (auto* group = qobject_cast<QButtonGroup*>(widget)) {
            if (auto* answer = dynamic_cast<CIntField*>(field)) {
                bindRadio(group, *answer);
                ++bound;
            }
        } else if (auto* combo = qobject_cast<CT1ComboBox*>(widget)) {
            if (auto* row = dynamic_cast<CIntField*>(field)) {
                bindCombo(combo, *row, load);
                ++bound;
            }
        } else if (auto* box = qobject_cast<StyledCheckBox*>(widget)) {
            if (auto* check = dynamic_cast<CBoolField*>(field)) {
                bindBool(box, *check);
                ++bound;
            }
        } else if (auto* date = qobject_cast<StyledDateEdit*>(widget)) {
            if (auto* day = dynamic_cast<CDateField*>(field)) {
                bindDate(date, *day);
                ++bound;
            }
        } else if (auto* text = qobject_cast<StringLineEdit*>(widget)) {
            if (auto* string = dynamic_cast<CStringField*>(field)) {
                bindString(text, *string);
                ++bound;
            }
        } else if (auto* amount = qobject_cast<DoubleLineEdit*>(widget)) {
            if (auto* number = dynamic_cast<CFloatField*>(field)) {
                if (amount->isEnabled())
                    bindFloat(amount, *number);
                else
                    bindFloatDisplay(amount, *number);
                ++bound;
            }
        }
        if (field->getName() == last)
            break;
    }
    return bound;
}

void BaseTaxPage::bindMultiLine(QPlainTextEdit* edit, CStringField& field)
{
    enter(m_multiLineWidgets, m_multiLineFields, edit, field);
    if (field.m_maxLength > 0)
        limitMultiLine(edit, field.m_maxLength);
    connect(edit, &QPlainTextEdit::textChanged, this, &BaseTaxPage::onMultiLineEditFinished);
}

void BaseTaxPage::limitMultiLine(QPlainTextEdit* edit, int limit)
{
    // A plain-text editor has no length limit of its own: it shows the
    // field's and refuses what the user types or pastes beyond it, so no
    // text is ever cut silently. A text the program shows (a longer one read
    // from a file, with the editor's signals blocked) is shown whole, and
    // the user can still shorten it.
    const QString hint = QStringLiteral("At most %1 characters").arg(QLocale().toString(limit));
    edit->setPlaceholderText(hint);
    edit->setToolTip(hint);
    // What the editor held before the change: the change itself is found by
    // comparison, as the document reports a paste as a change of more.
    auto before = std::make_shared<QString>(edit->toPlainText());
    connect(edit->document(), &QTextDocument::contentsChange, edit, [edit, limit, before](int, int, int) {
        const QString now = edit->document()->toPlainText();
        const int allowed = std::max(limit, int(before->size()));
        if (edit->signalsBlocked() || now.size() <= allowed) {
            *before = now;
            return;
        }
        int prefix = 0;
        const int shorter = std::min(now.size(), before->size());
        while (prefix < shorter && now[prefix] == before->at(prefix))
            ++prefix;
        int suffix = 0;
        while (suffix < shorter - prefix && now[now.size() - 1 - suffix] == before->at(before->size() - 1 - suffix))
            ++suffix;
        // The end of what came in is taken out again, in the same undo step.
        const int insertedEnd = now.size() - suffix;
        int cutFrom = std::max(prefix, insertedEnd - (now.size() - allowed));
        // A two-unit character is refused whole, never cut in two; that takes
        // a high surrogate typed before its low one too.
        if (cutFrom > 0 && cutFrom < now.size() && now[cutFrom - 1].isHighSurrogate() && now[cutFrom].isLowSurrogate())
            --cutFrom;
        QTextCursor cut(edit->document());
        cut.joinPreviousEditBlock();
        cut.setPosition(cutFrom);
        cut.setPosition(insertedEnd, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.endEditBlock();
        *before = edit->document()->toPlainText();
        QApplication::beep();
    });
}

void BaseTaxPage::setRadioIds(QButtonGroup* group)
{
    const QString prefix = group->objectName() + QLatin1Char('_');
    for (QAbstractButton* button : group->buttons()) {
        const QString name = button->objectName();
        bool ok = false;
        const int id = name.startsWith(prefix) ? name.mid(prefix.size()).toInt(&ok) : -1;
        if (ok && id >= 0)
            group->setId(button, id);
    }
}

template <typename Widget, typename Field>
void BaseTaxPage::takeEdit(const std::map<Widget*, Field*>& fields)
{
    auto* widget = qobject_cast<Widget*>(sender());
    const auto it = fields.find(widget);
    if (it != fields.end() && takeValue(widget, it->second))
        emit signalCalc(m_pForm, it->second);
}

void BaseTaxPage::onFloatEditFinished()
{
    // Shown again as the editor shows the stored value ("1,234.5" typed),
    // unless the edit's refresh has done so.
    auto* edit = qobject_cast<DoubleLineEdit*>(sender());
    const auto it = m_floatFields.find(edit);
    takeEdit(m_floatFields);
    if (it != m_floatFields.end())
        showValue(edit, it->second);
}

void BaseTaxPage::onStringEditFinished()
{
    takeEdit(m_stringFields);
}

void BaseTaxPage::onBoolChanged(int)
{
    takeEdit(m_boolFields);
}

void BaseTaxPage::onRadioIdClicked(int)
{
    takeEdit(m_radioFields);
}

void BaseTaxPage::onCmbCurIndexChanged(int)
{
    takeEdit(m_comboFields);
}

void BaseTaxPage::onDateChanged(const QDate&)
{
    takeEdit(m_dateFields);
}

void BaseTaxPage::onDateTimeChanged(const QDateTime&)
{
    takeEdit(m_dateTimeFields);
}

void BaseTaxPage::onMultiLineEditFinished()
{
    takeEdit(m_multiLineFields);
}
