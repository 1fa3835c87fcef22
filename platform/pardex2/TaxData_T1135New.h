#pragma once

#include "pardex2_global.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FilingVarmap.h"

#include <QDate>

// The T1135 foreign income verification statement (form type 101): the filer
// of one of four kinds, the reporting period and the outcome of its online
// filing. The program reaches its members through the accessors below.
class PARDEX2_EXPORT TaxData_T1135New : public CTaxData_Form
{
public:
    enum FilerKind { FILER_INDIVIDUAL = 0, FILER_CORPORATION = 1, FILER_TRUST = 2, FILER_PARTNERSHIP = 3 };
    // Filing states: not filed yet, filed, and an amended return filed.
    enum FilingState { STATE_NOT_FILED = 0, STATE_FILED = 1, STATE_AMENDED_FILED = 3 };

    TaxData_T1135New();
    ~TaxData_T1135New() override;

    // The year of the period's end date; 0 without one.
    int getTaxYear() const;
    // The filer's name and number by the filer kind: the corporation's,
    // trust's or partnership's, as stored; an individual (or no kind chosen)
    // gives the first and last name, blanks trimmed, one space between, and
    // the social insurance number as stored.
    void getFilingName(CString& out) const;
    void getFilingNumber(CString& out) const;

    // Appends the statement's filer information: one element
    // "t1135:FilerInformation" declaring its namespace, with the amended
    // indicator, the reporting period and the filer of its kind (an
    // individual when no kind is chosen). vars is neither read nor written.
    // Returns 0.
    int getT1135XMLContent(CString& xml, FilingVarmap& vars) const;

    int getFilerKind() const { return fld_FilerKind; }
    void setFilerKind(int kind) { fld_FilerKind = kind; }
    CString getSIN() const { return fld_SIN; }
    void setSIN(const CString& text) { fld_SIN = text; }
    CString getFirstName() const { return fld_FirstName; }
    void setFirstName(const CString& text) { fld_FirstName = text; }
    CString getLastName() const { return fld_LastName; }
    void setLastName(const CString& text) { fld_LastName = text; }
    CString getBusinessNumber() const { return fld_BusinessNumber; }
    void setBusinessNumber(const CString& text) { fld_BusinessNumber = text; }
    CString getCorpName() const { return fld_CorpName; }
    void setCorpName(const CString& text) { fld_CorpName = text; }
    CString getAddress() const { return fld_Address; }
    void setAddress(const CString& text) { fld_Address = text; }
    CString getPostalCode() const { return fld_PostalCode; }
    void setPostalCode(const CString& text) { fld_PostalCode = text; }
    CString getTrustNumber() const { return fld_TrustNumber; }
    void setTrustNumber(const CString& text) { fld_TrustNumber = text; }
    CString getTrustName() const { return fld_TrustName; }
    void setTrustName(const CString& text) { fld_TrustName = text; }
    CString getPtnrNumber() const { return fld_PtnrNumber; }
    void setPtnrNumber(const CString& text) { fld_PtnrNumber = text; }
    CString getPtnrName() const { return fld_PtnrName; }
    void setPtnrName(const CString& text) { fld_PtnrName = text; }
    QDate getFromDate() const { return fld_FromDate; }
    void setFromDate(const QDate& date) { fld_FromDate = date; }
    QDate getToDate() const { return fld_ToDate; }
    void setToDate(const QDate& date) { fld_ToDate = date; }
    bool isAmended() const { return fld_Amended; }
    void setAmended(bool amended) { fld_Amended = amended; }
    int getFilingState() const { return fld_FilingState; }
    void setFilingState(int state) { fld_FilingState = state; }
    CString getFilingResult() const { return fld_FilingResult; }
    void setFilingResult(const CString& text) { fld_FilingResult = text; }
    CString getFilingTime() const { return fld_FilingTime; }
    void setFilingTime(const CString& text) { fld_FilingTime = text; }

    CIntField fld_FilerKind;
    CStringField fld_SIN;
    CStringField fld_FirstName;
    CStringField fld_LastName;
    CStringField fld_BusinessNumber;
    CStringField fld_CorpName;
    CStringField fld_Address;
    CStringField fld_PostalCode;
    CStringField fld_TrustNumber;
    CStringField fld_TrustName;
    CStringField fld_PtnrNumber;
    CStringField fld_PtnrName;
    CDateField fld_FromDate;
    CDateField fld_ToDate;
    CBoolField fld_Amended;
    CIntField fld_FilingState;
    CStringField fld_FilingResult;
    CStringField fld_FilingTime;

private:
    // The one of the three given fields that belongs to the filer kind; null
    // for an individual or no kind chosen.
    const CStringField* filerField(const CStringField& corporation, const CStringField& trust,
                                   const CStringField& partnership) const;
};
