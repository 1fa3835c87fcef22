/*
 * Makes a small certificate set with the openssl command: makeCa writes a shared request
 * configuration and a self-signed CA, makeServer signs a new server key with a chosen CA, and
 * generate runs them in the order they need. File names come from baseName, so the path accessors
 * find what generate wrote.
 */
#include "TestPki.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

// Maps each certificate kind to the stem of its .pem, .key, .csr and .ext files; a value outside
// the enum gives an empty stem.
QString baseName(TestPki::ServerCertificate which)
{
    switch (which) {
    case TestPki::Trusted:
        return QStringLiteral("server");
    case TestPki::UntrustedIssuer:
        return QStringLiteral("server-untrusted");
    case TestPki::WrongHostName:
        return QStringLiteral("server-wronghost");
    }
    return QString();
}

// A configuration of our own, so the system's openssl.cnf adds nothing.
const char caConfig[] = "[req]\n"
                        "distinguished_name = dn\n"
                        "x509_extensions = ca_ext\n"
                        "prompt = no\n"
                        "[dn]\n"
                        "[ca_ext]\n"
                        "basicConstraints = critical, CA:TRUE\n"
                        "keyUsage = critical, keyCertSign, cRLSign\n"
                        "subjectKeyIdentifier = hash\n";

} // namespace

TestPki::TestPki(const QString& folder)
    : m_folder(folder)
{
}

QString TestPki::errorString() const
{
    return m_error;
}

QString TestPki::path(const QString& fileName) const
{
    return QDir(m_folder).filePath(fileName);
}

QString TestPki::caCertificatePath() const
{
    return path(QStringLiteral("ca.pem"));
}

QString TestPki::certificatePath(ServerCertificate which) const
{
    return path(baseName(which) + QStringLiteral(".pem"));
}

QString TestPki::keyPath(ServerCertificate which) const
{
    return path(baseName(which) + QStringLiteral(".key"));
}

bool TestPki::openssl(const QStringList& arguments)
{
    QProcess process;
    // Merged channels put openssl's own error output into the message built below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // Failure covers a run over 30 seconds, a crash or a nonzero exit; only the first argument,
    // the subcommand, names it in the message.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2 %3")
                      .arg(arguments.value(0), process.errorString(), QString::fromLocal8Bit(process.readAll()));
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return true;
}

bool TestPki::makeCa(const QString& name, const QString& subject)
{
    QFile config(path(QStringLiteral("ca.cnf")));
    // The configuration is written once and reused: the second CA and every server request read
    // the same ca.cnf, so makeCa must run before makeServer.
    if (!config.exists()) {
        if (!config.open(QIODevice::WriteOnly) || config.write(caConfig) < 0) {
            m_error = config.errorString();
            return false;
        }
        config.close();
    }
    // A self-signed P-256 CA with an unencrypted key, valid for two days, written to name.key and
    // name.pem.
    return openssl({"req", "-x509", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-days", "2", "-config", config.fileName(), "-subj", subject, "-keyout", path(name + ".key"),
                    "-out", path(name + ".pem")});
}

bool TestPki::makeServer(ServerCertificate which, const QString& caName, const QString& altNames)
{
    const QString base = baseName(which);
    QFile extensions(path(base + ".ext"));
    if (!extensions.open(QIODevice::WriteOnly) || extensions.write("basicConstraints = CA:FALSE\n"
                                                                   "keyUsage = critical, digitalSignature\n"
                                                                   "extendedKeyUsage = serverAuth\n"
                                                                   "subjectAltName = " +
                                                                   altNames.toUtf8() + "\n") < 0) {
        m_error = extensions.errorString();
        return false;
    }
    extensions.close();
    // First a new key and a request under CN=base, then that request signed by the CA named caName
    // with the extensions above; the signing runs only when the request succeeded. Serials follow
    // the enum: Trusted gets 2, UntrustedIssuer 3, WrongHostName 4.
    return openssl({"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-config",
                    path("ca.cnf"), "-subj", "/CN=" + base, "-keyout", keyPath(which), "-out", path(base + ".csr")}) &&
           openssl({"x509", "-req", "-in", path(base + ".csr"), "-CA", path(caName + ".pem"), "-CAkey",
                    path(caName + ".key"), "-set_serial", QString::number(int(which) + 2), "-days", "2", "-extfile",
                    extensions.fileName(), "-out", certificatePath(which)});
}

bool TestPki::generate()
{
    if (!QDir().mkpath(m_folder)) {
        m_error = QStringLiteral("cannot make %1").arg(m_folder);
        return false;
    }
    const QString local = QStringLiteral("IP:127.0.0.1, DNS:localhost");
    // Stops at the first failing step, leaving its error in m_error; UntrustedIssuer is signed by
    // other-ca, which trustTestCa never adds.
    return makeCa("ca", "/CN=Quillet Test CA") && makeCa("other-ca", "/CN=Untrusted Test CA") &&
           makeServer(Trusted, "ca", local) && makeServer(UntrustedIssuer, "other-ca", local) &&
           makeServer(WrongHostName, "ca", QStringLiteral("DNS:wrong.example"));
}

bool TestPki::trustTestCa() const
{
    // Empty when ca.pem is missing or holds no certificate, as before generate has run.
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(caCertificatePath());
    if (ca.isEmpty())
        return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(ca);
    // Changes the process-wide default, so the trust holds for every configuration made from it
    // later in the run.
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}
