#pragma once

#include "CString.h"
#include "FormFieldCheck.h"

#include <QStringList>
#include <QtTest>

#include <list>
#include <string>
#include <vector>

// What the form tests of the two SERS corporation forms (the T2 Schedule 89
// and the T2054) share: their field tables written out name by name, from
// the identification both begin with, and how their Validate is checked.
namespace testsupport {

// A pattern for a field the service reads by its line (none for id 0).
inline std::string withId(const std::string& pattern, int id)
{
    return id ? pattern + " id " + std::to_string(id) : pattern;
}

// An expected field table built one field at a time; the names and patterns
// live as long as the test program.
class ExpectedFieldList
{
public:
    void add(const std::string& name, const std::string& pattern)
    {
        static std::list<std::string> texts;
        texts.push_back(name);
        const char* n = texts.back().c_str();
        texts.push_back(pattern);
        m_fields.push_back({n, texts.back().c_str()});
    }

    // The corporation's name, business number, address and contact, which
    // open the form.
    void addIdentification()
    {
        for (const char* name : {"fld_corp_name", "fld_BN1", "fld_BN2", "fld_address", "fld_city"})
            add(name, "text 80");
        add("fld_iprovince", "integer");
        add("fld_postcode", "text 8");
        add("fld_contact_person", "text 80");
        add("fld_firm_name", "text 80");
        add("fld_phone", "text 20 \"(000)-0000000\"");
        add("fld_phone_ext", "text 6");
    }

    const std::vector<ExpectedField>& fields() const { return m_fields; }

private:
    std::vector<ExpectedField> m_fields;
};

// A form filled from "fld_A=1;fld_B=2": Validate appends the expected
// messages after those the list held and returns their count.
template <class Form>
void checkValidate(const QString& values, const QStringList& expected)
{
    Form form;
    QVERIFY(setFieldValues(form, values));
    std::list<CString> messages{CString("earlier")};
    QCOMPARE(form.Validate(0, messages), expected.size());
    QStringList got;
    for (const CString& m : messages)
        got << m;
    QCOMPARE(got, QStringList{"earlier"} + expected);
}

} // namespace testsupport
