/*
 * Bundles a temporary folder, test certificates kept in its "pki" subfolder, and a peer process.
 * setUp brings these up in order and records the first failure's message.
 */
#include "HttpsTestFixture.h"

HttpsTestFixture::HttpsTestFixture()
    : m_pki(m_dir.filePath(QStringLiteral("pki")))
{
}

bool HttpsTestFixture::setUp()
{
    // Each step runs only if the one before succeeded; only the failed step's message is kept.
    if (!m_dir.isValid())
        m_error = QStringLiteral("no temporary folder: %1").arg(m_dir.errorString());
    else if (!m_pki.generate())
        m_error = m_pki.errorString();
    else if (!m_pki.trustTestCa())
        m_error = QStringLiteral("cannot read the test CA");
    else if (!m_peer.start(m_pki))
        m_error = m_peer.errorString();
    else
        return true;
    return false;
}

QString HttpsTestFixture::errorString() const
{
    return m_error;
}

QString HttpsTestFixture::filePath(const QString& name) const
{
    return m_dir.filePath(name);
}

TestPki& HttpsTestFixture::pki()
{
    return m_pki;
}

HttpsTestPeer& HttpsTestFixture::peer()
{
    return m_peer;
}
