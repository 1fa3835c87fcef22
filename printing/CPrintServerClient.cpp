/*
 * Sends a forms XML or a return file to the print service as a multipart upload and keeps the
 * reply only when it is a PDF. printFormXml and printReturnFile each build the endpoint URL from
 * the host and the configured path, pick the uploaded file's name and part name, and pass a
 * callback that adds their request fields. upload posts the file and streams the reply through a
 * sink that checks the first five bytes against "%PDF-". It commits the PDF file only after a
 * complete 2xx answer. The text of the last failure stays in m_error for errorString.
 */
#include "CPrintServerClient.h"

#include "EntityEntry.h"
#include "LocalFormsInfo.h"
#include "ProductCode.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include "WaitCursor.h"
#include "WholeFile.h"

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QString>

#include <functional>

namespace {

// Sent only as the forversion and printfor fields of the return-file upload.
constexpr const char* FORM_VERSION = "2024";
constexpr const char* PRINT_FOR = "Quillet";
// How every PDF starts.
const QByteArray PDF_MAGIC = QByteArrayLiteral("%PDF-");

// Selects which of the two configured paths endpointUrl appends to the host.
enum Endpoint { ENDPOINT_FORM_XML, ENDPOINT_RETURN_FILE };

// "https://" + host + the endpoint's path. A path set without its leading
// "/" gets one, so it can never run on into the host name.
QByteArray endpointUrl(const std::string& host, Endpoint endpoint)
{
    // With no application object the path stays empty and becomes "/" below, so the URL ends at
    // the host's root.
    QString path;
    if (TabWndApp* app = theApp())
        path = endpoint == ENDPOINT_FORM_XML ? QString(app->config.PrintXmlPath) : QString(app->config.PrintReturnPath);
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    // Host and path are filled in by one arg call in a single pass, so a "%1" inside the host is
    // never replaced again.
    return QStringLiteral("%1%2%3").arg(QStringLiteral("https://"), QString::fromStdString(host), path).toUtf8();
}

} // namespace

// Posts the upload and keeps the reply only when it is a PDF. The PDF is
// written as it arrives into the temporary file of a QSaveFile, which
// replaces the file at pdfPath only once the whole PDF is in; an error page,
// an empty body, a lost connection or an answer past the bound removes the
// temporary file and leaves an earlier PDF there as it was.
int CPrintServerClient::upload(const QByteArray& url, const std::string& filePath, const char* fileName,
                               const char* partName, const std::function<void(QWebClient&)>& addFields,
                               const std::string& pdfPath)
{
    // m_error is cleared first, so an upload that yields a PDF leaves it empty.
    WaitCursor wait;
    m_error.clear();
    try {
        const QString path = QString::fromStdString(pdfPath);
        QWebClient client(url.constData(), filePath.c_str(), fileName, partName);
        // The bound is the smaller of m_maxPdfBytes and the free space on the PDF's disk: with the
        // 2 GiB default and 300 MB free, a reply may take at most 300 MB.
        client.setMaxReplySize(pdfBound(path, m_maxPdfBytes));
        addFields(client);

        // The first bytes decide: a 2xx answer that starts "%PDF-" goes to
        // the file, anything else is counted and dropped.
        enum { UNDECIDED, PDF, NOT_PDF } kind = UNDECIDED;
        // Holds the first bytes until five have arrived, since "%PDF-" may be split over several
        // chunks.
        QByteArray start;
        // The QSaveFile is opened only once the reply proves to be a PDF, so a refused reply never
        // touches the disk; uncommitted, it discards its temporary file.
        QSaveFile file(path);
        QString notWritten;
        // On a short write the file's error text goes to notWritten, which upload later turns into
        // PRINT_NOT_WRITTEN.
        auto write = [&](const char* data, qint64 size) {
            if (file.write(data, size) == size)
                return true;
            notWritten = file.errorString();
            return false;
        };
        // Returning true keeps the download going; it returns false only when writing fails. A
        // reply that is not a PDF is still read to its end, but its bytes are dropped.
        auto sink = [&](const char* data, qint64 size) {
            if (kind == NOT_PDF)
                return true;
            if (kind == PDF)
                return write(data, size);
            // The status is checked on the first chunk, so an error page is never copied.
            const int status = client.httpStatus();
            if (status < 200 || status > 299) {
                kind = NOT_PDF;
                return true;
            }
            // Takes only as many bytes as the magic still lacks. Chunks "%P" then "DF-1.7": the
            // first adds 2, the second adds 3 (wanted = 3), leaving "1.7" for the file.
            const qint64 wanted = qMin<qint64>(size, PDF_MAGIC.size() - start.size());
            start.append(data, int(wanted));
            // A partial prefix passes, so "%P" waits for more, while "<h" ends as NOT_PDF at once.
            if (!PDF_MAGIC.startsWith(start)) {
                kind = NOT_PDF;
                return true;
            }
            // The chunk is used up with the prefix still short, so wait for the next chunk.
            if (start.size() < PDF_MAGIC.size())
                return true;
            kind = PDF;
            // When isSymbolicLink holds for path, the download stops with linkRefusal's text as
            // the reason, and the file is never opened.
            if (isSymbolicLink(path)) {
                notWritten = linkRefusal(path);
                return false;
            }
            if (!file.open(QIODevice::WriteOnly)) {
                notWritten = file.errorString();
                return false;
            }
            // The buffered magic is written first, then the rest of this chunk after the wanted
            // bytes already taken.
            return write(start.constData(), start.size()) && write(data + wanted, size - wanted);
        };

        const bool answered = client.postAndStreamDownload(sink);
        // Checked before the transfer result, so a write failure is the reason reported, whatever
        // postAndStreamDownload returned.
        if (!notWritten.isEmpty()) {
            qWarning().noquote() << "PDF not written:" << notWritten;
            m_error = QStringLiteral("the PDF could not be written: %1").arg(notWritten);
            return CPrintServerClient::PRINT_NOT_WRITTEN;
        }
        if (!answered) {
            m_error = client.errorString();
            qWarning().noquote() << "print service not reached:" << m_error;
            return CPrintServerClient::PRINT_NO_REPLY;
        }
        const int status = client.httpStatus();
        // An empty body, or a complete reply shorter than five bytes, leaves kind UNDECIDED and
        // ends here too.
        if (status < 200 || status > 299 || kind != PDF) {
            qWarning() << "print service answered without a PDF: status" << status;
            m_error = client.errorString().isEmpty() ? QStringLiteral("the answer is not a PDF") : client.errorString();
            return CPrintServerClient::PRINT_NOT_PDF;
        }
        // Only now does the PDF replace the file at pdfPath; every earlier return leaves the file
        // there as it was.
        if (!file.commit()) {
            qWarning().noquote() << "PDF not written:" << file.errorString();
            m_error = QStringLiteral("the PDF could not be written: %1").arg(file.errorString());
            return CPrintServerClient::PRINT_NOT_WRITTEN;
        }
        return CPrintServerClient::PRINT_OK;
    } catch (...) {
        m_error = QStringLiteral("the upload ended with an exception");
        return CPrintServerClient::PRINT_FAILED;
    }
}

