/*
 * Tests processStringTemplatePartInString, which appends a template to existing text, replacing
 * each $$(key) placeholder with that key's value from a FilingVarmap. Each template runs once into
 * a CString and once into a std::string with TEMPLATE_OPT_UTF8, and both must give the same text.
 * Values go in verbatim and are not scanned again. An unclosed placeholder returns
 * TEMPLATE_ERR_UNCLOSED and leaves the target untouched.
 */
#include "TemplateExpansion.h"

#include <QtTest>

#include <string>

namespace {

// The values are chosen to expose escaping and re-expansion: one already holds an entity, one an
// XML fragment, one is empty, one contains a placeholder and one has non-ASCII characters.
FilingVarmap sampleVars()
{
    FilingVarmap vars;
    vars["efilerID"] = CString("A1B2C");
    vars["name"] = CString("Smith &amp; Sons");
    vars["fragment"] = CString("<t106:Code>1</t106:Code>");
    vars["empty"] = CString();
    vars["nested"] = CString("$$(efilerID)");
    vars["accented"] = CString("Québec €");
    return vars;
}

} // namespace

class TestTemplateExpansion : public QObject
{
    Q_OBJECT

private slots:
    void expands_data()
    {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no placeholder") << "<a>plain</a>"
                                        << "<a>plain</a>";
        QTest::newRow("one value") << "<id>$$(efilerID)</id>"
                                   << "<id>A1B2C</id>";
        QTest::newRow("value verbatim, no further escaping") << "<n>$$(name)</n>"
                                                             << "<n>Smith &amp; Sons</n>";
        QTest::newRow("fragment verbatim") << "<p>$$(fragment)</p>"
                                           << "<p><t106:Code>1</t106:Code></p>";
        QTest::newRow("adjacent and repeated") << "$$(efilerID)$$(efilerID)-$$(empty)-"
                                               << "A1B2CA1B2C--";
        QTest::newRow("absent key is empty") << "<x>$$(notThere)</x>"
                                             << "<x></x>";
        QTest::newRow("empty key is empty") << "<x>$$()</x>"
                                            << "<x></x>";
        // The map holds efilerID, so a key with different case counts as absent and expands to
        // nothing.
        QTest::newRow("keys are case-sensitive") << "$$(EFILERID)"
                                                 << "";
        QTest::newRow("value is not expanded again") << "$$(nested)"
                                                     << "$$(efilerID)";
        // A placeholder starts only where two dollars are followed directly by an opening bracket;
        // a lone $, $( and $$ followed by a space all pass through unchanged.
        QTest::newRow("single dollar and lone brackets stay") << "$5 $(x) $$ (a) )"
                                                              << "$5 $(x) $$ (a) )";
        QTest::newRow("non-ASCII value") << "<c>$$(accented)</c>"
                                         << "<c>Québec €</c>";
        QTest::newRow("empty template") << ""
                                        << "";
    }

    void expands()
    {
        QFETCH(QString, templ);
        QFETCH(QString, expected);
        const FilingVarmap vars = sampleVars();

        // The target starts non-empty to show the output is appended, not assigned.
        CString text("before|");
        QCOMPARE(processStringTemplatePartInString(text, CString(templ), vars, 0), 0);
        QCOMPARE(QString(text), QStringLiteral("before|") + expected);

        std::string bytes("before|");
        // In this form the std::string receives UTF-8 bytes, which fromStdString reads back as
        // UTF-8.
        QCOMPARE(processStringTemplatePartInString(bytes, CString(templ), vars, TEMPLATE_OPT_UTF8), 0);
        QCOMPARE(QString::fromStdString(bytes), QStringLiteral("before|") + expected);
    }

    void byteFormIsUtf8()
    {
        std::string bytes;
        // Both the literal text of the template and the inserted value come out UTF-8 encoded.
        QCOMPARE(processStringTemplatePartInString(bytes, CString("é$$(accented)"), sampleVars(), 64), 0);
        QCOMPARE(QByteArray::fromStdString(bytes), QByteArray("\xc3\xa9Qu\xc3\xa9"
                                                              "bec \xe2\x82\xac"));
    }

    void unclosedPlaceholderFails()
    {
        const FilingVarmap vars = sampleVars();
        CString text("kept");
        // The placeholder is never closed, so the call fails, and text keeps its earlier content
        // with nothing appended.
        QCOMPARE(processStringTemplatePartInString(text, CString("<a>$$(efilerID</a>"), vars, 0),
                 TEMPLATE_ERR_UNCLOSED);
        QCOMPARE(QString(text), QStringLiteral("kept"));

        std::string bytes("kept");
        // The first placeholder is complete, yet bytes is still unchanged after the second fails,
        // so not even the part before the error is appended.
        QCOMPARE(processStringTemplatePartInString(bytes, CString("$$(efilerID)$$(name"), vars, 64),
                 TEMPLATE_ERR_UNCLOSED);
        QCOMPARE(bytes, std::string("kept"));
    }
};

QTEST_GUILESS_MAIN(TestTemplateExpansion)
#include "tst_templateexpansion.moc"
