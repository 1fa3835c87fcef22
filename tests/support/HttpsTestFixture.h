#pragma once

#include "HttpsTestPeer.h"
#include "TestPki.h"

#include <QTemporaryDir>

// What a test of a web client needs: a temporary folder with the test
// certificates, the test CA trusted, and a peer serving the trusted
// certificate.
class HttpsTestFixture
{
public:
    HttpsTestFixture();

    // Call once, from initTestCase; false (see errorString) on failure.
    bool setUp();
    QString errorString() const;

    // A path in the temporary folder.
    QString filePath(const QString& name) const;
    TestPki& pki();
    HttpsTestPeer& peer();

private:
    QTemporaryDir m_dir;
    TestPki m_pki;
    HttpsTestPeer m_peer;
    QString m_error;
};
