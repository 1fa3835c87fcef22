#pragma once

// The agency's services at a local HTTPS peer, as the filing clients' tests
// set them up.
#include "FilingTestFiles.h"
#include "HttpsTestFixture.h"
#include "QWebClient.h"
#include "TabWndApp.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace filingtest {

class AgencyPeer
{
public:
    // Once, from initTestCase: the peer up with a certificate the test
    // trusts, the application initialized, and web calls that give up soon.
    // False (see errorString) on failure.
    bool setUp()
    {
        if (!m_https.setUp()) {
            m_error = m_https.errorString();
            return false;
        }
        if (theApp()->initialize() != 0) {
            m_error = QStringLiteral("the application did not initialize");
            return false;
        }
        QWebClient::setDefaultTimeout(1500);
        return true;
    }

    QString errorString() const { return m_error; }

    // Before each test: the peer holding no replies or requests, the filing
    // and signing services at it, no testing mode, the filing report as
    // asked, and no filing log or result of an earlier test. The caller sets
    // what its own service reads besides.
    bool reset(bool filingReport)
    {
        const bool cleared = m_https.peer().clear();
        CT1AppConfig& config = theApp()->config;
        config.EOLSERVER = m_https.peer().host();
        config.eSignHost = m_https.peer().host();
        config.MODEDEBUG = false;
        config.FilingReport = filingReport;
        QFile::remove(runFile(false));
        QFile::remove(runFile(true));
        return cleared;
    }

    HttpsTestPeer& peer() { return m_https.peer(); }

private:
    HttpsTestFixture m_https;
    QString m_error;
};

// The answer sent deflated with a line break after its compressed stream,
// which the web client drops and remarks on.
inline HttpsTestPeer::Reply deflatedWithAByteAfter(const QByteArray& answer)
{
    HttpsTestPeer::Reply reply = HttpsTestPeer::Reply::ok(qCompress(answer).mid(4) + "\n", "text/xml");
    reply.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
    return reply;
}

} // namespace filingtest
