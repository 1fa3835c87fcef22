/*
 * Holds one taxpayer's fields, all set at once by update, and derives the name and the type label
 * shown for it.
 */
#include "EntityEntry.h"

EntityEntry::EntityEntry(int id)
    : m_id(id)
{
}

void EntityEntry::update(const CString& firstName, const CString& lastName, int entityType, const CString& govID,
                         const CString& addr1, const CString& cityProv, const CString& country, const CString& postcode,
                         const CString& email, const CString& phone)
{
    m_firstName = firstName;
    m_lastName = lastName;
    m_entityType = entityType;
    m_govID = govID;
    m_addr1 = addr1;
    m_cityProv = cityProv;
    m_country = country;
    m_postcode = postcode;
    m_email = email;
    m_phone = phone;
}

CString EntityEntry::getName() const
{
    // Any kind but a person shows its last name as stored, untrimmed.
    if (!isPerson())
        return m_lastName;
    // Each part is trimmed first, so a blank-only first name gives just the last name with no
    // leading space.
    const QString first = m_firstName.trimmed();
    const QString last = m_lastName.trimmed();
    if (first.isEmpty())
        return CString(last);
    if (last.isEmpty())
        return CString(first);
    return CString(first + QLatin1Char(' ') + last);
}

CString EntityEntry::getEntityTypeName() const
{
    // Compared with each enum value in turn, so a combined flag value such as 3 matches none.
    switch (m_entityType) {
    case ENTITY_PERSON:
        return CString("Person");
    case ENTITY_CORP:
        return CString("Corporation");
    case ENTITY_PARTNERSHIP:
        return CString("Partnership");
    case ENTITY_TRUST:
        return CString("Trust");
    }
    return CString();
}
