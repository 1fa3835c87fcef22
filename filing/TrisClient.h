#pragma once

#include "CString.h"
#include "FilingVarmap.h"

#include <QList>

#include <string>

class TiXmlElement;

// The client of the revenue agency's TRIS service, which takes the T1013.

// One TRIS filing's outcome.
struct CTrisResult
{
    int formsCount = 0;
    CString confirmation;
    // "response codes: " with each code and a blank, then the fault texts; or
    // the client's short status text.
    CString responseText;
    QList<CString> codes;
    // Why the filing did not serve, beyond the texts: the web client's cause
    // or a refused confirmation; empty when there is nothing to add.
    CString cause;
};

enum TrisResult {
    TRIS_REQUEST_FAILED = -1,
    TRIS_POST_FAILED = -10,
    TRIS_EXCEPTION = -99,
    TRIS_NOT_XML = -100,
};

int buildTrisRequest(FilingVarmap& vars, const QString& body, CString& request);
int parseTrisResponse(const TiXmlElement* envelope, CTrisResult& result);
// Reads a whole reply's bytes: the XML cut from the first "<?xml" to the
// first "</soapenv:Envelope>" (or the end) into cut, as bytes, and parsed by
// its own declaration (parseXmlReply) into result. 0, or TRIS_NOT_XML. A
// confirmation that is not one printable line of a sane length is dropped,
// with the cause set.
int readTrisReply(const std::string& reply, CTrisResult& result, std::string& cut);
int submitTrisFiling(FilingVarmap& vars, const QString& body, CTrisResult& result);
