/*
 * Drives a python3 child process running https_peer.py with one JSON line per command on its
 * stdin, read back as one JSON line from its stdout. Reply factories describe what the peer should
 * send, sendReply turns such a description into a command, and requests fetches what the peer
 * received. Request's helpers then parse form and multipart bodies. start must succeed before any
 * command is sent: it reads the greeting that carries the port.
 */
#include "HttpsTestPeer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// A command's answer can be tens of megabytes (the requests of a large
// upload) going through a pipe a piece at a time, a turn of each process
// per piece: on a loaded machine that took over 10 s. The wait ends as soon
// as the answer is in.
constexpr int answerWaitMsecs = 120000;
// Starting python and loading the certificate can take long on a loaded
// machine; the wait ends as soon as the peer prints its port.
constexpr int startWaitMsecs = 60000;

// Each header becomes a two-element array; Latin-1 maps every byte to one code point, so arbitrary
// header bytes pass through JSON.
QJsonArray headersToJson(const HttpsTestPeer::HeaderList& headers)
{
    QJsonArray array;
    for (const auto& header : headers)
        array.append(QJsonArray{QString::fromLatin1(header.first), QString::fromLatin1(header.second)});
    return array;
}

HttpsTestPeer::HeaderList headersFromJson(const QJsonArray& array)
{
    // The peer reads header bytes as Latin-1, so this gives them back as sent.
    HttpsTestPeer::HeaderList headers;
    for (const QJsonValue& value : array) {
        const QJsonArray pair = value.toArray();
        // A pair missing from the array gives empty name or value bytes.
        headers.append(qMakePair(pair.at(0).toString().toLatin1(), pair.at(1).toString().toLatin1()));
    }
    return headers;
}

// The first header whose name matches, ignoring case, wins; no match gives empty bytes.
QByteArray headerValue(const HttpsTestPeer::HeaderList& headers, const QByteArray& name)
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

// The parameters of a header value such as
//   form-data; name="file"; filename="a;b.pdf"
// with quotes removed; a ';' inside quotes stays part of the value.
QList<QPair<QByteArray, QByteArray>> headerParameters(const QByteArray& value)
{
    QList<QByteArray> pieces;
    QByteArray current;
    bool quoted = false;
    for (char c : value) {
        // The quote character is kept in the piece; it only changes whether a later ';' splits.
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted) {
            pieces.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    pieces.append(current);

    QList<QPair<QByteArray, QByteArray>> parameters;
    // Index 0 is skipped: it holds the value before the first ';', such as "form-data". For the
    // example above this gives name=file and filename=a;b.pdf; pieces without "=" are dropped and
    // names are lowercased.
    for (int i = 1; i < pieces.size(); ++i) {
        const QByteArray piece = pieces.at(i).trimmed();
        const int equals = piece.indexOf('=');
        if (equals < 0)
            continue;
        QByteArray v = piece.mid(equals + 1).trimmed();
        // Quotes are removed only when they enclose the whole value.
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        parameters.append(qMakePair(piece.left(equals).trimmed().toLower(), v));
    }
    return parameters;
}

} // namespace

