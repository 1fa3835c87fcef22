#pragma once

class CStringField;
class QWizardPage;

// The checks a new-taxpayer page makes before Finish: a name, and a
// government number of the taxpayer's form. A refused value is named in a
// message over the wizard and its editor takes the focus.
namespace taxpayercheck {

enum class NumberForm {
    NineDigits, // social insurance, business and partnership numbers
    TrustAccount, // one letter and eight digits, as T12345678
};

// editor: the object name of the field's editor; label: the field as its
// page names it.
bool acceptName(QWizardPage* page, const CStringField& name, const char* editor, const char* label);
bool acceptNumber(QWizardPage* page, const CStringField& number, const char* editor, const char* label,
                  NumberForm form);

} // namespace taxpayercheck
