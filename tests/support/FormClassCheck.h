#pragma once

#include "CTaxData_Form.h"
#include "FormFieldCheck.h"

#include <QStringList>
#include <QtTest>

#include <algorithm>

namespace testsupport {

// A form class's type code and its field list (count, names, generic
// operations), as one Qt Test check.
template <class Form>
void checkFormClass(int formType, int fieldCount)
{
    Form form;
    QCOMPARE(form.getFormType(), formType);
    checkFormFieldList<Form>(fieldCount);
}

// The names of count fields of the form's field list from the one named
// first on; fewer when the list ends sooner, none when there is no such field.
inline QStringList fieldNamesFrom(const CTaxData_Form& form, const char* first, int count)
{
    QStringList names;
    const std::vector<CField*>& fields = form.getFieldList();
    auto it = std::find_if(fields.begin(), fields.end(), [&](const CField* f) { return f->getName() == first; });
    for (; it != fields.end() && names.size() < count; ++it)
        names << (*it)->objectName();
    return names;
}

} // namespace testsupport
