#include "RequestBody.h"

#include <QByteArrayMatcher>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

#include <cstring>

namespace {

// The request goes out a piece at a time: encrypting a large upload in one
// step would hold the window.
constexpr qint64 WRITE_PIECE = 64 * 1024;

// A name inside a quoted Content-Disposition parameter: quotes and line
// breaks are escaped the way browsers do, so a file name cannot end the
// parameter or start a header of its own.
QByteArray dispositionName(const QByteArray& name)
{
    QByteArray out = name;
    out.replace('"', "%22");
    out.replace('\r', "%0D");
    out.replace('\n', "%0A");
    return out;
}

QByteArray newBoundary()
{
    QByteArray random(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    return "----QuilletFormBoundary" + random.toHex();
}

// Whether the rest of file holds needle. The file is read a piece at a
// time into one buffer: reading a large file whole would hold the window.
bool fileContains(QIODevice& file, const QByteArray& needle)
{
    const QByteArrayMatcher matcher(needle);
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    const int overlap = needle.size() - 1;
    int kept = 0;
    for (;;) {
        const qint64 n = file.read(buffer.data() + kept, buffer.size() - kept);
        if (n <= 0)
            return false;
        const int size = kept + int(n);
        if (matcher.indexIn(buffer.constData(), size) >= 0)
            return true;
        // A match may start in the last bytes of this piece.
        kept = qMin(overlap, size);
        memmove(buffer.data(), buffer.constData() + size - kept, size_t(kept));
    }
}

} // namespace

RequestBody::RequestBody(const QByteArray& bytes)
    : m_pieces{bytes, QByteArray()}
{
}

RequestBody::~RequestBody() = default;

QByteArray RequestBody::urlEncoded(const Fields& fields)
{
    // Everything but the unreserved characters is escaped, so '+', '&' and
    // '=' inside a value reach the server as themselves.
    QByteArray body;
    for (const auto& field : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return body;
}

bool RequestBody::setMultipart(const Fields& fields, const QString& filePath, const QByteArray& partName,
                               const QByteArray& fileName, QString& error)
{
    // The file goes out as it is read, from the one handle opened here.
    m_file.reset(new QFile(filePath));
    QByteArray boundary = newBoundary();
    bool readable = m_file->open(QIODevice::ReadOnly);
    while (readable && fileContains(*m_file, boundary)) {
        boundary = newBoundary();
        readable = m_file->seek(0);
    }
    if (!readable || !m_file->seek(0)) {
        error = QStringLiteral("cannot read the file to upload: %1").arg(m_file->errorString());
        m_file.reset();
        return false;
    }
    m_boundary = boundary;
    m_fileSize = m_file->size();
    m_fileLeft = m_fileSize;

    QByteArray before;
    for (const auto& field : fields) {
        before += "--" + boundary + "\r\n";
        before += "Content-Disposition: form-data; name=\"" + dispositionName(field.first.toUtf8()) + "\"\r\n\r\n";
        before += field.second.toUtf8() + "\r\n";
    }
    before += "--" + boundary + "\r\n";
    before += "Content-Disposition: form-data; name=\"" + dispositionName(partName) + "\"; filename=\"" +
              dispositionName(fileName) + "\"\r\n";
    before += "Content-Type: application/octet-stream\r\n\r\n";
    m_pieces[0] = before;
    m_pieces[1] = "\r\n--" + boundary + "--\r\n";
    return true;
}

QByteArray RequestBody::multipartType() const
{
    return m_boundary.isEmpty() ? QByteArray() : "multipart/form-data; boundary=" + m_boundary;
}

qint64 RequestBody::size() const
{
    return m_pieces[0].size() + m_fileSize + m_pieces[1].size();
}

void RequestBody::putHead(const QByteArray& head)
{
    m_pieces[0].prepend(head);
}

bool RequestBody::preparePiece()
{
    while (m_piece.isEmpty() && m_step < 3) {
        if (m_step == 1) {
            const qint64 n = qMin(WRITE_PIECE, m_fileLeft);
            m_piece.resize(int(n));
            if (n > 0 && m_file->read(m_piece.data(), n) != n) {
                m_piece.clear();
                return false;
            }
            m_fileLeft -= n;
            if (m_fileLeft == 0)
                ++m_step;
            continue;
        }
        const QByteArray& bytes = m_pieces[m_step / 2];
        m_piece = bytes.mid(int(m_offset), int(WRITE_PIECE));
        m_offset += m_piece.size();
        if (m_offset == bytes.size()) {
            ++m_step;
            m_offset = 0;
        }
    }
    return true;
}
