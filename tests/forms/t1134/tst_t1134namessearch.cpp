/*
 * Checks the name maps of struct_t1134_names_search: _addFrgnAffNameIntoMap numbers each new text
 * in one of two maps, _locFrgnAffNameIntoMap finds that number again, and
 * TaxData_T1134::_composeFrgnAffNamesMap fills both maps from a form's fields. The helpers wrap a
 * QString in a CStringField or CString so each case reads as plain text. entries() flattens a map
 * into pairs for comparison. The cases fix how texts fold (case, outer blanks), what counts as
 * blank, that numbers are handed out from 1 in adding order, and that each map keeps its own
 * numbering.
 */
#include "t1134/T1134NamesSearch.h"
#include "t1134/TaxData_T1134.h"

#include "CStringField.h"
#include "FormFieldCheck.h"

#include <QtTest>

using namespace testsupport;

namespace {

using Entries = QList<QPair<QString, int>>;

// Wraps text in a standalone CStringField, the type taken by the add function and by one lookup
// overload.
CStringField textField(const QString& text)
{
    CStringField field(0, "", 80, FIELD_FLAGS);
    field = text;
    return field;
}

// Adds to the affiliate map when toAffiliates is set and to the account-number map otherwise, as
// adding() checks; true only when a new entry was made.
bool add(struct_t1134_names_search& search, const QString& text, bool toAffiliates)
{
    CStringField field = textField(text);
    return _addFrgnAffNameIntoMap(search, field, toAffiliates);
}

// Looks the text up through both overloads and returns the number found, or 0 when absent. -100
// flags that the overloads disagree; no number can equal it, since numbers start at 1, so the
// calling comparison then fails.
int lookUp(struct_t1134_names_search& search, const QString& text, bool inAffiliates)
{
    CString copy(text);
    const int byText = _locFrgnAffNameIntoMap(search, copy, inAffiliates);
    CStringField field = textField(text);
    // Both overloads answer alike.
    if (_locFrgnAffNameIntoMap(search, field, inAffiliates) != byText)
        return -100;
    return byText;
}

// A map's entries in key order: the text as first added and its number.
Entries entries(const std::map<std::string, struct_frgn_aff_name_seqid>& map)
{
    Entries list;
    for (const auto& entry : map)
        list << qMakePair(QString::fromStdString(entry.second.name), entry.second.seqid);
    return list;
}

} // namespace

