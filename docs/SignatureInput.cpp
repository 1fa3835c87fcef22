#include "SignatureInput.h"

#include "GlobalTables.h"

namespace {

// The client constant the Quorvel service knows this program by: 24
// upper-case letters and digits, the same in every request.
const char* const QUORVEL_CLIENT_CONSTANT = "QV7K2M9TQLLT4R8X6N3W5P1Z";

} // namespace

void signatureInput(const char* func, const QString& formCode, const QString& id, CString& out)
{
    out = QStringLiteral("QLLT2024") + QString::fromUtf8(func ? func : "") + QStringLiteral("QLLT2024_") + formCode +
          id + QLatin1String(QUORVEL_CLIENT_CONSTANT);
}

QString quorvelFormCode(int formType)
{
    if (formType == FORM_T1013)
        return QStringLiteral("T1013");
    const char* code = Global_Forms_Info[formType].szShortCode;
    return QString::fromUtf8(code ? code : "");
}
