#pragma once

#include "CString.h"
#include "FilingVarmap.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QtTest>

namespace testsupport {

// One FieldCode element as the service reads it.
inline QString fc(const char* line, const char* value, int row = 0)
{
    QString text = QStringLiteral("<FieldCode><Line>%1</Line>").arg(QLatin1String(line));
    if (row > 0)
        text += QStringLiteral("<Row>%1</Row>").arg(row);
    return text + QStringLiteral("<Value>%1</Value></FieldCode>").arg(QString::fromUtf8(value));
}

// The SERS content of one call on a new text, checked to return 0 and to
// parse inside a wrapper element; the texts of its Value elements, decoded,
// go into values.
template <class Form>
QString sersContentOf(Form& form, QStringList* values = nullptr)
{
    CString xml;
    FilingVarmap vars;
    if (form.getSERSXMLContent(xml, vars) != 0)
        QTest::qFail("getSERSXMLContent did not return 0", __FILE__, __LINE__);
    if (!vars.empty())
        QTest::qFail("getSERSXMLContent changed the map", __FILE__, __LINE__);
    QXmlStreamReader reader(QStringLiteral("<Body>") + xml + QStringLiteral("</Body>"));
    while (!reader.atEnd()) {
        reader.readNext();
        if (values && reader.isStartElement() && reader.name() == QLatin1String("Value"))
            *values << reader.readElementText();
    }
    if (reader.hasError())
        QTest::qFail(qPrintable(QStringLiteral("content does not parse: ") + reader.errorString()), __FILE__, __LINE__);
    return xml;
}

// A second call appends the same content again after the first and after
// what the text held.
template <class Form>
void checkSersContentAppends(Form& form)
{
    CString xml("<Head/>");
    FilingVarmap vars;
    form.getSERSXMLContent(xml, vars);
    const QString once = QString(xml).mid(7);
    QVERIFY(!once.isEmpty());
    form.getSERSXMLContent(xml, vars);
    QCOMPARE(QString(xml), QStringLiteral("<Head/>") + once + once);
}

} // namespace testsupport
