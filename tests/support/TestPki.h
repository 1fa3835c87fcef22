#pragma once

#include <QString>

// Test certificates made with openssl in a folder of the test's (its
// temporary folder): a test CA, a second CA that no test trusts, and server
// certificates for the local HTTPS peer. Nothing here is kept in the tree.
class TestPki
{
public:
    enum ServerCertificate {
        Trusted, // from the test CA, for 127.0.0.1 and localhost
        UntrustedIssuer, // from the other CA, for 127.0.0.1 and localhost
        WrongHostName, // from the test CA, for a name that is not this host
    };

    explicit TestPki(const QString& folder);

    // Makes every key and certificate; false (see errorString) when openssl
    // failed.
    bool generate();
    QString errorString() const;

    QString caCertificatePath() const;
    QString certificatePath(ServerCertificate which) const;
    QString keyPath(ServerCertificate which) const;

    // Adds the test CA to the trusted CAs of the default SSL configuration,
    // the one every new request starts from.
    bool trustTestCa() const;

private:
    bool openssl(const QStringList& arguments);
    bool makeCa(const QString& name, const QString& subject);
    bool makeServer(ServerCertificate which, const QString& caName, const QString& altNames);
    QString path(const QString& fileName) const;

    QString m_folder;
    QString m_error;
};
