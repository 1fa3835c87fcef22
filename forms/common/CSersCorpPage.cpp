/*
 * Binds a SERS corporation page's widgets to form fields by matching object names, calling the
 * BaseTaxPage bind call that suits each field's kind. Only the page's direct children are
 * searched, so a widget parented by another widget on the page is not found and stays unbound.
 */
#include "CSersCorpPage.h"

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"

#include <QButtonGroup>

CSersCorpPage::CSersCorpPage(int pageNo, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNo, form, parent)
{
}

CSersCorpPage::CSersCorpPage(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent)
{
}

CSersCorpPage::~CSersCorpPage() = default;

void CSersCorpPage::bindFieldsByName(CTaxData_Form& form)
{
    for (CField* field : form.getFieldList()) {
        const QString name = field->objectName();
        switch (field->kind()) {
        case CField::KindString:
            // The static_cast relies on the reported kind, so a field's kind must match its class.
            if (auto* edit = findChild<StringLineEdit*>(name, Qt::FindDirectChildrenOnly))
                bindString(edit, *static_cast<CStringField*>(field));
            break;
        case CField::KindFloat:
            if (auto* edit = findChild<DoubleLineEdit*>(name, Qt::FindDirectChildrenOnly)) {
                // A disabled amount editor is a computed line the user cannot type into, so it is
                // bound for display only.
                if (edit->isEnabled())
                    bindFloat(edit, *static_cast<CFloatField*>(field));
                else
                    bindFloatDisplay(edit, *static_cast<CFloatField*>(field));
            }
            // The "_1" copy is bound only when it is disabled; an enabled editor of that name is
            // left unbound.
            if (auto* again = findChild<DoubleLineEdit*>(name + QLatin1String("_1"), Qt::FindDirectChildrenOnly);
                again && !again->isEnabled())
                bindFloatDisplay(again, *static_cast<CFloatField*>(field));
            break;
        case CField::KindDate:
            if (auto* edit = findChild<StyledDateEdit*>(name, Qt::FindDirectChildrenOnly))
                bindDate(edit, *static_cast<CDateField*>(field));
            break;
        case CField::KindInt:
            // A button group wins over a list of the same name, and a list is always loaded with
            // provinces.
            if (auto* group = findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly))
                bindRadio(group, *static_cast<CIntField*>(field));
            else if (auto* combo = findChild<CT1ComboBox*>(name, Qt::FindDirectChildrenOnly))
                bindCombo(combo, *static_cast<CIntField*>(field), &CT1ComboBox::LoadProvs);
            break;
        default:
            break;
        }
    }
}
