/*
 * Builds the T1134 summary. Its fields are constructed and then registered from one list,
 * T1134_FIELDS, expanded twice. The class supplies the four pages and turns the chosen claim type
 * into a taxpayer entity, a filing number and a filing name. Each accessor switches on
 * fld_ClaimType: corporation, trust and partnership have their own fields, and any other value
 * falls back to the individual's.
 */
#include "TaxData_T1134.h"

#include "EntityEntry.h"
#include "TaxForm_T1134_tab1.h"
#include "TaxForm_T1134_tab2.h"
#include "TaxForm_T1134_tab3.h"
#include "TaxForm_T1134_tab4.h"

#include <QStringList>

// Constructor arguments per field kind. Only the S kind uses its length; every other kind takes
// fixed arguments.
#define T1134_FIELD_ARGS_S(length) (0, "", length, FIELD_FLAGS)
#define T1134_FIELD_ARGS_Q(length) (-1, FIELD_ATTR_NONE)
#define T1134_FIELD_ARGS_X(length) (0, 0, FIELD_ATTR_NONE)
#define T1134_FIELD_ARGS_B(length) (0, 0)
#define T1134_FIELD_ARGS_P(length) (0.0, 0, false, FIELD_FLAGS)
#define T1134_FIELD_ARGS_A(length) (0.0, 0)
#define T1134_FIELD_ARGS_C(length) (false, 0.0, 0, true, FIELD_ATTR_NONE, 0, FIELD_FLAGS)
#define T1134_FIELD_ARGS_D3(length) (0, FIELD_ATTR_PERIOD)
#define T1134_FIELD_ARGS_D0(length) (0, FIELD_ATTR_NONE)
// The leading comma lets the expanded list follow the CTaxData_Form base initializer.
#define T1134_CONSTRUCT_FIELD(kind, name, length) , name T1134_FIELD_ARGS_##kind(length)
#define T1134_REGISTER_FIELD(kind, name, length) REGISTER_FIELD(name);

// Fields are initialized in list order, and the body then registers each one in that same order.
TaxData_T1134::TaxData_T1134()
    : CTaxData_Form(FORM_TYPE) T1134_FIELDS(T1134_CONSTRUCT_FIELD){T1134_FIELDS(T1134_REGISTER_FIELD)}

    TaxData_T1134::~TaxData_T1134() = default;

int TaxData_T1134::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    // Pages are numbered 1 to 4 in the order they are appended.
    pages.push_back(new TaxForm_T1134_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1134_tab2(2, this, parent));
    pages.push_back(new TaxForm_T1134_tab3(3, this, parent));
    pages.push_back(new TaxForm_T1134_tab4(4, this, parent));
    return 1;
}

EntityEntry* TaxData_T1134::deduceEntity()
{
    // The empty text passed for every entity detail that is not set here.
    const CString none;
    switch (fld_ClaimType) {
    case CLAIM_INDIVIDUAL: {
        auto* entity = new EntityEntry(0);
        entity->update(fld_firstname, fld_lastname, EntityEntry::ENTITY_PERSON, fld_SIN.GetTrimedString(), none, none,
                       none, none, none, none);
        return entity;
    }
    case CLAIM_CORPORATION: {
        // The entity's number is the business number's root alone.
        auto* entity = new EntityEntry(0);
        // Only fld_BN1 is passed; neither "RC" nor fld_BN2 is added.
        entity->update(none, fld_CorpName, EntityEntry::ENTITY_CORP, fld_BN1.GetTrimedString(), none, none, none, none,
                       none, none);
        return entity;
    }
    // Covers trusts, partnerships and any unexpected claim type.
    default:
        return nullptr;
    }
}

bool TaxData_T1134::isClaimType(int entityType) const
{
    switch (entityType) {
    case EntityEntry::ENTITY_PERSON:
        return isIndividual();
    case EntityEntry::ENTITY_CORP:
        return isCorp();
    case EntityEntry::ENTITY_TRUST:
        return isTrust();
    case EntityEntry::ENTITY_PARTNERSHIP:
        return isPartnership();
    // ANY_CLAIM_TYPE (100) matches regardless of the claim type.
    case ANY_CLAIM_TYPE:
        return true;
    default:
        return false;
    }
}

int TaxData_T1134::getTaxYear() const
{
    return fld_todate.IsValid() ? fld_todate.m_val.year() : 0;
}

void TaxData_T1134::getFilingNumber(CString& out) const
{
    switch (fld_ClaimType) {
    case CLAIM_CORPORATION:
        // For example, fld_BN1 "123456789" and fld_BN2 "0001" give "123456789RC0001".
        getBusiNumber(out);
        break;
    case CLAIM_TRUST:
        out = fld_trust_number;
        break;
    case CLAIM_PARTNERSHIP:
        getPtnrNumber(out);
        break;
    default:
        // Individuals and any unrecognized claim type both get the SIN.
        out = fld_SIN;
        break;
    }
}

void TaxData_T1134::getBusiNumber(CString& out) const
{
    out = fld_BN1.m_val + QLatin1String("RC") + fld_BN2.m_val;
}

void TaxData_T1134::getPtnrNumber(CString& out) const
{
    out = fld_PN1.m_val + QLatin1String("RZ") + fld_PN2.m_val;
}

void TaxData_T1134::getFilingName(CString& out) const
{
    switch (fld_ClaimType) {
    case CLAIM_CORPORATION:
        out = fld_CorpName;
        break;
    case CLAIM_TRUST:
        out = fld_trust_name;
        break;
    case CLAIM_PARTNERSHIP:
        out = fld_PtnrName;
        break;
    default: {
        QStringList parts;
        // Blank parts are dropped before joining, so first name "Ann", a blank initial and last
        // name "Lee" give "Ann Lee" with a single space.
        for (const CStringField* part : {&fld_firstname, &fld_initial, &fld_lastname}) {
            if (!part->IsEmptyIfRemoveBlank())
                parts << part->GetTrimedString();
        }
        out = parts.join(QLatin1Char(' '));
        break;
    }
    }
}
