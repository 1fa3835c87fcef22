// New returns: IndividualTaxData::startNew and the starters of each main
// form type.
#include "IndividualTaxData.h"

#include "EntityEntry.h"
#include "FormEntry.h"
#include "FormFactory.h"
#include "GlobalTables.h"

#include "TaxData_RC59_e.h"
#include "t1134/TaxData_T1134.h"

FormEntry* IndividualTaxData::startNew(int type)
{
    // The version is reset so the return is stored in the current frame even when it was read from
    // an older file.
    m_fileVersion = FILE_VERSION;
    m_mainFormType = type;
    // An entry of the type already present is reused. With two or more, or a type the factory
    // cannot make, the return is emptied and null is returned; the main form type stays set.
    FormEntry* entry = findOrCreate(type, true);
    if (entry && entry->form)
        return entry;
    clear();
    return nullptr;
}

void IndividualTaxData::startNewT1135()
{
    // Only a trust taxpayer gets a T183; without a taxpayer none is added.
    if (startNew(FORM_T1135) && m_entity && m_entity->isTrust())
        findOrCreate(FORM_T183_TRUST, true);
}

void IndividualTaxData::startNewT1013()
{
    startNew(FORM_T1013);
}

void IndividualTaxData::startNewT1134()
{
    FormEntry* entry = startNew(FORM_T1134);
    if (!entry)
        return;
    // The T1134 takes the taxpayer's entity type before its first supplement is added; without a
    // taxpayer it is left as made.
    if (TaxData_T1134* t1134 = formAs<TaxData_T1134>(entry->form); t1134 && m_entity)
        t1134->setWsEntType(m_entity->getEntityType());
    findOrCreate(FORM_T1134_SUPP, true);
}

void IndividualTaxData::startNewT2200()
{
    startNew(FORM_T2200);
}

void IndividualTaxData::startNewT106()
{
    if (startNew(FORM_T106_SUMMARY))
        findOrCreate(FORM_T106_SLIP, true);
}

void IndividualTaxData::startNewRC59()
{
    FormEntry* entry = startNew(FORM_RC59);
    if (!entry || !m_entity)
        return;
    // The phone goes in only when the form is a TaxData_RC59_e.
    if (TaxData_RC59_e* rc59 = formAs<TaxData_RC59_e>(entry->form))
        rc59->setPhone(m_entity->getPhone());
}

void IndividualTaxData::startNewRC59X()
{
    startNew(FORM_RC59X);
}

void IndividualTaxData::startNewT1044()
{
    startNew(FORM_T1044);
}

void IndividualTaxData::startNewT3010()
{
    startNew(FORM_T3010);
}

void IndividualTaxData::startNewNR5()
{
    startNew(FORM_NR5);
}

void IndividualTaxData::startNewSch89()
{
    startNew(FORM_SCH89);
}

void IndividualTaxData::startNewT2054()
{
    startNew(FORM_T2054);
}

void IndividualTaxData::startNewUHT2900()
{
    startNew(FORM_UHT2900);
}
