/*
 * Table-driven tests of the program's input checks and text helpers. They cover business names,
 * partnership IDs, Canadian postal codes, e-mail addresses, postal code and phone normalisation,
 * date formatting, the current-time helpers with their fixed-clock override, money parsing,
 * file-name cleaning and folder creation. Each _data slot builds named rows, and its partner slot
 * feeds every row to one function and compares the result. The checks take UTF-8 bytes, so text
 * rows pass through toUtf8 first. fixedCurrentTime sets a process-wide fixed time and lifts it
 * again before it ends.
 */
#include "Checks.h"
#include "FileNames.h"
#include "Formats.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestChecks : public QObject
{
    Q_OBJECT

private slots:
    void businessNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::newRow("simple") << "Acme Holdings Ltd." << true;
        QTest::newRow("ampersand and apostrophe") << "Smith & O'Neil Partners" << true;
        QTest::newRow("digits first") << "123 Bay Street Holdings" << true;
        // The accented row passes after toUtf8, so multi-byte UTF-8 letters count as letters.
        QTest::newRow("accents") << "Société Générale du Québec" << true;
        QTest::newRow("numbered company") << "1234567 Ontario Inc." << true;
        // Surrounding blanks are accepted but blanks alone are not, so emptiness is judged on what
        // lies between the outer blanks.
        QTest::newRow("surrounding blanks") << "  Acme  " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("starts with punctuation") << "-Acme" << false;
        QTest::newRow("angle brackets") << "Acme <Canada>" << false;
        QTest::newRow("control character") << "Acme\tLtd" << false;
        // 175 characters is the longest name accepted, and 176 is refused.
        QTest::newRow("too long") << QString(176, QLatin1Char('a')) << false;
        QTest::newRow("longest") << QString(175, QLatin1Char('a')) << true;
    }

    void businessNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QCOMPARE(CheckBusiName(name.toUtf8().constData()), ok);
    }

    void partnershipIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("ok");
        // The accepted shape is nine digits, then RZ in either case, then four digits. Each
        // refused row breaks one part of that shape, for example eight digits in the root or five
        // in the account.
        QTest::newRow("valid") << "123456789RZ0001" << true;
        QTest::newRow("lower case program") << "123456789rz0001" << true;
        QTest::newRow("only the joiner") << "RZ" << false;
        QTest::newRow("business program") << "123456789RC0001" << false;
        QTest::newRow("short root") << "12345678RZ0001" << false;
        QTest::newRow("long account") << "123456789RZ00011" << false;
        QTest::newRow("letters in root") << "12345678ARZ0001" << false;
        QTest::newRow("blank inside") << "123456789 RZ0001" << false;
        QTest::newRow("empty") << "" << false;
    }

    void partnershipIds()
    {
        QFETCH(QString, id);
        QFETCH(bool, ok);
        QCOMPARE(CheckPartnershipID(id.toUtf8().constData()), ok);
    }

    void postalCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        // Accepted codes are letter-digit-letter, a single blank, then digit-letter-digit, in
        // either case and with outer blanks allowed. D, W and Z are refused as the first letter,
        // but W is accepted in third place.
        QTest::newRow("Ottawa") << "K1A 0B1" << true;
        QTest::newRow("Vancouver") << "V6B 4Y8" << true;
        QTest::newRow("lower case") << "m5v 3l9" << true;
        QTest::newRow("surrounding blanks") << " H2Y 1C6 " << true;
        QTest::newRow("no blank") << "K1A0B1" << false;
        QTest::newRow("hyphen") << "K1A-0B1" << false;
        QTest::newRow("two blanks") << "K1A  0B1" << false;
        QTest::newRow("letter D unused") << "D1A 0B1" << false;
        QTest::newRow("W never first") << "W1A 0B1" << false;
        QTest::newRow("W later is fine") << "K1W 0B1" << true;
        QTest::newRow("Z never first") << "Z1A 0B1" << false;
        QTest::newRow("digits swapped") << "1KA 0B1" << false;
        QTest::newRow("US zip") << "90210" << false;
        QTest::newRow("empty") << "" << false;
    }

    void postalCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, ok);
        QCOMPARE(CheckCAPostCode(code.toUtf8().constData()), ok);
    }

    // The address as typed, as UTF-8 bytes (one row is not UTF-8).
    void emailAddresses_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("expected");
        QTest::newRow("plain") << QByteArray("ann.lee@example.org") << true;
        QTest::newRow("sub-domain and plus tag") << QByteArray("a+tax@mail.example.co.uk") << true;
        QTest::newRow("signs in the local part") << QByteArray("o'neil_{x}~!#$%&*/=?^`|-@ex.ca") << true;
        QTest::newRow("hyphen inside a label") << QByteArray("x@my-firm.ca") << true;
        QTest::newRow("accented local part and domain")
            << QString("jos\u00e9@soci\u00e9t\u00e9.qc.ca").toUtf8() << true;
        QTest::newRow("punycode top-level domain") << QByteArray("x@example.xn--p1ai") << true;
        // 64 bytes is the longest local part accepted, and 65 is refused.
        QTest::newRow("longest local part") << QByteArray(64, 'a') + "@ex.ca" << true;
        QTest::newRow("local part too long") << QByteArray(65, 'a') + "@ex.ca" << false;
        // 2 + 250 + 3 gives 255 bytes in all.
        QTest::newRow("address too long") << "a@" + QByteArray(250, 'b') + ".ca" << false;
        // Every part within its own limit: only the whole length decides.
        const QByteArray longDomain = QByteArray(63, 'b') + '.' + QByteArray(63, 'c') + '.';
        QTest::newRow("longest address") << QByteArray(64, 'a') + '@' + longDomain + QByteArray(61, 'd') << true;
        QTest::newRow("one character over the longest address")
            << QByteArray(64, 'a') + '@' + longDomain + QByteArray(62, 'd') << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("no at sign") << QByteArray("ann.example.org") << false;
        QTest::newRow("two at signs") << QByteArray("ann@lee@example.org") << false;
        QTest::newRow("nothing before at") << QByteArray("@example.org") << false;
        QTest::newRow("nothing after at") << QByteArray("ann@") << false;
        QTest::newRow("domain without dot") << QByteArray("ann@localhost") << false;
        QTest::newRow("one-letter top-level domain") << QByteArray("ann@example.c") << false;
        // A top-level domain made only of digits is refused, so a dotted number is not taken as a
        // domain.
        QTest::newRow("digits as top-level domain") << QByteArray("ann@10.0.0.1") << false;
        QTest::newRow("empty domain label") << QByteArray("ann@example..org") << false;
        QTest::newRow("domain starts with dot") << QByteArray("ann@.example.org") << false;
        QTest::newRow("label starts with hyphen") << QByteArray("ann@-firm.ca") << false;
        QTest::newRow("local part starts with dot") << QByteArray(".ann@example.org") << false;
        QTest::newRow("local part ends with dot") << QByteArray("ann.@example.org") << false;
        QTest::newRow("two dots in local part") << QByteArray("ann..lee@example.org") << false;
        QTest::newRow("blank inside") << QByteArray("ann lee@example.org") << false;
        // Blanks are refused anywhere in the address, including at either end, unlike the postal
        // code and business name checks, which accept outer blanks.
        QTest::newRow("leading blank") << QByteArray(" ann@example.org") << false;
        QTest::newRow("trailing blank") << QByteArray("ann@example.org ") << false;
        QTest::newRow("tab at the end") << QByteArray("ann@example.org\t") << false;
        QTest::newRow("no-break space inside") << QString("ann\u00a0lee@example.org").toUtf8() << false;
        QTest::newRow("angle brackets") << QByteArray("Ann <ann@example.org>") << false;
        QTest::newRow("comma between two") << QByteArray("a@ex.ca,b@ex.ca") << false;
        // These bytes are not valid UTF-8 and must be refused, unlike the accented UTF-8 row
        // above.
        QTest::newRow("not UTF-8") << QByteArray("jos\xe9@example.org") << false;
    }

    void emailAddresses()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, expected);
        QCOMPARE(checkEmail(address.constData()), expected);
    }

    void nullPointersAreRejected()
    {
        // Every check returns false, and myStringToDouble returns 0, when given a null pointer.
        QVERIFY(!CheckBusiName(nullptr));
        QVERIFY(!CheckPartnershipID(nullptr));
        QVERIFY(!CheckCAPostCode(nullptr));
        QVERIFY(!checkEmail(nullptr));
        QCOMPARE(myStringToDouble(nullptr), 0.0);
    }

    void rawPostcode_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // The blank or hyphen is removed and letters are upper-cased. Empty input stays empty.
        QTest::newRow("with blank") << "K1A 0B1"
                                    << "K1A0B1";
        QTest::newRow("lower, hyphen") << "k1a-0b1"
                                       << "K1A0B1";
        QTest::newRow("already raw") << "K1A0B1"
                                     << "K1A0B1";
        QTest::newRow("empty") << ""
                               << "";
    }

    void rawPostcode()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(QString(GetCARawPostcode(in)), out);
    }

    void rawPhone_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("keepCountry");
        QTest::addColumn<QString>("out");
        // Only digits are kept, so the form's default mask gives ten zeros. In the +1 rows, the
        // leading 1 is dropped unless keepCountry is set.
        QTest::newRow("form default") << "(000)-0000000" << false << "0000000000";
        QTest::newRow("dashes") << "(613)-555-0100" << false << "6135550100";
        QTest::newRow("dots and blanks") << "613 555.0100" << false << "6135550100";
        QTest::newRow("country code dropped") << "+1 613 555 0100" << false << "6135550100";
        QTest::newRow("country code kept") << "+1 613 555 0100" << true << "16135550100";
        QTest::newRow("no digits") << "n/a" << false << "";
    }

    void rawPhone()
    {
        QFETCH(QString, in);
        QFETCH(bool, keepCountry);
        QFETCH(QString, out);
        QCOMPARE(QString(GetRawPhoneStr(in, keepCountry)), out);
    }

    void dates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("result");
        const QDate d(2024, 12, 31);
        // All four format codes, 0, 1, 2 and 18, are applied to the same date. Codes 18 and 19
        // give the same year-month-day text as code 2.
        QTest::newRow("display") << d << 0 << "Dec 31, 2024" << 0;
        QTest::newRow("compact") << d << 1 << "20241231" << 0;
        QTest::newRow("xml date") << d << 2 << "2024-12-31" << 0;
        QTest::newRow("filing period") << d << 18 << "2024-12-31" << 0;
        QTest::newRow("sers") << QDate(2025, 1, 5) << 19 << "2025-01-05" << 0;
        QTest::newRow("leap day") << QDate(2024, 2, 29) << 2 << "2024-02-29" << 0;
        // An invalid date, or one that does not exist such as 29 February 2023, gives -1 and an
        // empty text.
        QTest::newRow("invalid") << QDate() << 2 << "" << -1;
        QTest::newRow("impossible") << QDate(2023, 2, 29) << 2 << "" << -1;
    }

    void dates()
    {
        QFETCH(QDate, date);
        QFETCH(int, format);
        QFETCH(QString, out);
        QFETCH(int, result);
        // The text starts as "stale", showing that FormatQDate overwrites it even when it fails.
        CString text("stale");
        QCOMPARE(FormatQDate(text, date, format), result);
        QCOMPARE(QString(text), out);
        // GetDateStr must agree with FormatQDate on every row.
        QCOMPARE(QString(GetDateStr(date, format)), out);
    }

    void currentTime()
    {
        CString now;
        GetCurTime(now, 0);
        // The compact text is parsed with a two-digit year, and getCurTimeStr with no argument
        // gives the full date and time. Given a pattern, getCurTimeStr uses that pattern instead.
        QVERIFY(QDateTime::fromString(now, QStringLiteral("yyMMddHHmmss")).isValid());
        QVERIFY(QDateTime::fromString(getCurTimeStr(), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
        QCOMPARE(QString(getCurTimeStr("yyyy")), QString::number(QDate::currentDate().year()));
    }

    // A fixed time stands for the clock in both texts until it is lifted.
    void fixedCurrentTime()
    {
        // While this fixed time is set, GetCurTime, getCurTimeStr and currentLocalTime all report
        // this moment, and the second argument of GetCurTime does not change it.
        setFixedCurrentTime(QDateTime(QDate(2024, 3, 7), QTime(13, 5, 9)));
        CString now;
        GetCurTime(now, 7);
        QCOMPARE(QString(now), QStringLiteral("240307130509"));
        QCOMPARE(QString(getCurTimeStr()), QStringLiteral("2024-03-07 13:05:09"));
        QCOMPARE(currentLocalTime(), QDateTime(QDate(2024, 3, 7), QTime(13, 5, 9)));
        // An invalid QDateTime lifts the fixed time. currentLocalTime then follows the clock
        // again, checked within one minute.
        setFixedCurrentTime(QDateTime());
        QVERIFY(qAbs(currentLocalTime().secsTo(QDateTime::currentDateTime())) < 60);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("integer") << "700" << 700.0;
        QTest::newRow("decimal") << "12.75" << 12.75;
        QTest::newRow("negative") << "-3.5" << -3.5;
        // A dollar sign, thousands commas and outer blanks are accepted in money amounts.
        QTest::newRow("money") << " $1,234.50 " << 1234.5;
        QTest::newRow("negative money") << "-$20" << -20.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("words") << "abc" << 0.0;
        // Any leftover character turns the whole text into 0 rather than its leading number.
        QTest::newRow("trailing garbage") << "12abc" << 0.0;
        QTest::newRow("double sign") << "--1" << 0.0;
        // An overflow to infinity and a NaN both give 0.
        QTest::newRow("infinite") << "1e999" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
    }

    void numbers()
    {
        QFETCH(QString, in);
        QFETCH(double, out);
        QCOMPARE(myStringToDouble(in.toUtf8().constData()), out);
    }

    void validFilenames_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("person") << "T106_John_Smith_2024"
                                << "T106_John_Smith_2024";
        QTest::newRow("corporation") << "T106__Acme Inc._2024"
                                     << "T106__Acme Inc._2024";
        // Slashes, backslashes and the characters Windows forbids become underscores. Runs of dots
        // are broken up so that no ".." remains, and a leading dot is dropped.
        QTest::newRow("slash") << "a/b"
                               << "a_b";
        QTest::newRow("backslash") << "a\\b"
                                   << "a_b";
        QTest::newRow("parent folder") << ".."
                                       << "_";
        QTest::newRow("climbing path") << "../../etc/passwd"
                                       << "_.__etc_passwd";
        QTest::newRow("dots inside") << "a..b"
                                     << "a._b";
        QTest::newRow("many dots") << "a....b"
                                   << "a._._b";
        QTest::newRow("hidden") << ".profile"
                                << "profile";
        QTest::newRow("windows reserved") << "a:b*c?d\"e<f>g|h"
                                          << "a_b_c_d_e_f_g_h";
        QTest::newRow("control") << QString::fromUtf8("a\nb") << "a_b";
        // A name of blanks only becomes a single underscore, while accented letters pass through
        // unchanged.
        QTest::newRow("blank") << "   "
                               << "_";
        QTest::newRow("accents kept") << "Société_Québec"
                                      << "Société_Québec";
    }

    void validFilenames()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        const QString name = makeValidFilename(in);
        QCOMPARE(name, out);
        // Whatever the input, the result has no slash and no "..".
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(!name.contains(QLatin1String("..")));
        // Joined to a folder, the name stays inside it.
        const QString folder = QDir::homePath() + QStringLiteral("/box");
        // Joining the name to a folder must leave the path's parent as that folder itself.
        QCOMPARE(QFileInfo(QDir(folder).filePath(name)).absolutePath(), QDir(folder).absolutePath());
    }

    void folders()
    {
        const QString base = QDir::homePath() + QStringLiteral("/made");
        // The second call shows that an existing folder counts as success. A plain file, a path
        // through that file and an empty path all give false.
        QVERIFY(makeFolderExists(base + QStringLiteral("/a/b/c")));
        QVERIFY(makeFolderExists(base + QStringLiteral("/a/b/c")));
        QVERIFY(QFileInfo(base + QStringLiteral("/a/b/c")).isDir());
        QFile file(base + QStringLiteral("/plain"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!makeFolderExists(base + QStringLiteral("/plain")));
        QVERIFY(!makeFolderExists(base + QStringLiteral("/plain/inner")));
        QVERIFY(!makeFolderExists(QString()));
    }
};

// No application object is created, since none of these tests needs one.
QTEST_APPLESS_MAIN(TestChecks)
#include "tst_checks.moc"
