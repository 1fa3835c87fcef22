#pragma once

#include "CString.h"

#include <QByteArray>

class CT1AppConfig;

// The text whose SHA-256 digest every request to the Quorvel service carries
// as "msg1": "QLLT2024" + func + "QLLT2024_" + formCode + id + the client
// key of the service's protocol (the setting QuorvelClientKey).
void signatureInput(const char* func, const QString& formCode, const QString& id, CString& out);

// The code a request to the Quorvel service names the return's form by:
// "T1013" for the T1013, else the form type's short code in Global_Forms_Info.
QString quorvelFormCode(int formType);

// "msg1" of a request: the SHA-256 digest text of the UTF-8 bytes of
// signatureInput(func, formCode, id).
QString quorvelDigest(const char* func, const QString& formCode, const QString& id);

// The Basic authorization of the Quorvel account in the settings: the Base64
// text of every UTF-8 byte of QuorvelEmail + ":" + QuorvelPswd.
QByteArray quorvelAuthorization(const CT1AppConfig& config);
