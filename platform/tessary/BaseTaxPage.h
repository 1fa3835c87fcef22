#pragma once

#include "CField.h"
#include "tessary_global.h"

#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

class CBoolField;
class CDateField;
class CDateTimeField;
class CFloatField;
class CIntField;
class CStringField;
class CTaxData_Form;
class CT1ComboBox;
class DoubleLineEdit;
class QButtonGroup;
class QDate;
class QDateTime;
class QLineEdit;
class QPlainTextEdit;
class StringLineEdit;
class StyledCheckBox;
class StyledDateEdit;
class StyledDateTimeEdit;

Q_DECLARE_METATYPE(CField*)

// Base class of every form page. A page is a layout (its Ui record, built in
// the page's constructor) and a binding: the page's AssociateFormData ties
// each data widget to the field of the form that it shows, through the
// bind... functions below, which fill this class's maps. From then on this
// class moves values between the widgets and the fields and reports each
// edit with signalCalc.
//
// The page binds lazily: the first syncData, GetDataFromDoc or PutDataToDoc
// (or the first show) calls AssociateFormData, once, before anything is
// moved. Filling widgets from the form never writes into the form and never
// emits signalCalc: their signals are blocked while they are set, and a
// widget that already shows its field's value is left alone (a refresh in
// the middle of typing keeps the cursor).
//
// An edit writes the widget's value into its field and then emits signalCalc
// with the form and that field. A signal of a widget that still shows its
// field's value (focus leaving an untouched editor) writes and emits nothing.
// Once the page's destruction has begun, no signal of a widget on it reaches
// a slot of the page: an edit not yet left by then is dropped.
//
// A word-wrapped label of the page is never narrower than its longest word in
// its current font: where the layout gives it a smaller minimum width in
// pixels (which would override Qt's own narrowest width), the page raises
// the minimum to that word's width from its polish on, and again whenever
// the label's font changes. A larger minimum of the layout stays.
class TESSARY_EXPORT BaseTaxPage : public QWidget
{
    Q_OBJECT

public:
    // The eleven binding kinds, in the order this class holds their maps. A
    // display kind shows its field in a widget the layout disables; nothing
    // is connected and no value of it goes back into the form.
    enum BindingKind {
        BindFloat, // DoubleLineEdit - CFloatField or CPercentField
        BindFloatDisplay, // DoubleLineEdit, disabled - CFloatField
        BindBool, // StyledCheckBox - CBoolField
        BindRadio, // QButtonGroup - CIntField (id of the checked button, -1 none)
        BindCombo, // CT1ComboBox - CIntField (index of the chosen item)
        BindDate, // StyledDateEdit - CDateField
        BindDateDisplay, // StyledDateEdit, disabled - CDateField
        BindDateTime, // StyledDateTimeEdit - CDateTimeField
        BindString, // StringLineEdit - CStringField
        BindStringDisplay, // StringLineEdit, disabled - CStringField
        BindMultiLine, // QPlainTextEdit - CStringField
        BindingKindCount
    };
    static const char* kindName(BindingKind kind);
    static bool isDisplayKind(BindingKind kind);

    // One entry of the maps, for code that looks at a page from outside.
    struct Binding
    {
        BindingKind kind;
        QString name; // the key of the name map
        QObject* widget; // the widget (a QButtonGroup for a radio group)
        CField* field;
    };

    BaseTaxPage(int pageNo, CTaxData_Form* form, QWidget* parent);
    // A page known by a text instead of a number; the text is its tab title.
    BaseTaxPage(const char* name, CTaxData_Form* form, QWidget* parent);
    ~BaseTaxPage() override;

    CTaxData_Form* getForm() const { return m_pForm; }
    // The parent the page was made with (the return view), which keeps
    // receiving the page's requests after the scrolling frame reparents the
    // page; null once that widget is gone.
    QWidget* getHost() const { return m_pHost; }
    int getPageNo() const { return m_nPageNo; }
    // The tab title: "Page N", or the text the page was made with.
    QString getTitle() const;

    // Called by the host once the page sits in its tab: binds the page when
    // it is not bound yet and fills it from the form.
    virtual void syncData();
    // Shows the value of every mapped field in its widget, display kinds
    // included, except in a line editor holding typing not yet taken, which
    // keeps it. Writes nothing and emits nothing.
    virtual void GetDataFromDoc();
    // Writes into its field the value of every editable widget that the user
    // changed since it was last filled (nothing before the first fill).
    // Emits nothing.
    virtual void PutDataToDoc();
    // The same, saying whether any field took a changed value.
    bool takeChangedValues();

    bool isBound() const { return m_bound; }

