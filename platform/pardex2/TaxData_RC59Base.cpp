/*
 * Builds the business, software-code and representative fields that RC59 and RC59X share, and
 * writes their consent XML. The constructor registers these nine fields; a derived constructor
 * registers its own fields after them. Each derived getXMLContent calls writeConsentXml with its
 * own prefix, root element and namespace, and with the telephone fields it has, or null.
 */
#include "TaxData_RC59Base.h"

#include "Pardex2Xml.h"
#include "XmlWriters.h"

#include <QByteArray>

TaxData_RC59Base::TaxData_RC59Base(ENUMTYPE_FORM formType)
    : CTaxData_Form(formType)
    , fld_BusinessNumber(0, "", 20, FIELD_FLAGS)
    , fld_BusinessName(0, "", 175, FIELD_FLAGS)
    , fld_SoftwareCode(0, "", 10, FIELD_FLAGS)
    , fld_RepID(0, "", 20, FIELD_FLAGS)
    , fld_RepName(0, "", 160, FIELD_FLAGS)
    , fld_GroupID(0, "", 20, FIELD_FLAGS)
    , fld_GroupName(0, "", 175, FIELD_FLAGS)
    , fld_RepBusiNumber(0, "", 20, FIELD_FLAGS)
    , fld_RepBusiName(0, "", 175, FIELD_FLAGS)
{
    // Fields are registered in this order, ahead of any field a derived form adds.
    REGISTER_FIELD(fld_BusinessNumber);
    REGISTER_FIELD(fld_BusinessName);
    REGISTER_FIELD(fld_SoftwareCode);
    REGISTER_FIELD(fld_RepID);
    REGISTER_FIELD(fld_RepName);
    REGISTER_FIELD(fld_GroupID);
    REGISTER_FIELD(fld_GroupName);
    REGISTER_FIELD(fld_RepBusiNumber);
    REGISTER_FIELD(fld_RepBusiName);
}

TaxData_RC59Base::~TaxData_RC59Base() = default;

int TaxData_RC59Base::writeConsentXml(CString& xml, const char* prefix, const char* element, const char* ns,
                                      const CStringField* phone, const CStringField* repPhone) const
{
    // Builds "prefix:name": prefix "rc59" and name "Business" give "rc59:Business".
    const auto tag = [prefix](const char* name) { return QByteArray(prefix) + ':' + name; };
    // A null field writes no element, which is how the RC59X leaves out both telephones.
    const auto write = [&](const char* name, const CStringField* field) {
        if (field)
            writeXMLString(xml, tag(name).constData(), *field);
    };
    // These arrays stay alive until the end of the method, so the constData pointers handed to the
    // writers stay valid.
    const QByteArray root = tag(element);
    const QByteArray business = tag("Business");
    const QByteArray representative = tag("Representative");
    pardex2xml::openContent(xml, root.constData(), prefix, ns);
    // The order is the business, the software code, then the representative; the representative's
    // business uses the same BusinessNumber and BusinessName tags, told apart only by the element
    // they sit in.
    writeXMLOpenTagString(xml, business.constData());
    write("BusinessNumber", &fld_BusinessNumber);
    write("BusinessName", &fld_BusinessName);
    write("Telephone", phone);
    writeXMLCloseTagString(xml, business.constData());
    write("SoftwareCode", &fld_SoftwareCode);
    writeXMLOpenTagString(xml, representative.constData());
    write("RepID", &fld_RepID);
    write("RepName", &fld_RepName);
    write("GroupID", &fld_GroupID);
    write("GroupName", &fld_GroupName);
    write("BusinessNumber", &fld_RepBusiNumber);
    write("BusinessName", &fld_RepBusiName);
    write("Telephone", repPhone);
    writeXMLCloseTagString(xml, representative.constData());
    writeXMLCloseTagString(xml, root.constData());
    return 0;
}
