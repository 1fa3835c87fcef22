#include "CPrintServerClient.h"

#include "EntityEntry.h"
#include "LocalFormsInfo.h"
#include "ProductCode.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include "WaitCursor.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QString>

#include <functional>

namespace {

constexpr const char* FORM_VERSION = "2024";
constexpr const char* PRINT_FOR = "Quillet";
constexpr const char* PDF_MAGIC = "%PDF-";

enum Endpoint { ENDPOINT_FORM_XML, ENDPOINT_RETURN_FILE };

// "https://" + host + the endpoint's path. A path set without its leading
// "/" gets one, so it can never run on into the host name.
QByteArray endpointUrl(const std::string& host, Endpoint endpoint)
{
    QString path;
    if (TabWndApp* app = theApp())
        path = endpoint == ENDPOINT_FORM_XML ? QString(app->config.PrintXmlPath) : QString(app->config.PrintReturnPath);
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return QStringLiteral("%1%2%3").arg(QStringLiteral("https://"), QString::fromStdString(host), path).toUtf8();
}

} // namespace

// Posts the upload and keeps the reply only when it is a PDF: it replaces
// the file at pdfPath whole (QSaveFile), so an error page, an empty body or
// a lost connection never leaves a file that could pass for the PDF, and an
// earlier PDF there stays as it was.
int CPrintServerClient::upload(const QByteArray& url, const std::string& filePath, const char* fileName, const char* partName,
                 const std::function<void(QWebClient&)>& addFields, const std::string& pdfPath)
{
    WaitCursor wait;
    m_error.clear();
    try {
        QWebClient client(url.constData(), filePath.c_str(), fileName, partName);
        client.setMaxReplySize(QWebClient::maxDocumentReplyBytes);
        addFields(client);
        QByteArray body;
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        if (!client.postAndExpectFileDownload(&stream)) {
            m_error = client.errorString();
            qWarning().noquote() << "print service not reached:" << m_error;
            return CPrintServerClient::PRINT_NO_REPLY;
        }
        buffer.close();
        const int status = client.httpStatus();
        if (status < 200 || status > 299 || !body.startsWith(PDF_MAGIC)) {
            qWarning() << "print service answered without a PDF: status" << status << "bytes" << body.size();
            m_error = client.errorString().isEmpty() ? QStringLiteral("the answer is not a PDF") : client.errorString();
            return CPrintServerClient::PRINT_NOT_PDF;
        }
        QString reason;
        if (!writeWholeFile(QString::fromStdString(pdfPath), body, &reason)) {
            qWarning().noquote() << "PDF not written:" << reason;
            m_error = QStringLiteral("the PDF could not be written: %1").arg(reason);
            return CPrintServerClient::PRINT_NOT_WRITTEN;
        }
        return CPrintServerClient::PRINT_OK;
    } catch (...) {
        m_error = QStringLiteral("the upload ended with an exception");
        return CPrintServerClient::PRINT_FAILED;
    }
}

void CPrintServerClient::setServer(const std::string& host, const std::string& user, const std::string& password)
{
    this->host = host;
    this->user = user;
    this->password = password;
}

void CPrintServerClient::addAccountItems(QWebClient& client)
{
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
