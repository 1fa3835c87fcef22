#pragma once

#include "CTaxData_Form.h"

// A new, empty form of the given type, owned by the caller and deleted
// through CTaxData_Form's virtual destructor; null for a type the program
// does not know. Ten types come from the forms library, six from the outside
// forms library.
CTaxData_Form* createForm(ENUMTYPE_FORM type);

// The form taken as the class the factory makes for its type; null for none.
template <class Form>
Form* formAs(CTaxData_Form* form)
{
    return dynamic_cast<Form*>(form);
}