HttpsTestPeer::Reply HttpsTestPeer::Reply::ok(const QByteArray& body, const QByteArray& contentType)
{
    return withStatus(200, body, contentType);
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::withStatus(int status, const QByteArray& body, const QByteArray& contentType)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    // Only Content-Type is set here; headers for length and connection are left to the peer.
    reply.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::truncated(const QByteArray& body)
{
    Reply reply = ok(body);
    reply.kind = Truncated;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::garbage()
{
    Reply reply;
    reply.kind = Garbage;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::stall()
{
    Reply reply;
    reply.kind = Stall;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::closeAfterReading()
{
    Reply reply;
    reply.kind = Close;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::huge(qint64 size, bool gzip)
{
    Reply reply;
    reply.kind = Huge;
    reply.generatedSize = size;
    reply.gzip = gzip;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::hugeWithStart(qint64 size, const QByteArray& start,
                                                         const QByteArray& contentType)
{
    // gzip is turned off because the start bytes make the body no longer pure generated content;
    // inflationBomb sets it again itself.
    Reply reply = huge(size, false);
    reply.body = start;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return reply;
}

QByteArray HttpsTestPeer::Reply::hugeBodyBytes(qint64 size, const QByteArray& start)
{
    // As https_peer.py makes them: blocks of 64 KiB, "<a>" and then "x".
    const int chunk = 64 * 1024;
    QByteArray block = "<a>" + QByteArray(chunk - 3, 'x');
    // Start bytes longer than size are cut to size. For size 70000 and an empty start, one full
    // 65536-byte block follows, then the first 4464 bytes of another block, which also begins with
    // "<a>".
    QByteArray bytes = start.left(int(size));
    bytes.reserve(int(size));
    while (bytes.size() < size)
        bytes += block.left(int(qMin<qint64>(chunk, size - bytes.size())));
    return bytes;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::headerFlood(qint64 size)
{
    Reply reply = ok("after the flood");
    reply.kind = HeaderFlood;
    reply.generatedSize = size;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::longHeader(qint64 size)
{
    Reply reply = ok("after the long line");
    reply.kind = LongHeader;
    reply.generatedSize = size;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::endless(const QByteArray& start, const QByteArray& contentType)
{
    Reply reply = ok(start, contentType);
    reply.kind = Endless;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::compressed(const QByteArray& body, Encoding encoding,
                                                      const QByteArray& contentType, qint64 cutTo)
{
    Reply reply = ok(body, contentType);
    reply.encoding = encoding;
    reply.cutEncodedTo = cutTo;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::inflationBomb(qint64 size, const QByteArray& start,
                                                         const QByteArray& contentType)
{
    Reply reply = hugeWithStart(size, start, contentType);
    reply.gzip = true;
    reply.zeros = true;
    return reply;
}

HttpsTestPeer::Reply HttpsTestPeer::Reply::paced(qint64 size, qint64 bytesPerSecond, qint64 stopAfter)
{
    Reply reply;
    reply.kind = Paced;
    reply.generatedSize = size;
    reply.bytesPerSecond = bytesPerSecond;
    reply.stopAfter = stopAfter;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/pdf")));
    return reply;
}

QByteArray HttpsTestPeer::Reply::pacedHead() const
{
    // As https_peer.py writes it.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " OK\r\n";
    // Headers go out in the order the reply holds them.
    for (const auto& header : headers)
        head += header.first + ": " + header.second + "\r\n";
    // The status text is always "OK", whatever the status, and the length is generatedSize, not
    // the body.
    return head + "Content-Length: " + QByteArray::number(generatedSize) + "\r\nConnection: close\r\n\r\n";
}

QByteArray HttpsTestPeer::Request::header(const QByteArray& name) const
{
    return headerValue(headers, name);
}

QList<QPair<QString, QString>> HttpsTestPeer::Request::formFields() const
{
    QList<QPair<QString, QString>> fields;
    if (body.isEmpty())
        return fields;
    for (QByteArray field : body.split('&')) {
        // '+' becomes a space before percent decoding, so an encoded "%2B" still ends up as '+'.
        // For example, "a=1+2&b=%2B" gives (a, "1 2") and (b, "+").
        field.replace('+', ' ');
        const int equals = field.indexOf('=');
        // A field without "=" gives its whole text as the name and an empty value; "a&&b" gives an
        // empty field between them.
        const QByteArray name = equals < 0 ? field : field.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : field.mid(equals + 1);
        fields.append(qMakePair(QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)));
    }
    return fields;
}

QList<HttpsTestPeer::Part> HttpsTestPeer::Request::multipartParts() const
{
    const QByteArray contentType = header("Content-Type");
    // Only multipart/form-data is parsed; any other content type, or a missing boundary, gives no
    // parts.
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return {};
    QByteArray boundary;
    for (const auto& parameter : headerParameters(contentType)) {
        if (parameter.first == "boundary")
            boundary = parameter.second;
    }
    if (boundary.isEmpty())
        return {};

    const QByteArray delimiter = "--" + boundary;
    QList<Part> parts;
    int pos = body.indexOf(delimiter);
    if (pos < 0)
        return {};
    pos += delimiter.size();
    // Each turn starts just after a delimiter: "--" ends the body, CRLF starts a part, and
    // anything else rejects the whole body rather than returning the parts read so far.
    for (;;) {
        if (body.mid(pos, 2) == "--")
            return parts;
        if (body.mid(pos, 2) != "\r\n")
            return {};
        pos += 2;
        const int headerEnd = body.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0)
            return {};
        Part part;
        // Lines split on '\n' and are trimmed, which also drops the '\r' of each CRLF.
        for (const QByteArray& line : body.mid(pos, headerEnd - pos).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            const int colon = trimmed.indexOf(':');
            if (colon > 0)
                part.headers.append(qMakePair(trimmed.left(colon).trimmed(), trimmed.mid(colon + 1).trimmed()));
        }
        for (const auto& parameter : headerParameters(headerValue(part.headers, "Content-Disposition"))) {
            if (parameter.first == "name") {
                part.name = parameter.second;
            } else if (parameter.first == "filename") {
                part.fileName = parameter.second;
                part.hasFileName = true;
            }
        }
        const int dataStart = headerEnd + 4;
        // The CRLF before the next delimiter belongs to the delimiter, not to the part's data.
        const int next = body.indexOf("\r\n" + delimiter, dataStart);
        if (next < 0)
            return {};
        part.data = body.mid(dataStart, next - dataStart);
        parts.append(part);
        // This moves past CRLF and the delimiter, to where the next "--" or CRLF is checked.
        pos = next + 2 + delimiter.size();
    }
}

HttpsTestPeer::~HttpsTestPeer()
{
    stop();
}

bool HttpsTestPeer::start(const QString& certificatePath, const QString& keyPath, Transport transport)
{
    // Stopping first lets start be called again on a peer that already runs.
    stop();
    // The peer's stderr goes to the test's own output, so only answer lines reach the channel that
    // command reads.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral(QUILLET_TEST_SUPPORT_DIR "/https_peer.py"), certificatePath, keyPath};
    if (transport == PlainHttp)
        arguments << QStringLiteral("--plain");
    else if (transport == OldTls)
        arguments << QStringLiteral("--old-tls");
    m_process.start(QStringLiteral("python3"), arguments);
    if (!m_process.waitForStarted(startWaitMsecs)) {
        m_error = QStringLiteral("cannot start the peer: %1").arg(m_process.errorString());
        return false;
    }
    // The empty line sends nothing and only waits for the greeting; a missing or unreadable
    // greeting gives port 0.
    const QJsonObject hello = QJsonDocument::fromJson(command(QByteArray(), startWaitMsecs)).object();
    m_port = quint16(hello.value(QStringLiteral("port")).toInt());
    if (m_port == 0) {
        m_error = QStringLiteral("the peer did not announce its port");
        // The process is killed, so a peer without a port is not left running.
        stop();
        return false;
    }
    return true;
}

bool HttpsTestPeer::start(const TestPki& pki, TestPki::ServerCertificate which, Transport transport)
{
    return start(pki.certificatePath(which), pki.keyPath(which), transport);
}

void HttpsTestPeer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // The kill is waited for, so the process has finished before a new start or before the
        // object goes away.
        m_process.waitForFinished(answerWaitMsecs);
    }
    // Port 0 marks a peer that is not running.
    m_port = 0;
}

QString HttpsTestPeer::errorString() const
{
    return m_error;
}

quint16 HttpsTestPeer::port() const
{
    return m_port;
}

QString HttpsTestPeer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QByteArray HttpsTestPeer::url(const QByteArray& path) const
{
    return "https://" + host().toUtf8() + path;
}

QByteArray HttpsTestPeer::command(const QByteArray& line)
{
    return command(line, answerWaitMsecs);
}

QByteArray HttpsTestPeer::command(const QByteArray& line, int waitMsecs)
{
    // One line out, one line back; an empty line only waits for the next
    // answer (the greeting).
    if (!line.isEmpty())
        m_process.write(line + '\n');
    QElapsedTimer timer;
    timer.start();
    // The wait goes on until a whole line is in, with the remaining time shrinking each turn. A
    // process that has exited ends the wait early.
    while (!m_process.canReadLine()) {
        const int left = waitMsecs - int(timer.elapsed());
        if (left <= 0 || m_process.state() != QProcess::Running) {
            m_error = QStringLiteral("the peer did not answer");
            // The empty answer parses as an empty JSON object, so callers that read "ok" see
            // false.
            return QByteArray();
        }
        m_process.waitForReadyRead(left);
    }
    return m_process.readLine();
}

bool HttpsTestPeer::sendReply(const char* cmd, const Reply& reply)
{
    // These tables are indexed by reply.kind, reply.encoding and reply.answersAt, so their order
    // must follow those enums' values.
    static const char* const kinds[] = {"normal", "truncate",    "garbage",    "stall",   "close",
                                        "huge",   "headerflood", "longheader", "endless", "paced"};
    static const char* const encodings[] = {"", "gzip", "deflate", "rawdeflate"};
    static const char* const moments[] = {"", "close", "read", "echo", "once", "once-notify", "drain"};
    const QJsonObject json{{QStringLiteral("cmd"), QString::fromLatin1(cmd)},
                           {QStringLiteral("reply"),
                            QJsonObject{{QStringLiteral("status"), reply.status},
                                        {QStringLiteral("headers"), headersToJson(reply.headers)},
                                        {QStringLiteral("body"), QString::fromLatin1(reply.body.toBase64())},
                                        {QStringLiteral("kind"), QString::fromLatin1(kinds[reply.kind])},
                                        {QStringLiteral("size"), double(reply.generatedSize)},
                                        {QStringLiteral("gzip"), reply.gzip},
                                        {QStringLiteral("zeros"), reply.zeros},
                                        {QStringLiteral("length"), reply.withLength},
                                        {QStringLiteral("encoding"), QString::fromLatin1(encodings[reply.encoding])},
                                        {QStringLiteral("cut"), double(reply.cutEncodedTo)},
                                        {QStringLiteral("rate"), double(reply.bytesPerSecond)},
                                        {QStringLiteral("stop"), double(reply.stopAfter)},
                                        {QStringLiteral("read_rate"), double(reply.readBytesPerSecond)},
                                        {QStringLiteral("early"), QString::fromLatin1(moments[reply.answersAt])}}}};
    const QJsonObject answer =
        QJsonDocument::fromJson(command(QJsonDocument(json).toJson(QJsonDocument::Compact))).object();
    return answer.value(QStringLiteral("ok")).toBool();
}

bool HttpsTestPeer::setReply(const Reply& reply)
{
    // Sent under the command name "default"; the answer's "ok" is the result.
    return sendReply("default", reply);
}

bool HttpsTestPeer::queueReply(const Reply& reply)
{
    // Sent under the command name "queue"; the answer's "ok" is the result.
    return sendReply("queue", reply);
}

QList<HttpsTestPeer::Request> HttpsTestPeer::requests()
{
    QList<Request> requests;
    // An empty or unreadable answer gives an empty list.
    const QJsonObject answer = QJsonDocument::fromJson(command(R"({"cmd":"requests"})")).object();
    for (const QJsonValue& value : answer.value(QStringLiteral("requests")).toArray()) {
        const QJsonObject object = value.toObject();
        Request request;
        request.method = object.value(QStringLiteral("method")).toString().toLatin1();
        request.path = object.value(QStringLiteral("path")).toString().toLatin1();
        request.headers = headersFromJson(object.value(QStringLiteral("headers")).toArray());
        // Bodies come back base64-encoded, as sendReply sends them, so their bytes are exact.
        request.body = QByteArray::fromBase64(object.value(QStringLiteral("body")).toString().toLatin1());
        requests.append(request);
    }
    return requests;
}

bool HttpsTestPeer::clear()
{
    // false when the peer does not answer or its answer lacks "ok".
    return QJsonDocument::fromJson(command(R"({"cmd":"clear"})")).object().value(QStringLiteral("ok")).toBool();
}
