/*
 * Builds the big T106 return the benchmarks share, for a corporation taxpayer. Each slip's float
 * fields get distinct rising amounts, the taxpayer is copied into the main form, and the whole
 * return is calculated once before it is handed back.
 */
#pragma once

// The return the benchmarks work on.

#include "CFloatField.h"
#include "EntityEntry.h"
#include "FormEntry.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"

#include <memory>

namespace bench {

constexpr int kSlips = 1000;

// A corporation's T106 return with that many slips whose amounts are all filled.
inline std::unique_ptr<IndividualTaxData> bigT106Return(int slips = kSlips)
{
    EntityEntry corp(1);
    corp.update("", "Acme Inc.", EntityEntry::ENTITY_CORP, "123456789", "1 Bay St", "Toronto ON", "Canada", "M5J 2N8",
                "", "416-555-0199");
    auto doc = std::make_unique<IndividualTaxData>(&corp, 0);
    doc->startNewT106();
    // The loop adds slips - 1 slips, since the new T106 already holds one slip.
    for (int i = 1; i < slips; ++i)
        doc->addForm(FORM_T106_SLIP, 0, true, 0);
    // Each float field gets the next amount, so the values run 2.25, 3.5, 4.75 and so on.
    double amount = 1.0;
    for (const FormEntry* entry : doc->getForms()) {
        if (entry->formType != FORM_T106_SLIP)
            continue;
        for (CField* field : entry->form->getFieldList()) {
            if (field->kind() == CField::KindFloat)
                static_cast<CFloatField*>(field)->m_val = (amount += 1.25);
        }
    }
    doc->fillEntityIntoMainForm(true);
    doc->calculateAll(nullptr);
    return doc;
}

} // namespace bench