qint64 CPrintServerClient::pdfBound(const QString& pdfPath, qint64 limit)
{
    // The free space is read for the folder that will hold the PDF; an invalid or unready volume
    // leaves only the limit.
    const QStorageInfo storage(QFileInfo(pdfPath).absolutePath());
    if (storage.isValid() && storage.isReady())
        return qMin(limit, storage.bytesAvailable());
    return limit;
}

void CPrintServerClient::setMaxPdfBytes(qint64 bytes)
{
    m_maxPdfBytes = bytes;
}

void CPrintServerClient::setServer(const std::string& host, const std::string& user, const std::string& password)
{
    this->host = host;
    this->user = user;
    this->password = password;
}

void CPrintServerClient::addAccountItems(QWebClient& client)
{
    // The account fields both uploads share: the credentials given to setServer, then the product
    // code.
    client.addQueryItem(QStringLiteral("username"), QString::fromStdString(user));
    client.addQueryItem(QStringLiteral("password"), QString::fromStdString(password));
    client.addQueryItem(QStringLiteral("sfwrver"), QString::fromLatin1(PRODUCT_CODE));
}

int CPrintServerClient::printFormXml(int formType, const std::string& xmlPath, const std::string& pdfPath)
{
    return upload(
        endpointUrl(host, ENDPOINT_FORM_XML), xmlPath, "qllt001.xml", "xmlforpdf",
        [this, formType](QWebClient& client) {
            client.addQueryItem(QStringLiteral("formname"), QString::fromLatin1(getFormShortName(formType)));
            addAccountItems(client);
        },
        pdfPath);
}

int CPrintServerClient::printReturnFile(int formType, int entityType, const std::string& returnPath,
                                        const std::string& pdfPath)
{
    return upload(
        endpointUrl(host, ENDPOINT_RETURN_FILE), returnPath, "qllt002.qlt", "qltforpdf",
        [this, formType, entityType](QWebClient& client) { addCommonQueryItems(client, formType, entityType); },
        pdfPath);
}

void CPrintServerClient::addCommonQueryItems(QWebClient& client, int formType, int entityType)
{
    // The fields go in this order: form name, an optional subtype, the account fields, then
    // version and printfor.
    client.addQueryItem(QStringLiteral("formname"), QString::fromLatin1(getFormShortName(formType)));
    // The service tells a corporation's and a trust's forms apart; other
    // taxpayers send no subtype at all.
    if (entityType == EntityEntry::ENTITY_CORP)
        client.addQueryItem(QStringLiteral("subtype"), QStringLiteral("T2"));
    else if (entityType == EntityEntry::ENTITY_TRUST)
        client.addQueryItem(QStringLiteral("subtype"), QStringLiteral("T3"));
    addAccountItems(client);
    client.addQueryItem(QStringLiteral("forversion"), QString::fromLatin1(FORM_VERSION));
    client.addQueryItem(QStringLiteral("printfor"), QString::fromLatin1(PRINT_FOR));
}
