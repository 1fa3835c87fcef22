#include "CSchemaValidator.h"

#include <QRegularExpression>
#include <QTextCodec>
#include <QUrl>
#include <QXmlSchemaValidator>

// The resources live in the core library, which the linker would otherwise
// leave out of the program. (Not in a namespace: the macro declares a global.)
static void initSchemaResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(schema);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

// The bytes of the text in the encoding its XML declaration names; UTF-8 when
// it names none or one this program does not know.
QByteArray declaredBytes(const QString& xml)
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const QRegularExpressionMatch match = declaration.match(xml);
    if (match.hasMatch()) {
        if (QTextCodec* codec = QTextCodec::codecForName(match.captured(1).toLatin1()))
            return codec->fromUnicode(xml);
    }
    return xml.toUtf8();
}

} // namespace

CSchemaValidator::CSchemaValidator()
{
    initSchemaResources();
    m_schema.setMessageHandler(&m_handler);
}

int CSchemaValidator::loadSchema(const char* url)
{
    if (!m_schema.load(QUrl(QString::fromLatin1(url), QUrl::TolerantMode)))
        return SCHEMA_FAILED;
    return m_schema.isValid() ? 0 : SCHEMA_FAILED;
}

int CSchemaValidator::validate(const QString& xml)
{
    QXmlSchemaValidator validator(m_schema);
    validator.setMessageHandler(&m_handler);
    return validator.validate(declaredBytes(xml), QUrl()) ? 0 : SCHEMA_FAILED;
}

int CSchemaValidator::lastMessage(QString& out) const
{
    out = m_handler.description();
    return 0;
}
