#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class QFile;

// The bytes of a request that go out after its head: bytes as they are, or a
// multipart form whose file is read a piece at a time as it goes out, so
// that neither a large file nor its encryption holds the event loop.
class RequestBody
{
public:
    using Fields = QList<QPair<QString, QString>>;

    // A body of these bytes.
    explicit RequestBody(const QByteArray& bytes = QByteArray());
    ~RequestBody();
    RequestBody(const RequestBody&) = delete;
    RequestBody& operator=(const RequestBody&) = delete;

    // The fields as an application/x-www-form-urlencoded body.
    static QByteArray urlEncoded(const Fields& fields);

    // Makes this a multipart/form-data body: the fields, then the file at
    // filePath in the part partName under fileName, with a boundary the file
    // does not hold. False, with the cause in error, when the file cannot be
    // read: a request without its file would be taken for a complete one.
    bool setMultipart(const Fields& fields, const QString& filePath, const QByteArray& partName,
                      const QByteArray& fileName, QString& error);
    // The content type of the body as it stands: the multipart one with its
    // boundary, or an empty text for bytes as they are.
    QByteArray multipartType() const;

    qint64 size() const;
    // Puts the request's head before the body's first byte.
    void putHead(const QByteArray& head);

    // Makes ready the piece that goes out next, read from the file when the
    // file's turn comes; false when the file gave fewer bytes than it had at
    // the start.
    bool preparePiece();
    // The piece made ready; empty once the whole body is out.
    const QByteArray& piece() const { return m_piece; }
    // The piece has been handed to the socket.
    void pieceTaken() { m_piece.clear(); }
    // Whether every byte was handed to the socket.
    bool isOut() const { return m_step == 3 && m_piece.isEmpty(); }

private:
    QByteArray m_pieces[2]; // the bytes before the file and after it
    std::unique_ptr<QFile> m_file;
    qint64 m_fileSize = 0;
    QByteArray m_boundary;

    int m_step = 0; // writing the bytes before the file, the file, the bytes after it
    qint64 m_offset = 0;
    qint64 m_fileLeft = 0;
    QByteArray m_piece;
};
