#pragma once

#include "CString.h"
#include "tessary_global.h"

// One taxpayer: a person, corporation, partnership or trust. A person has a
// first and a last name; every other kind keeps its name as the last name
// with the first name empty. Id 0 is a taxpayer not stored yet.
class TESSARY_EXPORT EntityEntry
{
public:
    enum EntityType { ENTITY_PERSON = 1, ENTITY_CORP = 2, ENTITY_PARTNERSHIP = 4, ENTITY_TRUST = 8 };

    explicit EntityEntry(int id);

    // Sets every value but the id at once.
    void update(const CString& firstName, const CString& lastName, int entityType, const CString& govID,
                const CString& addr1, const CString& cityProv, const CString& country, const CString& postcode,
                const CString& email, const CString& phone);

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }

    const CString& getFirstName() const { return m_firstName; }
    const CString& getLastName() const { return m_lastName; }
    // The name to show: a person's first and last name with one blank
    // between them (either alone when the other is blank), anyone else's
    // last name.
    CString getName() const;
    int getEntityType() const { return m_entityType; }
    // "Person", "Corporation", "Partnership", "Trust"; empty for any other type.
    CString getEntityTypeName() const;
    const CString& getGovID() const { return m_govID; }
    const CString& getAddr1() const { return m_addr1; }
    const CString& getCityProv() const { return m_cityProv; }
    const CString& getCountry() const { return m_country; }
    const CString& getPostal() const { return m_postcode; }
    const CString& getEmail() const { return m_email; }
    const CString& getPhone() const { return m_phone; }

    bool isPerson() const { return m_entityType == ENTITY_PERSON; }
    bool isCorp() const { return m_entityType == ENTITY_CORP; }
    bool isPartnership() const { return m_entityType == ENTITY_PARTNERSHIP; }
    bool isTrust() const { return m_entityType == ENTITY_TRUST; }

private:
    int m_id;
    CString m_firstName;
    CString m_lastName;
    int m_entityType = 0;
    CString m_govID;
    CString m_addr1;
    CString m_cityProv;
    CString m_country;
    CString m_postcode;
    CString m_email;
    CString m_phone;
};
