// The print service's PDF at a local HTTPS peer: a PDF far past the bound of
// other answers is written whole as it arrives, and an answer past the
// client's bound, endless, with a flooded head, cut inside its compressed
// stream or inflating too far ends as no reply, with the temporary file gone
// and an earlier PDF kept.
#include "CPrintServerClient.h"
#include "ExchangeWatch.h"
#include "HttpsTestFixture.h"
#include "QWebClient.h"
#include "TabWndApp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(HttpsTestPeer::Reply)

using Reply = HttpsTestPeer::Reply;

namespace {

const QByteArray PDF_START = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
const QByteArray EARLIER = "%PDF-1.4 the earlier print";
constexpr qint64 MIB = 1024 * 1024;

QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace

class TestPrintServerClient : public QObject
{
    Q_OBJECT

private:
    HttpsTestFixture m_https;
    QTemporaryDir m_dir;

    QString returnFile()
    {
        const QString path = m_dir.filePath("abc.qlt");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("a return file");
        return path;
    }

    int print(CPrintServerClient& client, const QString& returnPath)
    {
        return client.printReturnFile(177, 2, returnPath.toStdString(), (returnPath + ".pdf").toStdString());
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(theApp()->initialize(), 0);
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_https.setUp(), qPrintable(m_https.errorString()));
        theApp()->config.PrintReturnPath = QStringLiteral("/render/qlt");
    }

    void init()
    {
        QVERIFY(m_https.peer().clear());
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    // 64 MiB, past the 40 MiB the client used to take: saved byte for byte
    // in place of the earlier PDF, never held whole in memory.
    void largePdfIsSavedWhole()
    {
        const qint64 size = 64 * MIB;
        QVERIFY(m_https.peer().setReply(Reply::hugeWithStart(size, PDF_START, "application/pdf")));
        const QString path = returnFile();
        QVERIFY(QFile(path + ".pdf").open(QIODevice::WriteOnly));

        CPrintServerClient client;
        client.setServer(m_https.peer().host().toStdString(), "prep@example.org", "pw");
        ExchangeWatch watch;
        QCOMPARE(print(client, path), int(CPrintServerClient::PRINT_OK));
        QCOMPARE(client.errorString(), QString());
        QVERIFY2(watch.peakGrowthMiB() < 16, qPrintable(QString::number(watch.peakGrowthMiB())));
        QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
        QVERIFY2(watch.keptTurning(), qPrintable(watch.summary()));

        QCOMPARE(QFileInfo(path + ".pdf").size(), size);
        QCryptographicHash expected(QCryptographicHash::Sha256);
        expected.addData(Reply::hugeBodyBytes(size, PDF_START));
        QCOMPARE(sha256Of(path + ".pdf"), expected.result());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"abc.qlt", "abc.qlt.pdf"}));
        QCOMPARE(m_https.peer().requests().size(), 1);
    }

    void refusedAnswerKeepsTheEarlierPdf_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<qint64>("maxPdf");
        QTest::addColumn<QString>("expected");
        const QString tooLarge = QStringLiteral("answer too large (over 8 MiB)");
        const QString headTooLarge = QStringLiteral("answer headers too large (over 64 KiB)");
        const qint64 bound = 8 * MIB;
        QTest::newRow("an endless PDF") << Reply::endless(PDF_START, "application/pdf") << bound << tooLarge;
        QTest::newRow("a PDF announced past the bound")
            << Reply::hugeWithStart(8 * MIB + 1, PDF_START, "application/pdf") << bound << tooLarge;
        QTest::newRow("20 MiB of header lines") << Reply::headerFlood(20 * MIB) << bound << headTooLarge;
        QTest::newRow("one header line of 100 MiB") << Reply::longHeader(100 * MIB) << bound << headTooLarge;
        // Its length is reached but its compressed stream is not: half a PDF
        // (of compressed streams, as a PDF's are, which inflate no further).
        QByteArray streams(200 * 1000, Qt::Uninitialized);
        QRandomGenerator(66).fillRange(reinterpret_cast<quint32*>(streams.data()), streams.size() / 4);
        QTest::newRow("a gzip PDF cut inside its stream")
            << Reply::compressed(PDF_START + streams + "\n%%EOF\n", Reply::Gzip, "application/pdf", 100 * 1000) << bound
            << QStringLiteral("malformed answer (its compressed body)");
        // About 1 MB of gzip inflating to 1 GiB, far under the bound of a PDF.
        QTest::newRow("an inflation bomb")
            << Reply::inflationBomb(1024 * MIB, PDF_START, "application/pdf") << CPrintServerClient::MAX_PDF_BYTES
            << "answer too large (inflating past 200 times its compressed size)";
    }

    // Ends as no reply within the time-out: the temporary file removed, the
    // earlier PDF as it was, the event loop turning all along.
    void refusedAnswerKeepsTheEarlierPdf()
    {
        QFETCH(Reply, reply);
        QFETCH(qint64, maxPdf);
        QFETCH(QString, expected);
        QVERIFY(m_https.peer().setReply(reply));
        const QString path = returnFile();
        QFile earlier(path + ".pdf");
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(EARLIER);
        earlier.close();

        CPrintServerClient client;
        client.setServer(m_https.peer().host().toStdString(), "prep@example.org", "pw");
        client.setMaxPdfBytes(maxPdf);
        ExchangeWatch watch;
        QCOMPARE(print(client, path), int(CPrintServerClient::PRINT_NO_REPLY));
        QCOMPARE(client.errorString(), expected);
        QVERIFY2(watch.stayedResponsive(), qPrintable(watch.summary()));
        QVERIFY2(watch.keptTurning(), qPrintable(watch.summary()));
        QVERIFY2(watch.peakGrowthMiB() < 32, qPrintable(QString::number(watch.peakGrowthMiB())));

        QFile kept(path + ".pdf");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), EARLIER);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"abc.qlt", "abc.qlt.pdf"}));
        QCOMPARE(m_https.peer().requests().size(), 1);
    }

    // The bound of a PDF is the limit, or the free space of the disk the PDF
    // goes to when that is less.
    void boundIsTheFreeSpace()
    {
        const QString pdfPath = m_dir.filePath("abc.qlt.pdf");
        QCOMPARE(CPrintServerClient::pdfBound(pdfPath, 1000), qint64(1000));
        const qint64 bound = CPrintServerClient::pdfBound(pdfPath, std::numeric_limits<qint64>::max());
        const qint64 free = QStorageInfo(m_dir.path()).bytesAvailable();
        QVERIFY(bound > 0);
        // Other programs write meanwhile: loosely the same.
        QVERIFY2(qAbs(bound - free) < 256 * MIB, qPrintable(QStringLiteral("%1 %2").arg(bound).arg(free)));
    }
};

int main(int argc, char* argv[])
{
    TabWndApp* app = TabWndApp::instance(argc, argv);
    int result = 0;
    {
        TestPrintServerClient test;
        result = QTest::qExec(&test, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_printserverclient.moc"
