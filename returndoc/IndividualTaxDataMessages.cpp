// The validation of a return: IndividualTaxData::collectMessages.
#include "IndividualTaxData.h"

#include "FormEntry.h"
#include "ValidationRecord.h"

namespace {

// Keeps the record when it holds messages; returns how many.
int keepIfAny(ValidationRecord* record, std::list<ValidationRecord*>& records)
{
    const int count = int(record->messages.size());
    if (count > 0)
        records.push_back(record);
    else
        delete record;
    return count;
}

} // namespace

// A record with messages passes to the list, which then owns it; an empty one is deleted here.
int IndividualTaxData::subFormTypeOf(int mainFormType)
{
    if (mainFormType == FORM_T106_SUMMARY)
        return FORM_T106_SLIP;
    if (mainFormType == FORM_T1134)
        return FORM_T1134_SUPP;
    return 0;
}

int IndividualTaxData::collectMessages(unsigned char flag, int formType, std::list<ValidationRecord*>& records)
{
    // The record exists before the look-up, so a package without the form still yields one record
    // and a count of 1.
    auto* record = new ValidationRecord;
    record->kind = ValidationRecord::KIND_TAX_FORM;
    record->formType = formType;
    if (CTaxData_Form* form = findForm(formType, 0))
        form->Validate(flag, record->messages);
    else
        record->messages.push_back(CString("No form is in the filing package."));
    // The messages listed count, not what Validate says it added.
    int total = keepIfAny(record, records);

    const int subType = subFormTypeOf(formType);
    if (subType == 0)
        return total;
    // Each slip or supplement gets its own record, even when the main form is missing; entries
    // without a form are skipped. A summary with 2 messages and 3 slips, one with 1 message, gives
    // 2 records and returns 3.
    for (const FormEntry* entry : m_forms) {
        if (entry->formType != subType || !entry->form)
            continue;
        auto* subRecord = new ValidationRecord;
        subRecord->kind = ValidationRecord::KIND_TAX_FORM;
        subRecord->formType = subType;
        entry->form->Validate(flag, subRecord->messages);
        total += keepIfAny(subRecord, records);
    }
    return total;
}
