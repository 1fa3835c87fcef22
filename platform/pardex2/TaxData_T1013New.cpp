#include "TaxData_T1013New.h"

namespace {
constexpr unsigned FIELD_FLAGS = 0x10000;
const char* const NO_PHONE = "(000)-0000000";
}

TaxData_T1013New::TaxData_T1013New()
    : CTaxData_Form(117)
    , fld_FirstName(0, "", 80, FIELD_FLAGS)
    , fld_LastName(0, "", 80, FIELD_FLAGS)
    , fld_Phone(0, NO_PHONE, 20, FIELD_FLAGS)
    , fld_GovID(0, "", 20, FIELD_FLAGS)
    , fld_EFileNum(0, "", 20, FIELD_FLAGS)
    , fld_RepID(0, "", 20, FIELD_FLAGS)
    , fld_RepFirstName(0, "", 80, FIELD_FLAGS)
    , fld_RepLastName(0, "", 80, FIELD_FLAGS)
    , fld_GroupID(0, "", 20, FIELD_FLAGS)
    , fld_GroupName(0, "", 175, FIELD_FLAGS)
    , fld_BusiNumber(0, "", 20, FIELD_FLAGS)
    , fld_BusiName(0, "", 175, FIELD_FLAGS)
    , fld_MailAddr(0, "", 160, FIELD_FLAGS)
    , fld_RepPhone(0, NO_PHONE, 20, FIELD_FLAGS)
    , fld_FilingStatus(0, 0, FIELD_ATTR_NONE)
    , fld_FilingTime(0, "", 40, FIELD_FLAGS)
    , fld_Confirmation(0, "", 80, FIELD_FLAGS)
    , fld_Message(0, "", 2000, FIELD_FLAGS)
{
    registerField(fld_FirstName, "fld_FirstName");
    registerField(fld_LastName, "fld_LastName");
    registerField(fld_Phone, "fld_Phone");
    registerField(fld_GovID, "fld_GovID");
    registerField(fld_EFileNum, "fld_EFileNum");
    registerField(fld_RepID, "fld_RepID");
    registerField(fld_RepFirstName, "fld_RepFirstName");
    registerField(fld_RepLastName, "fld_RepLastName");
    registerField(fld_GroupID, "fld_GroupID");
    registerField(fld_GroupName, "fld_GroupName");
    registerField(fld_BusiNumber, "fld_BusiNumber");
    registerField(fld_BusiName, "fld_BusiName");
    registerField(fld_MailAddr, "fld_MailAddr");
    registerField(fld_RepPhone, "fld_RepPhone");
    registerField(fld_FilingStatus, "fld_FilingStatus");
    registerField(fld_FilingTime, "fld_FilingTime");
    registerField(fld_Confirmation, "fld_Confirmation");
    registerField(fld_Message, "fld_Message");
}

TaxData_T1013New::~TaxData_T1013New() = default;
