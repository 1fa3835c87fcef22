/*
 * Gives Qt Test checks for form classes built on CTaxData_Form. Sample values and changes are
 * produced per field kind, and forms are stored and loaded through Serialize on an in-memory
 * buffer. formFieldListProblems runs its checks in order: membership of the field list, copy and
 * compare, then a round trip under two file versions. Each check appends messages rather than
 * stopping, so one failure reports every problem found. fieldPattern renders how a field was
 * constructed as short text, which checkFieldTable compares with an expected table.
 */
#include "FormFieldCheck.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QDateTime>
#include <QSet>
#include <QVector>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <climits>

namespace testsupport {

namespace {

// The marker string passed to Serialize on both store and load, so stored and loaded bodies always
// use the same one.
const char* const MARKER = "2020quorbellindale";

QString fieldLabel(const CField* field, size_t index)
{
    // A null field is labelled "null" so a broken list can still be reported by position.
    return QStringLiteral("field %1 (%2)").arg(index).arg(field ? field->objectName() : QStringLiteral("null"));
}

} // namespace

void setSampleValue(CField& field, int index, int seed)
{
    // Dates step 400 days per seed and one day per position; for example, seed 1 at index 2 gives
    // 2000-01-01 plus 402 days.
    const QDate date = QDate(2000, 1, 1).addDays(seed * 400 + index);
    switch (field.kind()) {
    case CField::KindString:
        // The text holds the field's name, the seed and a character outside ASCII, so a stored and
        // reloaded text value carries such a character.
        field.setVariant(QStringLiteral("%1 é %2").arg(field.objectName()).arg(seed));
        break;
    case CField::KindInt:
        // Seed 1 at index 2 gives 1003; the +1 keeps seed 0 at index 0 from giving 0.
        field.setVariant(seed * 1000 + index + 1);
        break;
    case CField::KindFloat:
    case CField::KindPercent:
        // Seed 1 at index 2 gives 1002.25; the fraction makes the value not a whole number.
        field.setVariant(seed * 1000.25 + index);
        break;
    case CField::KindBool:
        field.setVariant(seed % 2 == 1);
        break;
    case CField::KindDate:
        field.setVariant(date);
        break;
    case CField::KindDateTime:
        // Hour, minute and second all stay in range: the seed is taken modulo 24 and the index
        // modulo 60.
        field.setVariant(QDateTime(date, QTime(seed % 24, index % 60, 7)));
        break;
    }
}

void fillFormFields(CTaxData_Form& form, int seed)
{
    int index = 0;
    for (CField* field : form.getFieldList())
        setSampleValue(*field, index++, seed);
}

void changeFieldValue(CField& field)
{
    const QVariant v = field.getVariant();
    switch (field.kind()) {
    case CField::KindString:
        field.setVariant(v.toString() + QLatin1Char('x'));
        break;
    case CField::KindInt:
        // INT_MAX would overflow when incremented, so it changes to 0 instead.
        field.setVariant(v.toInt() == INT_MAX ? 0 : v.toInt() + 1);
        break;
    case CField::KindFloat:
    case CField::KindPercent:
        // NaN and infinity stay as they are when 1.0 is added, so they, and values from 1e300 up,
        // change to 0.0 instead.
        field.setVariant(std::isfinite(v.toDouble()) && v.toDouble() < 1e300 ? v.toDouble() + 1.0 : 0.0);
        break;
    case CField::KindBool:
        field.setVariant(!v.toBool());
        break;
    case CField::KindDate: {
        const QDate d = v.toDate();
        // The value alternates between two fixed dates, so the result always differs from the
        // current date, including when that date is invalid.
        field.setVariant(d == QDate(2001, 2, 3) ? QDate(2001, 2, 4) : QDate(2001, 2, 3));
        break;
    }
    case CField::KindDateTime: {
        const QDateTime d = v.toDateTime();
        const QDateTime other(QDate(2001, 2, 3), QTime(4, 5, 6));
        // Date and time are compared separately, and the result is the other of the two fixed
        // values.
        field.setVariant(d.date() == other.date() && d.time() == other.time() ? other.addDays(1) : other);
        break;
    }
    }
}

QByteArray storeForm(CTaxData_Form& form, unsigned int version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    form.Serialize(version, CString(MARKER), ar);
    return bytes;
}

int loadForm(CTaxData_Form& form, const QByteArray& body, unsigned int version)
{
    // QBuffer needs a non-const QByteArray, so the body is copied first.
    QByteArray bytes = body;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    return form.Serialize(version, CString(MARKER), ar);
}

namespace {

void checkMembership(CTaxData_Form& a, int expectedCount, std::size_t objectSize, QStringList& problems)
{
    const std::vector<CField*>& fields = a.getFieldList();
    if (expectedCount >= 0 && int(fields.size()) != expectedCount)
        problems << QStringLiteral("%1 fields registered, %2 expected").arg(fields.size()).arg(expectedCount);

    // dynamic_cast to void* gives the start of the most-derived object, so begin through
    // begin+objectSize covers the whole form, including base classes.
    const char* begin = static_cast<const char*>(dynamic_cast<void*>(&a));
    QSet<const CField*> seen;
    QSet<QString> names;
    for (size_t i = 0; i < fields.size(); ++i) {
        const CField* field = fields[i];
        const QString label = fieldLabel(field, i);
        if (!field) {
            problems << label + QStringLiteral(": null in the field list");
            continue;
        }
        if (seen.contains(field))
            problems << label + QStringLiteral(": registered more than once");
        seen.insert(field);
        const char* at = reinterpret_cast<const char*>(field);
        // A field must lie entirely inside the form object; a field allocated elsewhere or
        // belonging to another object fails this test.
        if (objectSize > 0 && (at < begin || at + sizeof(CField) > begin + objectSize))
            problems << label + QStringLiteral(": not a member of the form");
        const QString name = field->objectName();
        // The name needs at least one character after "fld_".
        if (!name.startsWith(QLatin1String("fld_")) || name.size() <= 4)
            problems << label + QStringLiteral(": name does not begin with fld_");
        if (names.contains(name))
            problems << label + QStringLiteral(": name used twice");
        names.insert(name);
    }
}

void checkCopyAndCompare(CTaxData_Form& a, CTaxData_Form& b, QStringList& problems)
{
    b = a;
    // If the copy already compares unequal, every per-field check below would fail as well, so the
    // check stops here.
    if (b != a) {
        problems << QStringLiteral("operator!= is true right after operator=");
        return;
    }
    const std::vector<CField*>& fields = b.getFieldList();
    for (size_t i = 0; i < fields.size(); ++i) {
        CField* field = fields[i];
        if (!field)
            continue;
        const QVariant before = field->getVariant();
        // Fields of b change one at a time, each restored from the saved variant before the next,
        // so each difference seen comes from a single field.
        changeFieldValue(*field);
        if (!(b != a))
            problems << fieldLabel(field, i) + QStringLiteral(": a change is not seen by operator!=");
        field->setVariant(before);
        // An inequality after restoring means setVariant did not take back what getVariant gave,
        // or that operator!= looks at more than the values.
        if (b != a)
            problems << fieldLabel(field, i) +
                            QStringLiteral(": value does not come back through getVariant/setVariant");
    }
}

void checkRoundTrip(CTaxData_Form& a, CTaxData_Form& b, unsigned int version, QStringList& problems)
{
    const QString where = QStringLiteral(" (file version %1)").arg(version);
    const QByteArray body = storeForm(a, version);
    // Storing the same form twice must give identical bytes, so a store does not depend on earlier
    // stores or on passing time.
    if (body != storeForm(a, version))
        problems << QStringLiteral("storing twice gives different bytes") + where;

    // b gets seed-2 values, which differ from a's, so a successful load has to overwrite every
    // field for b to compare equal to a.
    fillFormFields(b, 2);
    QByteArray bytes = body;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The stream is built here rather than through loadForm, so the buffer can be checked
    // afterwards for bytes left unread.
    MyDataStream ar(&buffer);
    const int result = b.Serialize(version, CString(MARKER), ar);
    if (result != CTaxData_Form::SERIALIZE_OK)
        problems << QStringLiteral("loading gives %1").arg(result) + where;
    else if (b != a)
        problems << QStringLiteral("the loaded form differs from the stored one") + where;
    if (!buffer.atEnd())
        problems << QStringLiteral("loading leaves %1 bytes unread").arg(buffer.bytesAvailable()) + where;

    // A body cut short is refused and leaves the form as it was.
    fillFormFields(b, 2);
    QVector<QVariant> before;
    for (const CField* field : b.getFieldList())
        before.append(field ? field->getVariant() : QVariant());
    // The set drops duplicate cuts on short bodies; for a 2-byte body {0, 1, 1, 1} becomes {0, 1}.
    // Cuts outside 0 to size-1 are skipped, so an empty body tests no cut.
    const QSet<int> cuts{0, 1, body.size() / 2, body.size() - 1};
    for (int cut : cuts) {
        if (cut < 0 || cut >= body.size())
            continue;
        const int r = loadForm(b, body.left(cut), version);
        if (r != CTaxData_Form::SERIALIZE_DAMAGED)
            problems << QStringLiteral("a body cut after %1 bytes gives %2").arg(cut).arg(r) + where;
        QVector<QVariant> after;
        for (const CField* field : b.getFieldList())
            after.append(field ? field->getVariant() : QVariant());
        if (after != before)
            problems << QStringLiteral("a body cut after %1 bytes changed the form").arg(cut) + where;
    }
}

} // namespace

QStringList formFieldListProblems(CTaxData_Form& a, CTaxData_Form& b, int expectedCount, std::size_t objectSize,
                                  const FormFiller& fill)
{
    QStringList problems;
    checkMembership(a, expectedCount, objectSize, problems);
    // The later steps walk both field lists by index, so forms whose type or field count differ
    // end the check here.
    if (a.getFormType() != b.getFormType() || a.getFieldList().size() != b.getFieldList().size()) {
        problems << QStringLiteral("the two forms are not of one class");
        return problems;
    }
    // This comparison comes before any filling, so it covers the values set by the constructors.
    if (a != b)
        problems << QStringLiteral("two new forms compare unequal");

    // The filler, or seed 1, gives a values that differ from the seed-2 values checkRoundTrip puts
    // in b.
    if (fill)
        fill(a);
    else
        fillFormFields(a, 1);

    checkCopyAndCompare(a, b, problems);
    checkRoundTrip(a, b, CURRENT_FILE_VERSION, problems);
    checkRoundTrip(a, b, OLD_FILE_VERSION, problems);
    return problems;
}

void checkFormFieldList(CTaxData_Form& a, CTaxData_Form& b, int expectedCount, std::size_t objectSize,
                        const FormFiller& fill)
{
    const QStringList problems = formFieldListProblems(a, b, expectedCount, objectSize, fill);
    // All problems go into one failure message, one per line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

} // namespace testsupport

namespace testsupport {

namespace {

QString idSuffix(const CField& field)
{
    // A line code of 0 adds nothing to the pattern.
    return field.m_id != 0 ? QStringLiteral(" id %1").arg(field.m_id) : QString();
}

// The field flags by the name of their constant.
QString flagsText(unsigned flags)
{
    return flags == FIELD_FLAGS ? QStringLiteral("FIELD_FLAGS") : QString::number(flags);
}

QString intPattern(const CIntField& f)
{
    // All other members must be zero too; any nonzero member gives the spelled-out form. For
    // example, initial 5 gives "int(initial 5, attr 0, extra 0, flags 0)".
    if (f.m_attr == 0 && f.m_extra == 0 && f.m_flags == 0 && f.m_val == -1)
        return QStringLiteral("question");
    if (f.m_attr == 0 && f.m_extra == 0 && f.m_flags == 0 && f.m_val == 0)
        return QStringLiteral("integer");
    return QStringLiteral("int(initial %1, attr %2, extra %3, flags %4)")
        .arg(f.m_val)
        .arg(f.m_attr)
        .arg(f.m_extra)
        .arg(flagsText(f.m_flags));
}

QString floatPattern(const CFloatField& f)
{
    // "amount" needs no flags and neither total nor computed set; "computed" needs both set with
    // FIELD_FLAGS. Any other mix is spelled out whole.
    const bool plain = f.m_attr == 0 && f.m_extra == 0 && f.m_val == 0.0;
    if (plain && !f.m_bTotal && !f.m_bComputed && f.m_flags == 0)
        return QStringLiteral("amount");
    if (plain && f.m_bTotal && f.m_bComputed && f.m_flags == FIELD_FLAGS)
        return QStringLiteral("computed");
    return QStringLiteral("float(total %1, initial %2, computed %3, attr %4, extra %5, flags %6)")
        .arg(f.m_bTotal)
        .arg(f.m_val)
        .arg(f.m_bComputed)
        .arg(f.m_attr)
        .arg(f.m_extra)
        .arg(flagsText(f.m_flags));
}

} // namespace

QString fieldPattern(const CField& field)
{
    QString pattern;
    switch (field.kind()) {
    case CField::KindString: {
        const auto& f = static_cast<const CStringField&>(field);
        pattern = QStringLiteral("text %1").arg(f.m_maxLength);
        if (!f.m_val.isEmpty())
            pattern += QStringLiteral(" \"%1\"").arg(f.m_val);
        // Text fields are expected to carry FIELD_FLAGS and attribute 0, so only a departure from
        // that is written out.
        if (f.m_flags != FIELD_FLAGS || f.m_attr != 0)
            pattern += QStringLiteral(" (attr %1, flags %2)").arg(f.m_attr).arg(flagsText(f.m_flags));
        break;
    }
    case CField::KindInt:
        pattern = intPattern(static_cast<const CIntField&>(field));
        break;
    case CField::KindFloat:
        pattern = floatPattern(static_cast<const CFloatField&>(field));
        break;
    case CField::KindPercent:
        pattern = QStringLiteral("percent");
        break;
    case CField::KindBool:
        pattern = static_cast<const CBoolField&>(field).m_val ? QStringLiteral("check set") : QStringLiteral("check");
        break;
    case CField::KindDate: {
        const auto& f = static_cast<const CDateField&>(field);
        pattern = QStringLiteral("date %1").arg(f.m_attr);
        // An invalid date, which a new date field holds unless given one, adds nothing after the
        // attribute.
        if (f.m_val.isValid())
            pattern += QStringLiteral(" holding %1").arg(f.m_val.toString(Qt::ISODate));
        break;
    }
    case CField::KindDateTime:
        pattern = QStringLiteral("datetime");
        break;
    }
    return pattern + idSuffix(field);
}

void checkFieldTable(const CTaxData_Form& form, const std::vector<ExpectedField>& expected)
{
    const std::vector<CField*>& fields = form.getFieldList();
    for (size_t i = 0; i < std::min(fields.size(), expected.size()); ++i) {
        const QString where = QStringLiteral("field %1").arg(i + 1);
        // Both sides carry the same "field N" suffix, so a failing comparison shows the position.
        QCOMPARE(fields[i]->objectName() + QLatin1Char(' ') + where,
                 QString::fromUtf8(expected[i].name) + QLatin1Char(' ') + where);
        // A table that still spells the flags as their number reads as one
        // that names them.
        const QString pattern = QString::fromUtf8(expected[i].pattern)
                                    .replace(QStringLiteral("flags %1").arg(FIELD_FLAGS),
                                             QStringLiteral("flags FIELD_FLAGS"));
        // The name is put before both sides, so a pattern mismatch names its field. The name is
        // compared before the pattern at each position.
        QCOMPARE(fields[i]->objectName() + QLatin1String(": ") + fieldPattern(*fields[i]),
                 fields[i]->objectName() + QLatin1String(": ") + pattern);
    }
    // The sizes are compared after the common part, so any mismatch in the shared fields is
    // reported before a missing or extra field.
    QCOMPARE(fields.size(), expected.size());
}

} // namespace testsupport

namespace testsupport {

bool setFieldValues(CTaxData_Form& form, const QString& assignments)
{
    // Empty parts, as from ";;" or a trailing ";", are skipped.
    const QStringList parts = assignments.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const int eq = part.indexOf(QLatin1Char('='));
        const QString name = part.left(eq);
        // eq > 0 needs both an "=" and a name before it, so "=1" and "fld_A" without a value both
        // fail as unknown fields. The value is everything after the first "=", so it may contain
        // "=" itself.
        CField* field = eq > 0 ? form.findField(name.toStdString()) : nullptr;
        if (!field) {
            // qFail records the failure at this file and line; the caller sees it through the
            // false return.
            QTest::qFail(qPrintable(QStringLiteral("no field for \"%1\"").arg(part)), __FILE__, __LINE__);
            return false;
        }
        if (!field->setVariant(part.mid(eq + 1))) {
            QTest::qFail(qPrintable(QStringLiteral("%1 refuses \"%2\"").arg(name, part.mid(eq + 1))), __FILE__,
                         __LINE__);
            return false;
        }
    }
    return true;
}

} // namespace testsupport
