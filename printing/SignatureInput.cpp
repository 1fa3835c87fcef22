#include "SignatureInput.h"

#include "CT1AppConfig.h"
#include "GlobalTables.h"
#include "Hashing.h"
#include "ProductCode.h"
#include "TabWndApp.h"

namespace {

// The key the Quorvel service knows this program by: the setting, or the
// built-in value before the settings are read.
QString quorvelClientKey()
{
    const TabWndApp* app = theApp();
    if (app && !app->config.QuorvelClientKey.isEmpty())
        return app->config.QuorvelClientKey;
    return QString::fromLatin1(CT1AppConfig::kQuorvelClientKey);
}

} // namespace

void signatureInput(const char* func, const QString& formCode, const QString& id, CString& out)
{
    const QString product = QString::fromLatin1(PRODUCT_CODE);
    out = product + QString::fromUtf8(func ? func : "") + product + QLatin1Char('_') + formCode + id +
          quorvelClientKey();
}

QString quorvelFormCode(int formType)
{
    if (formType == FORM_T1013)
        return QStringLiteral("T1013");
    const char* code = Global_Forms_Info[formType].szShortCode;
    return QString::fromUtf8(code ? code : "");
}

QString quorvelDigest(const char* func, const QString& formCode, const QString& id)
{
    CString input;
    signatureInput(func, formCode, id, input);
    return SHA256(input.toUtf8());
}

QByteArray quorvelAuthorization(const CT1AppConfig& config)
{
    // Every byte of the credentials, however long.
    return Base64encode((config.QuorvelEmail + QLatin1Char(':') + config.QuorvelPswd).toUtf8()).toLatin1();
}
