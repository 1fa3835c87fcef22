#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

class CField;
class CTaxData_Form;

namespace testsupport {

// The file version the program writes, and one before the text layout changed.
constexpr unsigned int CURRENT_FILE_VERSION = 66098;
constexpr unsigned int OLD_FILE_VERSION = 65900;

// A value for the field that depends on its position and the seed: two seeds
// give different values (a check box: odd seeds set, even seeds clear).
void setSampleValue(CField& field, int index, int seed);
// Every field of the form gets its sample value.
void fillFormFields(CTaxData_Form& form, int seed = 1);
// Changes the field's value to another one, whatever it holds.
void changeFieldValue(CField& field);

// The form body as Serialize stores it, and loading one into a form (the
// Serialize result).
QByteArray storeForm(CTaxData_Form& form, unsigned int version = CURRENT_FILE_VERSION);
int loadForm(CTaxData_Form& form, const QByteArray& body, unsigned int version = CURRENT_FILE_VERSION);

using FormFiller = std::function<void(CTaxData_Form&)>;

// What is wrong with a form class's field list and with the generic
// operations over it; empty when nothing is. a and b are two new objects of
// the class. expectedCount is the number of fields the class must register
// (negative: not checked), objectSize the class's size (0: not checked),
// fill gives a its values (fillFormFields when empty).
//
// Checked: the count; every field registered once, as a member of the form,
// with a name "fld_..." of its own; two new forms compare equal; operator=
// makes them equal again and operator!= sees a change of any single field;
// a store/load round trip gives an equal form under the current and an older
// file version and reads the whole body; a body cut short is refused and
// leaves the form unchanged.
QStringList formFieldListProblems(CTaxData_Form& a, CTaxData_Form& b, int expectedCount, std::size_t objectSize,
                                  const FormFiller& fill = FormFiller());

// The same as a Qt Test check. It fails the running test function; a caller
// that goes on afterwards tests QTest::currentTestFailed().
void checkFormFieldList(CTaxData_Form& a, CTaxData_Form& b, int expectedCount, std::size_t objectSize = 0,
                        const FormFiller& fill = FormFiller());

// How a field of a new form was constructed, in the words of the form
// classes' field tables: "text 80" (with the initial text in quotes when it is
// not empty), "question" (initial -1), "integer" (initial 0), "amount",
// "computed" (the pattern of amounts the form or the program fills in),
// "check", "date 3" (the attribute), "percent", "datetime"; " id N" follows
// a line code. Any other argument pattern is spelled out whole, the field
// flags as "FIELD_FLAGS" when they are that constant.
QString fieldPattern(const CField& field);

// One expected field: its name and fieldPattern.
struct ExpectedField
{
    const char* name;
    const char* pattern;
};

// The form's field list compared with the expected one, in order: the first
// difference fails the running test.
void checkFieldTable(const CTaxData_Form& form, const std::vector<ExpectedField>& expected);

// Sets fields by name from "fld_A=1;fld_B=some text" (values as page values,
// taken by the field's setVariant; blanks are kept). Fails the running test,
// and returns false, on a name the form does not have or a value the field
// refuses.
bool setFieldValues(CTaxData_Form& form, const QString& assignments);

// The usual call from a form class's test: checkFormFieldList<TaxData_T106Slip>(156).
template <class Form>
void checkFormFieldList(int expectedCount, const FormFiller& fill = FormFiller())
{
    Form a;
    Form b;
    checkFormFieldList(a, b, expectedCount, sizeof(Form), fill);
}

} // namespace testsupport