    // The one look of every box the user cannot type in (a computed amount,
    // a value shown from elsewhere, an editor the layout makes read-only):
    // read-only, out of the Tab order and drawn in the colours of a disabled
    // box, on a ground told apart from a typed box's in any palette, with a
    // text that reads clearly on it. The display bindings give it to their boxes,
    // which they also disable; the other bindings give it to an editor that
    // is read-only when it is bound, which stays enabled and connected.
    static void showAsComputed(QWidget* widget);
    // Every entry of the maps, kind by kind, each kind in name order.
    std::vector<Binding> bindings() const;

signals:
    void signalCalc(CTaxData_Form* form, CField* field);

protected:
    // The page's binding; the base calls it once, before the first fill.
    virtual void AssociateFormData();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Binding steps for AssociateFormData, one per kind. Each enters the
    // widget in the kind's name map under its object name and the field in
    // the kind's field map under the widget, makes the kind's set-up and
    // connects the kind's change signal to its slot:
    //   bindBool: strong focus; bindCombo: the list loader first (none when
    //   the page loaded the list itself), strong focus; bindDate and
    //   bindDateTime: calendar pop-up; bindRadio then gives the buttons named
    //   <group>_0, <group>_1, ... the ids 0, 1, ...; a line editor that is
    //   read-only when bound gets the computed look (showAsComputed).
    void bindFloat(DoubleLineEdit* edit, CFloatField& field);
    void bindFloatDisplay(DoubleLineEdit* edit, CFloatField& field);
    void bindBool(StyledCheckBox* box, CBoolField& field);
    void bindRadio(QButtonGroup* group, CIntField& field);
    void bindCombo(CT1ComboBox* combo, CIntField& field, void (CT1ComboBox::*load)() = nullptr);
    void bindDate(StyledDateEdit* edit, CDateField& field);
    void bindDateDisplay(StyledDateEdit* edit, CDateField& field);
    void bindDateTime(StyledDateTimeEdit* edit, CDateTimeField& field);
    void bindString(StringLineEdit* edit, CStringField& field);
    void bindStringDisplay(StringLineEdit* edit, CStringField& field);
    // A multi-line editor shows its field's limit and takes no more typed
    // or pasted text than that.
    void bindMultiLine(QPlainTextEdit* edit, CStringField& field);

    // Binds, in field-list order, every field of the page's form from the
    // one named first to the one named last (both included) to the page's
    // widget or button group of the same name, by its class: a button group
    // as bindRadio, a combo box as bindCombo with the given list loader, a
    // check box as bindBool, a date editor as bindDate, a text editor as
    // bindString, an amount editor as bindFloat. A field without such a
    // widget, or of a class its widget does not edit, is left unbound.
    // Returns the number of fields bound.
    int bindFieldRange(const char* first, const char* last, void (CT1ComboBox::*load)() = nullptr);

    // Gives the buttons of the group named <group>_k the id k.
    static void setRadioIds(QButtonGroup* group);

    // The name map (object name to widget) and field map (widget to field)
    // of each kind. Entries replace entries of the same key.
    std::map<QString, DoubleLineEdit*> m_floatWidgets;
    std::map<DoubleLineEdit*, CFloatField*> m_floatFields;
    std::map<QString, DoubleLineEdit*> m_floatDisplayWidgets;
    std::map<DoubleLineEdit*, CFloatField*> m_floatDisplayFields;
    std::map<QString, StyledCheckBox*> m_boolWidgets;
    std::map<StyledCheckBox*, CBoolField*> m_boolFields;
    std::map<QString, QButtonGroup*> m_radioWidgets;
    std::map<QButtonGroup*, CIntField*> m_radioFields;
    std::map<QString, CT1ComboBox*> m_comboWidgets;
    std::map<CT1ComboBox*, CIntField*> m_comboFields;
    std::map<QString, StyledDateEdit*> m_dateWidgets;
    std::map<StyledDateEdit*, CDateField*> m_dateFields;
    std::map<QString, StyledDateEdit*> m_dateDisplayWidgets;
    std::map<StyledDateEdit*, CDateField*> m_dateDisplayFields;
    std::map<QString, StyledDateTimeEdit*> m_dateTimeWidgets;
    std::map<StyledDateTimeEdit*, CDateTimeField*> m_dateTimeFields;
    std::map<QString, StringLineEdit*> m_stringWidgets;
    std::map<StringLineEdit*, CStringField*> m_stringFields;
    std::map<QString, StringLineEdit*> m_stringDisplayWidgets;
    std::map<StringLineEdit*, CStringField*> m_stringDisplayFields;
    std::map<QString, QPlainTextEdit*> m_multiLineWidgets;
    std::map<QPlainTextEdit*, CStringField*> m_multiLineFields;

    CTaxData_Form* m_pForm;
    QPointer<QWidget> m_pHost;
    int m_nPageNo;
    QString m_szName;

protected slots:
    void onFloatEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onCmbCurIndexChanged(int index);
    void onDateChanged(const QDate& date);
    void onDateTimeChanged(const QDateTime& dateTime);
    void onStringEditFinished();
    void onMultiLineEditFinished();

private:
    static void limitMultiLine(QPlainTextEdit* edit, int limit);
    // A display kind's box: disabled, with the computed look.
    static void showAsDisplay(QWidget* widget);
    static void showReadOnlyAsComputed(QLineEdit* edit);
    static void registerSignalTypes();
    void ensureBound();
    // Watches the page's word-wrapped labels with a minimum width of their
    // own, and fits each to its longest word now and whenever its font
    // changes.
    void keepWrappedLabelsWhole();
    // A change signal of a widget of the kind's field map: its value into
    // its field and signalCalc, when the value changed.
    template <typename Widget, typename Field>
    void takeEdit(const std::map<Widget*, Field*>& fields);

    bool m_bound = false;
    bool m_filled = false;
    // Each watched wrapped label's minimum width as the layout gives it.
    std::map<const QObject*, int> m_layoutMinimumWidths;
};
