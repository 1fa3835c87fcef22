#include "CSchemaValidator.h"

#include <QFile>
#include <QtGlobal>
#include <QRegularExpression>
#include <QTextCodec>

#include <cstring>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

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

const char RESOURCE_SCHEME[] = "qrc:";

// Every document libxml2 would open while a check runs: a schema or one it
// imports, from the program's resources only. Any other URL (a file, the
// network) is refused, so nothing outside the program is ever read.
xmlParserInputPtr loadResource(const char* url, const char* id, xmlParserCtxtPtr ctxt)
{
    Q_UNUSED(id);
    const QByteArray name(url ? url : "");
    QFile file;
    if (name.startsWith(RESOURCE_SCHEME))
        file.setFileName(QLatin1Char(':') + QString::fromUtf8(name.mid(int(sizeof RESOURCE_SCHEME) - 1)));
    // libxml2 reports the document it could not load.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    xmlParserInputBufferPtr buffer = xmlParserInputBufferCreateMem(bytes.constData(), bytes.size(), XML_CHAR_ENCODING_NONE);
    if (!buffer)
        return nullptr;
    xmlParserInputPtr input = xmlNewIOInputStream(ctxt, buffer, XML_CHAR_ENCODING_NONE);
    if (!input) {
        xmlFreeParserInputBuffer(buffer);
        return nullptr;
    }
    // The imports are named relative to the schema that imports them.
    input->filename = reinterpret_cast<char*>(xmlStrdup(reinterpret_cast<const xmlChar*>(url)));
    return input;
}

void dropGenericMessage(void*, const char*, ...) {}

// QTextCodec's number of UTF-8.
const int UTF8_MIB = 106;

// The request's bytes handed to the parser a block at a time, as a file
// would be. (A buffer holding the whole text would be moved down each time
// the parser lets go of what it has read, which costs the square of the
// length.) A UTF-8 request is also encoded a block at a time, so the check
// never holds a second copy of the whole request.
class ByteReader
{
public:
    // Reads the text as UTF-8.
    explicit ByteReader(const QString& text)
        : m_text(text)
    {
    }
    // Reads bytes already encoded.
    explicit ByteReader(QByteArray bytes)
        : m_bytes(std::move(bytes))
        , m_encoded(true)
    {
    }

    static int read(void* context, char* out, int length)
    {
        auto* self = static_cast<ByteReader*>(context);
        int count = 0;
        while (count < length && self->fill()) {
            const int part = qMin(length - count, self->m_bytes.size() - self->m_position);
            memcpy(out + count, self->m_bytes.constData() + self->m_position, size_t(part));
            self->m_position += part;
            count += part;
        }
        return count;
    }
    static int close(void*) { return 0; }

private:
    // Characters encoded at a time.
    static constexpr int BLOCK = 16384;

    // Whether bytes are left to read, encoding the next block when the last
    // one is used up. A block never ends between the two halves of a
    // surrogate pair, so the bytes are those of the whole text's toUtf8().
    bool fill()
    {
        if (m_position < m_bytes.size())
            return true;
        if (m_encoded || m_next >= m_text.size())
            return false;
        int count = qMin(BLOCK, m_text.size() - m_next);
        if (m_next + count < m_text.size() && m_text.at(m_next + count - 1).isHighSurrogate())
            --count;
        m_bytes = m_text.midRef(m_next, count).toUtf8();
        m_next += count;
        m_position = 0;
        return true;
    }

    const QString m_text;
    QByteArray m_bytes;
    int m_position = 0;
    int m_next = 0;
    bool m_encoded = false;
};

// libxml2 keeps its error functions and its document loader in globals. One
// check sets them for its own run and puts back what was there, so nothing
// of one check reaches the next or any other user of the library. (The
// loader is global to the process: checks run on the GUI thread only.)
class LibXmlScope
{
public:
    explicit LibXmlScope(MessageHandler* handler)
        : m_structured(xmlStructuredError)
        , m_structuredContext(xmlStructuredErrorContext)
        , m_generic(xmlGenericError)
        , m_genericContext(xmlGenericErrorContext)
        , m_loader(xmlGetExternalEntityLoader())
    {
        xmlSetStructuredErrorFunc(handler, &MessageHandler::handleError);
        xmlSetGenericErrorFunc(nullptr, dropGenericMessage);
        xmlSetExternalEntityLoader(loadResource);
    }
    ~LibXmlScope()
    {
        xmlSetExternalEntityLoader(m_loader);
        xmlSetGenericErrorFunc(m_genericContext, m_generic);
        xmlSetStructuredErrorFunc(m_structuredContext, m_structured);
    }
    LibXmlScope(const LibXmlScope&) = delete;
    LibXmlScope& operator=(const LibXmlScope&) = delete;

private:
    xmlStructuredErrorFunc m_structured;
    void* m_structuredContext;
    xmlGenericErrorFunc m_generic;
    void* m_genericContext;
    xmlExternalEntityLoader m_loader;
};

// The codec of the encoding the text's XML declaration names; null (UTF-8)
// when it names none or one this program does not know.
QTextCodec* declaredCodec(const QString& xml)
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    // A match ends before the text's first '>': only that much is searched.
    const int end = xml.indexOf(QLatin1Char('>'));
    const QRegularExpressionMatch match = declaration.match(end < 0 ? xml.midRef(0) : xml.leftRef(end));
    return match.hasMatch() ? QTextCodec::codecForName(match.captured(1).toLatin1()) : nullptr;
}

} // namespace

CSchemaValidator::CSchemaValidator()
{
    initSchemaResources();
    xmlInitParser();
}

CSchemaValidator::~CSchemaValidator()
{
    xmlSchemaFree(m_schema);
}

int CSchemaValidator::loadSchema(const char* url)
{
    xmlSchemaFree(m_schema);
    m_schema = nullptr;
    LibXmlScope scope(&m_handler);
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(url);
    if (!parser)
        return SCHEMA_FAILED;
    xmlSchemaSetParserStructuredErrors(parser, &MessageHandler::handleError, &m_handler);
    m_schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    return m_schema ? 0 : SCHEMA_FAILED;
}

int CSchemaValidator::validate(const QString& xml)
{
    if (!m_schema)
        return SCHEMA_FAILED;
    // The bytes in the encoding the declaration names, UTF-8 without one.
    QTextCodec* codec = declaredCodec(xml);
    ByteReader reader = codec && codec->mibEnum() != UTF8_MIB ? ByteReader(codec->fromUnicode(xml)) : ByteReader(xml);
    LibXmlScope scope(&m_handler);
    xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(m_schema);
    if (!validator)
        return SCHEMA_FAILED;
    xmlSchemaSetValidStructuredErrors(validator, &MessageHandler::handleError, &m_handler);
    // The stream owns the input from here on, and frees it.
    xmlParserInputBufferPtr input =
        xmlParserInputBufferCreateIO(&ByteReader::read, &ByteReader::close, &reader, XML_CHAR_ENCODING_NONE);
    const int rc = input ? xmlSchemaValidateStream(validator, input, XML_CHAR_ENCODING_NONE, nullptr, nullptr) : -1;
    xmlSchemaFreeValidCtxt(validator);
    return rc == 0 ? 0 : SCHEMA_FAILED;
}

int CSchemaValidator::lastMessage(QString& out) const
{
    out = m_handler.description();
    return 0;
}
