/*
 * Binds text editors to record fields through two maps: one by object name, and one from editor to
 * field. GetDataFromDoc, PutDataToDoc and onStringEditFinished walk the editor-to-field map to
 * copy text one way or the other. bindAndFill binds only on its first call but refills the editors
 * on every call.
 */
#include "PpgWizardPage.h"

#include "CStringField.h"
#include "ChildConnections.h"
#include "CWSBaseData.h"
#include "StringLineEdit.h"

namespace {

// QLineEdit's own limit: an editor the layout gave no limit.
constexpr int EDITOR_DEFAULT_MAX_LENGTH = 32767;

} // namespace

PpgWizardPage::PpgWizardPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent)
    : QWizardPage(parent)
    , m_pRecord(record)
    , m_pForm(form)
{
}

PpgWizardPage::~PpgWizardPage()
{
    // The editors outlive the maps: an editing ended as the page goes (its
    // wizard deleted while shown) is dropped.
    disconnectChildren(this);
}

void PpgWizardPage::bindAndFill()
{
    if (!m_bound) {
        m_bound = true;
        if (m_pRecord)
            AssociateFormData();
    }
    GetDataFromDoc();
}

void PpgWizardPage::AssociateFormData() { }

void PpgWizardPage::bindString(StringLineEdit* edit, CStringField& field)
{
    m_stringWidgets[edit->objectName()] = edit;
    m_stringFields[edit] = &field;
    // 32767 means the editor still has QLineEdit's default, so a limit set in the layout wins. A
    // field maximum of zero or less leaves the editor unlimited.
    if (edit->maxLength() == EDITOR_DEFAULT_MAX_LENGTH && field.GetMaxLength() > 0)
        edit->setMaxLength(field.GetMaxLength());
    // UniqueConnection keeps a second binding of the same editor from adding a second connection
    // and storing its text twice.
    connect(edit, &QLineEdit::editingFinished, this, &PpgWizardPage::onStringEditFinished, Qt::UniqueConnection);
}

void PpgWizardPage::bindRecordEditors()
{
    for (CField* field : m_pRecord->getFieldList()) {
        if (field->kind() != CField::KindString)
            continue;
        if (auto* edit = findChild<StringLineEdit*>(field->objectName()))
            bindString(edit, *static_cast<CStringField*>(field));
    }
}

void PpgWizardPage::GetDataFromDoc()
{
    for (const auto& entry : m_stringFields)
        entry.first->setText(entry.second->m_val);
}

void PpgWizardPage::PutDataToDoc()
{
    for (const auto& entry : m_stringFields)
        *entry.second = entry.first->text();
}

void PpgWizardPage::onStringEditFinished()
{
    // A sender that is not a StringLineEdit gives null, which, like an editor never bound, finds
    // no entry and is ignored.
    auto* edit = qobject_cast<StringLineEdit*>(sender());
    const auto it = m_stringFields.find(edit);
    if (it != m_stringFields.end())
        *it->second = edit->text();
}