class TestT1134NamesSearch : public QObject
{
    Q_OBJECT

private slots:
    // Texts added in a row to one map; the entries in key order afterwards
    // and the result of each add.
    void adding_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("added");
        QTest::addColumn<Entries>("expected");
        // Numbers follow adding order (Zeta 1, Alpha 2, Mu 3), but entries() lists by key, so
        // Alpha comes first.
        QTest::newRow("numbered in the order added, listed in key order")
            << QStringList{"Zeta SA", "Alpha GmbH", "Mu Ltd"} << QList<bool>{true, true, true}
            << Entries{{"Alpha GmbH", 2}, {"Mu Ltd", 3}, {"Zeta SA", 1}};
        QTest::newRow("case and outer blanks fold; the first text stays")
            << QStringList{"Acme Ltd", "  ACME LTD\t"} << QList<bool>{true, false} << Entries{{"Acme Ltd", 1}};
        QTest::newRow("case folded beyond ASCII") << QStringList{"Élan Ltée", "élan ltée", "ÉLAN LTÉE"}
                                                  << QList<bool>{true, false, false} << Entries{{"Élan Ltée", 1}};
        QTest::newRow("blank texts are never added")
            << QStringList{"", "   ", "\t", "Beta"} << QList<bool>{false, false, false, true} << Entries{{"Beta", 1}};
        QTest::newRow("inner blanks make another key")
            << QStringList{"Acme  Ltd", "Acme Ltd"} << QList<bool>{true, true}
            << Entries{{"Acme  Ltd", 1}, {"Acme Ltd", 2}};
        // The shorter key sorts first: "ab" is listed before "abc" though it was added second and
        // got number 2.
        QTest::newRow("a prefix comes first")
            << QStringList{"abc", "ab"} << QList<bool>{true, true} << Entries{{"ab", 2}, {"abc", 1}};
        // The refused "a" uses up no number, so "C" gets 3 and not 4.
        QTest::newRow("a repeated name keeps its first number")
            << QStringList{"A", "B", "a", "C"} << QList<bool>{true, true, false, true}
            << Entries{{"A", 1}, {"B", 2}, {"C", 3}};
    }

    void adding()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, added);
        QFETCH(Entries, expected);
        // Each case runs once per map, showing that both maps number alike and that an add never
        // touches the other map.
        for (bool affiliates : {true, false}) {
            struct_t1134_names_search search;
            QList<bool> got;
            for (const QString& text : texts)
                got << add(search, text, affiliates);
            QCOMPARE(got, added);
            QCOMPARE(entries(affiliates ? search.frgnAffMap : search.acctNumMap), expected);
            QVERIFY((affiliates ? search.acctNumMap : search.frgnAffMap).empty());
        }
    }

    void lookingUp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("as added") << "Acme Ltd" << 1;
        QTest::newRow("other case, outer blanks") << "  ACME LTD " << 1;
        // Matches "élan ltée", added second, so the accented capitals fold at lookup too.
        QTest::newRow("accented capital") << "ÉLAN LTÉE" << 2;
        QTest::newRow("inner blanks differ") << "Acme  Ltd" << 0;
        QTest::newRow("not there") << "Other" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blanks") << "  \t " << 0;
    }

    void lookingUp()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        struct_t1134_names_search search;
        // Both names go to the affiliate map only, so every lookup in the account-number map below
        // gives 0.
        add(search, "Acme Ltd", true);
        add(search, "élan ltée", true);
        QCOMPARE(lookUp(search, text, true), expected);
        QCOMPARE(lookUp(search, text, false), 0);
    }

    // One text can stand in both maps, numbered in each.
    void oneTextInBothMaps()
    {
        struct_t1134_names_search search;
        QVERIFY(add(search, "X Corp", true));
        QVERIFY(add(search, "Y Corp", true));
        // The account-number map numbers from 1 on its own, so "Y Corp" is 1 there though it is 2
        // among the affiliates.
        QVERIFY(add(search, "Y Corp", false));
        QVERIFY(!add(search, "y corp", false));
        // A text shaped like an account number still goes to the map it is sent to, and the other
        // map stays without it.
        QVERIFY(add(search, "123456789RC0001", true));
        QCOMPARE(lookUp(search, "Y Corp", true), 2);
        QCOMPARE(lookUp(search, "Y Corp", false), 1);
        QCOMPARE(lookUp(search, "123456789RC0001", true), 3);
        QCOMPARE(lookUp(search, "123456789RC0001", false), 0);
    }

    // The supplements' affiliates come first; the summary adds its account
    // numbers and its affiliates after them, in the order of its parts.
    void composeNumbersSupplementsFirst()
    {
        struct_t1134_names_search search;
        QVERIFY(add(search, "A", true));
        QVERIFY(add(search, "B", true));
        // Stands in for the supplements' pass: A and B take 1 and 2, and "a" folds onto "A" and is
        // refused.
        QVERIFY(!add(search, "a", true));

        TaxData_T1134 form;
        // fld_account_num_2 is blank and fld_account_num_5 folds onto fld_account_num_1, so only
        // two account numbers enter. "Shareholder only" sits in a column that never reaches the
        // affiliate map, and "b" folds onto "B", keeping number 2.
        QVERIFY(setFieldValues(form,
                               "fld_account_num_1=123456789RC0001;fld_account_num_2=  ;fld_account_num_3=T7654321;"
                               "fld_account_num_5=123456789rc0001;"
                               "fld_sec3_partC_name_foreignAffiliate_2=C i;"
                               "fld_sec3_partC_name_foreign_1=Shareholder only;"
                               "fld_sec3_partC_name_other_foreign_5=C ii;"
                               "fld_sec3_partC_4_foreign_affiliate_3=C iv;"
                               "fld_sec3_partD_foreign_affiliate_name_1=b;"
                               "fld_sec3_partD_foreign_affiliate_name_2=D;"
                               "fld_sec3_partE_foreign_name_3=E"));
        // The expected 7 equals the affiliate map's final size here.
        QCOMPARE(form._composeFrgnAffNamesMap(search), 7);

        QCOMPARE(entries(search.acctNumMap), (Entries{{"123456789RC0001", 1}, {"T7654321", 2}}));
        QCOMPARE(entries(search.frgnAffMap),
                 (Entries{{"A", 1}, {"B", 2}, {"C i", 3}, {"C ii", 4}, {"C iv", 5}, {"D", 6}, {"E", 7}}));
        QCOMPARE(lookUp(search, "Shareholder only", true), 0);
        QCOMPARE(lookUp(search, "b", true), 2);
    }

    void composeOfAnEmptyForm()
    {
        struct_t1134_names_search search;
        TaxData_T1134 form;
        // An empty form adds nothing and returns 0.
        QCOMPARE(form._composeFrgnAffNamesMap(search), 0);
        QVERIFY(search.acctNumMap.empty());
    }
};

QTEST_APPLESS_MAIN(TestT1134NamesSearch)
#include "tst_t1134namessearch.moc"
