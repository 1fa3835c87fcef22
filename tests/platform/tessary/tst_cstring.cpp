/*
 * Tests CString, the program's string class, built here from UTF-8 text. The tests cover length in
 * characters, substrings, comparisons, case and trimming, conversion to UTF-8 and Latin-1 bytes,
 * printf-style formatting and escaping for XML. Each toXmlString row is also parsed as element
 * content to show that the escaped text is well-formed.
 */
#include "CString.h"

#include <QXmlStreamReader>
#include <QtTest>

class TestCString : public QObject
{
    Q_OBJECT

private slots:
    void basicOperations()
    {
        CString s("Héllo World");
        // Héllo World counts as 11 characters although é takes two bytes, so lengths and offsets
        // are measured in characters.
        QCOMPARE(s.GetLength(), 11);
        QVERIFY(!s.IsEmpty());
        QCOMPARE(s.Left(5), CString("Héllo"));
        QCOMPARE(s.Mid(6), CString("World"));
        QCOMPARE(s.Mid(6, 3), CString("Wor"));
        QVERIFY(s.Compare("Héllo World") == 0);
        QVERIFY(s.Compare("héllo world") != 0);
        // CompareNoCase folds accented letters too, so É matches é.
        QVERIFY(s.CompareNoCase("HÉLLO WORLD") == 0);
        QVERIFY(CString("abc").Compare("abd") < 0);
        CString lower = s;
        QCOMPARE(lower.MakeLower(), CString("héllo world"));
        QCOMPARE(CString("  a b  ").Trim(), CString("a b"));
        s.Empty();
        QVERIFY(s.IsEmpty());
    }

    void byteViews()
    {
        const CString s("Montréal €");
        QCOMPARE(s.toStdStringUTF8(0), std::string("Montr\xc3\xa9"
                                                   "al \xe2\x82\xac"));
        // Latin-1 keeps é; the euro sign has no Latin-1 form.
        QCOMPARE(s.toStdStringLatin1(0), std::string("Montr\xe9"
                                                     "al ?"));
        // A std::string is read as UTF-8 bytes.
        QCOMPARE(CString(std::string("caf\xc3\xa9")), CString(QStringLiteral("café")));
    }

    void format()
    {
        CString s;
        s.Format("%s in [%s] is empty or invalid.", "partnership's name", "Identification");
        QCOMPARE(s, CString("partnership's name in [Identification] is empty or invalid."));
        // A 13-digit value through %ld shows that long arguments come out in full.
        QCOMPARE(CString::Formatted("%ld", 1234567890123L), CString("1234567890123"));
        QCOMPARE(CString::Formatted("%d in Section II", 3), CString("3 in Section II"));
    }

    void toXmlString_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "Acme Ltd"
                               << "Acme Ltd";
        QTest::newRow("specials") << "Smith & Sons <Canada>"
                                  << "Smith &amp; Sons &lt;Canada&gt;";
        QTest::newRow("quotes") << "O'Neil \"Co\""
                                << "O&apos;Neil &quot;Co&quot;";
        // Escaping is applied again to text that is already escaped, so the & of an existing
        // entity is escaped once more.
        QTest::newRow("already escaped is escaped again") << "&amp;"
                                                          << "&amp;amp;";
        // The control bytes shown are dropped, while tab and newline stay.
        QTest::newRow("controls dropped, tab and newline kept") << QString::fromUtf8("a\x01"
                                                                                     "b\tc\nd\x1f")
                                                                << "ab\tc\nd";
        QTest::newRow("accents and astral kept") << QString::fromUtf8("é 😀") << QString::fromUtf8("é 😀");
        // A lone high surrogate is removed, while the complete pair in the astral row is kept.
        QTest::newRow("lone surrogate dropped") << QString(QChar(0xD800)) + "x"
                                                << "x";
        QTest::newRow("empty") << ""
                               << "";
    }

    void toXmlString()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        const CString escaped = CString(in).toXmlString();
        QCOMPARE(QString(escaped), out);
        // Whatever the text, the result is well-formed as element content.
        QXmlStreamReader xml(QStringLiteral("<a>") + escaped + QStringLiteral("</a>"));
        // Reading to the end makes the reader report any error anywhere in the wrapped text.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
};

QTEST_APPLESS_MAIN(TestCString)
#include "tst_cstring.moc"
