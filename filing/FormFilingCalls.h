#pragma once

#include "CString.h"
#include "FilingVarmap.h"

#include <type_traits>
#include <utility>

// Calls of form operations that some form families are still being given
// (the SERS content of the Schedule 89 and the T2054, the T2054's payment
// test). Each calls the operation where the form class has it and otherwise
// does what a form without it does: no content, no payment due. Once every
// family has its operation, callers call it directly and this header goes.
namespace formcalls {

template <class Form, class = void>
struct HasSersContent : std::false_type
{
};
template <class Form>
struct HasSersContent<Form, std::void_t<decltype(std::declval<Form&>().getSERSXMLContent(
                                std::declval<CString&>(), std::declval<FilingVarmap&>()))>> : std::true_type
{
};

template <class Form, class = void>
struct HasPaymentDue : std::false_type
{
};
template <class Form>
struct HasPaymentDue<Form, std::void_t<decltype(std::declval<Form&>().hasPaymentDue(std::declval<double&>()))>>
    : std::true_type
{
};

// Appends the form's SERS FieldCode elements; nothing for a form without them.
template <class Form>
void sersContent(Form& form, CString& xml, FilingVarmap& vars)
{
    if constexpr (HasSersContent<Form>::value)
        form.getSERSXMLContent(xml, vars);
}

// Whether the form has a payment due (amount set then).
template <class Form>
bool paymentDue(Form& form, double& amount)
{
    if constexpr (HasPaymentDue<Form>::value)
        return form.hasPaymentDue(amount);
    else
        return false;
}

} // namespace formcalls
