/*
 * Validates XML with libxml2 against a test schema that imports the shared schema files;
 * sharedXsdDir finds and checks their folder, and validateWithSharedXsd parses the schema as if it
 * lay there while a MessageCollector gathers the library's messages for the report.
 */
#include "SharedXsd.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

namespace testsupport {

namespace {

// Every message of libxml2, "line N: reason" one a line. Installed as the
// library's error function for one check, and put back after it.
class MessageCollector
{
public:
    QString messages;

    // Saves the current structured error handler and its context before replacing it, so the
    // destructor restores exactly what was there.
    MessageCollector()
        : m_previous(xmlStructuredError)
        , m_previousContext(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(this, collect);
    }
    ~MessageCollector() { xmlSetStructuredErrorFunc(m_previousContext, m_previous); }

    static void collect(void* self, xmlErrorPtr error)
    {
        // Trims each reason and ends it with one newline, so messages from several errors stay one
        // per line.
        static_cast<MessageCollector*>(self)->messages +=
            QStringLiteral("line %1: %2\n").arg(error->line).arg(QString::fromUtf8(error->message).trimmed());
    }

private:
    xmlStructuredErrorFunc m_previous;
    void* m_previousContext;
};

} // namespace

QString sharedXsdDir()
{
    const QString root = qEnvironmentVariable("QUILLET_SOURCE_DIR");
    if (root.isEmpty())
        return QString();
    const QDir dir(QDir(root).absoluteFilePath(QStringLiteral("../shared/xsd")));
    // All three files must exist; the first one missing makes the result empty.
    for (const char* name : {"standarddatatypes.xsd", "cracommonstructures.xsd", "xml.xsd"}) {
        if (!QFileInfo::exists(dir.absoluteFilePath(QString::fromLatin1(name))))
            return QString();
    }
    return dir.canonicalPath();
}

bool validateWithSharedXsd(const QByteArray& schemaText, const QByteArray& document, QString* problems)
{
    const QString dir = sharedXsdDir();
    // Lives across the whole check, so messages from parsing the schema and from validating the
    // document both land in it.
    MessageCollector collector;
    bool ok = false;
    if (!dir.isEmpty()) {
        // Read as if it lay in the shared folder, so that its imports are found there.
        const QByteArray url =
            QUrl::fromLocalFile(QDir(dir).absoluteFilePath(QStringLiteral("quillet-test.xsd"))).toEncoded();
        xmlDocPtr schemaDoc = xmlReadMemory(schemaText.constData(), schemaText.size(), url.constData(), nullptr,
                                            XML_PARSE_NONET);
        // Each stage is made only when the one before it succeeded; a failure leaves the later
        // pointers null and ok false.
        xmlSchemaParserCtxtPtr parser = schemaDoc ? xmlSchemaNewDocParserCtxt(schemaDoc) : nullptr;
        xmlSchemaPtr schema = parser ? xmlSchemaParse(parser) : nullptr;
        xmlSchemaValidCtxtPtr validator = schema ? xmlSchemaNewValidCtxt(schema) : nullptr;
        if (validator) {
            xmlParserInputBufferPtr input =
                xmlParserInputBufferCreateMem(document.constData(), document.size(), XML_CHAR_ENCODING_NONE);
            ok = xmlSchemaValidateStream(validator, input, XML_CHAR_ENCODING_NONE, nullptr, nullptr) == 0;
        }
        xmlSchemaFreeValidCtxt(validator);
        xmlSchemaFree(schema);
        xmlSchemaFreeParserCtxt(parser);
        xmlFreeDoc(schemaDoc);
    }
    if (problems)
        *problems = dir.isEmpty() ? QStringLiteral("the shared schema folder is missing") : collector.messages;
    return ok;
}

} // namespace testsupport
