#pragma once

#include "CTaxData_Form.h"
#include "FormFieldCheck.h"

#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <list>
#include <vector>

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

// A form that holds data only: with its fields as seed fills them (a new
// form for seed 0), Validate appends nothing and returns 0, Calculate and
// Calculate01 return 0, WriteNetfile writes nothing, and no field changes.
template <class Form>
void checkHoldsDataOnly(int seed)
{
    Form form;
    if (seed)
        fillFormFields(form, seed);
    std::vector<QVariant> before;
    for (const CField* field : form.getFieldList())
        before.push_back(field->getVariant());
    std::list<CString> messages{CString("earlier")};
    QCOMPARE(form.Validate(0, messages), 0);
    QCOMPARE(messages.size(), size_t(1));
    QCOMPARE(form.Calculate01(), 0);
    QCOMPARE(form.Calculate(), 0);
    NetfileGenObjParamStru param;
    form.WriteNetfile(0, param);
    QCOMPARE(param.nFormCount, 0);
    for (size_t i = 0; i < before.size(); ++i)
        QVERIFY2(form.getFieldList()[i]->getVariant() == before[i], form.getFieldList()[i]->getName().c_str());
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
