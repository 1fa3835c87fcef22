#pragma once

#include "tessary_global.h"

#include <QString>
#include <QWizardPage>

#include <map>

class CStringField;
class CTaxData_Form;
class CWSBaseData;
class StringLineEdit;

// A wizard page bound to a data record (and, for pages that show one, a
// form). The page's AssociateFormData ties each text editor to the record's
// field of its object name (bindString); from then on the editor's text
// reaches its field when its editing ends (Return, or focus leaving it), and
// PutDataToDoc takes every editor's text at once.
//
// The wizard (WizardBase::initUI) binds and fills each page once, before it
// is first shown. A page without a record binds nothing.
class TESSARY_EXPORT PpgWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    PpgWizardPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent);
    ~PpgWizardPage() override;

    CWSBaseData* getRecord() const { return m_pRecord; }
    CTaxData_Form* getForm() const { return m_pForm; }

    // Binds the page (once) and shows every bound field in its editor.
    void bindAndFill();
    bool isBound() const { return m_bound; }

    // Every bound field's text into its editor.
    virtual void GetDataFromDoc();
    // Every bound editor's text into its field.
    virtual void PutDataToDoc();

protected:
    // The page's binding; called once, by bindAndFill, when there is a record.
    virtual void AssociateFormData();
    // Enters the editor under its object name and maps it to the field;
    // editing-finished then stores its text. An editor without a limit of
    // its own takes the field's maximum length.
    void bindString(StringLineEdit* edit, CStringField& field);
    // bindString for each text field of the record whose editor (a child of
    // this page of the field's name) exists; the record's order.
    void bindRecordEditors();

    std::map<QString, StringLineEdit*> m_stringWidgets;
    std::map<StringLineEdit*, CStringField*> m_stringFields;

protected slots:
    // The sending editor's text into its field.
    void onStringEditFinished();

private:
    CWSBaseData* m_pRecord;
    CTaxData_Form* m_pForm;
    bool m_bound = false;
};
