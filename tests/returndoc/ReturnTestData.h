#pragma once

#include "EntityEntry.h"
#include "FormEntry.h"
#include "IndividualTaxData.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

// Taxpayers and helpers that the return document's tests share.
namespace returntest {

inline std::unique_ptr<EntityEntry> taxpayer(int entityType)
{
    auto entity = std::make_unique<EntityEntry>(7);
    switch (entityType) {
    case EntityEntry::ENTITY_PERSON:
        entity->update("Ann", "Lee", entityType, "046454286", "12 Main St", "Ottawa ON", "Canada", "K1A 0B1",
                       "ann@example.org", "613-555-0100");
        break;
    case EntityEntry::ENTITY_CORP:
        entity->update("", "Acme Inc.", entityType, "123456789", "1 Bay St", "Toronto ON", "Canada", "M5J 2N8",
                       "office@example.org", "416-555-0199");
        break;
    case EntityEntry::ENTITY_TRUST:
        entity->update("", "Lee Family Trust", entityType, "T12345678", "9 Elm Rd", "Ottawa ON", "Canada", "K2P 1L4",
                       "", "613-555-0142");
        break;
    case EntityEntry::ENTITY_PARTNERSHIP:
        entity->update("", "Lee Partners", entityType, "987654321", "5 King St", "Toronto ON", "Canada", "M5H 1A1", "",
                       "416-555-0123");
        break;
    default:
        break;
    }
    return entity;
}

using Starter = void (IndividualTaxData::*)();

// The starter of each main form type, by a short name of the form.
inline const QMap<QString, Starter>& mainFormStarters()
{
    static const QMap<QString, Starter> starters = {
        {"T1135", &IndividualTaxData::startNewT1135},     {"T1013", &IndividualTaxData::startNewT1013},
        {"T1134", &IndividualTaxData::startNewT1134},     {"T2200", &IndividualTaxData::startNewT2200},
        {"T106", &IndividualTaxData::startNewT106},       {"RC59", &IndividualTaxData::startNewRC59},
        {"RC59X", &IndividualTaxData::startNewRC59X},     {"T1044", &IndividualTaxData::startNewT1044},
        {"T3010", &IndividualTaxData::startNewT3010},     {"NR5", &IndividualTaxData::startNewNR5},
        {"Sch89", &IndividualTaxData::startNewSch89},     {"T2054", &IndividualTaxData::startNewT2054},
        {"UHT2900", &IndividualTaxData::startNewUHT2900},
    };
    return starters;
}

// A new return of that main form (a key of mainFormStarters) for a
// taxpayer of that type.
inline IndividualTaxData* startedReturn(const QString& form, int entityType)
{
    const auto who = taxpayer(entityType);
    auto* doc = new IndividualTaxData(who.get(), 0);
    (doc->*mainFormStarters().value(form))();
    return doc;
}

// The form types of the return's entries, in list order.
inline QList<int> entryTypes(const IndividualTaxData& doc)
{
    QList<int> types;
    for (const FormEntry* entry : doc.getForms())
        types << entry->formType;
    return types;
}

inline QList<int> instanceIds(const IndividualTaxData& doc)
{
    QList<int> ids;
    for (const FormEntry* entry : doc.getForms())
        ids << entry->instanceId;
    return ids;
}

// The form of the return's n-th entry (from 0), taken as its class.
template <class Form>
Form* formAt(const IndividualTaxData& doc, int n)
{
    return dynamic_cast<Form*>(doc.getForms().at(size_t(n))->form);
}

// A field's value as the pages see it, as text.
inline QString fieldText(const CTaxData_Form* form, const char* name)
{
    const CField* field = form ? form->findField(name) : nullptr;
    return field ? field->getVariant().toString() : QStringLiteral("<no field %1>").arg(name);
}

} // namespace returntest
