// The summary's checks: TaxData_T1134::Validate.
#include "TaxData_T1134.h"
#include "TaxData_T1134Private.h"

namespace {

const char* const kPleaseAnswer = "Please answer %s.";

void appendPleaseAnswer(std::list<CString>& messages, const char* what)
{
    messages.push_back(CString(QString::asprintf(kPleaseAnswer, what)));
}

} // namespace

int TaxData_T1134::Validate(unsigned char flag, std::list<CString>& messages)
{
    Q_UNUSED(flag);
    // messages may already hold earlier messages, so only the growth past this size is returned.
    const std::size_t before = messages.size();
    if (fld_ClaimType < 0)
        appendPleaseAnswer(messages, "the choice of reporting entity type in Section 1");
    // One filled NAICS field of the four is enough. This checks only for blanks, not for valid
    // codes.
    if (fld_naics_1.IsEmptyIfRemoveBlank() && fld_naics_2.IsEmptyIfRemoveBlank() &&
        fld_naics_3.IsEmptyIfRemoveBlank() && fld_naics_4.IsEmptyIfRemoveBlank())
        appendPleaseAnswer(messages, "with at least one NAICS code");
    // A message is added once if either date is invalid.
    if (!fld_fromdate.IsValid() || !fld_todate.IsValid())
        appendPleaseAnswer(messages, "the from and to date of the reporting period");
    if (fld_bShortYear < 0)
        appendPleaseAnswer(messages, "whether it has 2 or more short taxation years in Section 1");
    // A row with a blank account number is skipped. Every other row must have all of its
    // kPartBQuestions answered. Each incomplete row adds its own identical message, so two such
    // rows give two messages.
    for (int row = 0; row < PART_B_ROWS; ++row) {
        if ((this->*kAccountNumbers[row]).IsEmptyIfRemoveBlank())
            continue;
        bool unanswered = false;
        for (const auto& question : kPartBQuestions)
            unanswered = unanswered || (this->*question[row]) < 0;
        if (unanswered)
            appendPleaseAnswer(messages, "all the questions in the non-empty row of part B");
    }
    if (fld_isSubmitGroupChart < 0)
        appendPleaseAnswer(messages, "whether submitting org. chart in part C");
    return int(messages.size() - before);
}
