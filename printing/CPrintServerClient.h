#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

class QWebClient;

// The client of the maker's print service, which renders an uploaded forms
// XML or return file as a PDF. Host and account are byte strings of UTF-8
// text; the endpoint paths are the settings PrintXmlPath and PrintReturnPath.
// The reply is kept only when it is a PDF: it is written to a temporary file
// as it arrives (up to maxPdfBytes and the free space of the PDF's disk) and
// then replaces the file at pdfPath whole; any other outcome removes the
// temporary file and leaves the file at pdfPath as it was.
class CPrintServerClient
{
public:
    enum Result {
        PRINT_OK = 0,
        // The PDF came but could not be written beside the return.
        PRINT_NOT_WRITTEN = 96,
        // No answer: the file to upload unreadable, no connection, a refused
        // certificate, a reply cut short or not HTTP, no reply in time, a
        // reply past its bound.
        PRINT_NO_REPLY = 97,
        // An answer without a PDF: a status outside 2xx, or a body that does
        // not start "%PDF-" (an error page, an empty body).
        PRINT_NOT_PDF = 98,
        // An exception ended the upload.
        PRINT_FAILED = 99,
    };

    // The largest PDF taken: the service renders whole returns, and a T106
    // of thousands of slips runs far past the bound of other answers.
    static constexpr qint64 MAX_PDF_BYTES = qint64(2) * 1024 * 1024 * 1024;

    void setServer(const std::string& host, const std::string& user, const std::string& password);

    // Uploads the forms XML at xmlPath (as "qllt001.xml", part "xmlforpdf")
    // and writes the PDF to pdfPath. Paths are UTF-8.
    int printFormXml(int formType, const std::string& xmlPath, const std::string& pdfPath);
    // Uploads the return file at returnPath (as "qllt002.qlt", part
    // "qltforpdf") and writes the PDF to pdfPath.
    int printReturnFile(int formType, int entityType, const std::string& returnPath, const std::string& pdfPath);
    // The request fields of the return-file upload, in the service's order.
    void addCommonQueryItems(QWebClient& client, int formType, int entityType);

    // The largest PDF this client takes (MAX_PDF_BYTES unless set; tests
    // lower it); a longer answer ends as PRINT_NO_REPLY.
    void setMaxPdfBytes(qint64 bytes);
    // The bound of a PDF to be written at pdfPath: limit, or the free space
    // of the disk that holds the file when that is less.
    static qint64 pdfBound(const QString& pdfPath, qint64 limit);

    // Why the last upload gave no PDF, in a few words for the user; empty
    // after a PDF.
    QString errorString() const { return m_error; }

private:
    int upload(const QByteArray& url, const std::string& filePath, const char* fileName, const char* partName,
               const std::function<void(QWebClient&)>& addFields, const std::string& pdfPath);
    void addAccountItems(QWebClient& client);

    std::string host;
    std::string user;
    std::string password;
    QString m_error;
    qint64 m_maxPdfBytes = MAX_PDF_BYTES;
};
