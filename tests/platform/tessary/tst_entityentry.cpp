/*
 * Checks EntityEntry in two ways. One test sets all ten values with update and shows that a copy
 * keeps its own values when the original is updated again. A data-driven test shows how the
 * displayed name and the type name follow the numeric type code, and that each of the codes 1, 2,
 * 4 and 8 answers to exactly one is-predicate.
 */
#include "EntityEntry.h"

#include <QtTest>

class TestEntityEntry : public QObject
{
    Q_OBJECT

private slots:
    void updateSetsEveryValue()
    {
        EntityEntry entry(0);
        QCOMPARE(entry.getId(), 0);
        entry.update("Jane", "Smith", EntityEntry::ENTITY_PERSON, "046454286", "1 Main St", "Ottawa, ON", "Canada",
                     "K1A 0B1", "jane@example.com", "(613)-5550100");
        QCOMPARE(entry.getFirstName(), CString("Jane"));
        QCOMPARE(entry.getLastName(), CString("Smith"));
        QCOMPARE(entry.getEntityType(), 1);
        QCOMPARE(entry.getGovID(), CString("046454286"));
        QCOMPARE(entry.getAddr1(), CString("1 Main St"));
        QCOMPARE(entry.getCityProv(), CString("Ottawa, ON"));
        QCOMPARE(entry.getCountry(), CString("Canada"));
        QCOMPARE(entry.getPostal(), CString("K1A 0B1"));
        QCOMPARE(entry.getEmail(), CString("jane@example.com"));
        QCOMPARE(entry.getPhone(), CString("(613)-5550100"));
        entry.setId(12);
        // The copy is taken before the values are cleared, so its id of 12 and its joined name
        // prove it holds values of its own.
        EntityEntry copy = entry;
        entry.update("", "", 2, "", "", "", "", "", "", "");
        QCOMPARE(copy.getId(), 12);
        QCOMPARE(copy.getName(), CString("Jane Smith"));
    }

    void namesAndTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typeName");
        // For a person, padding around the first name is trimmed and a single space joins the two
        // names; when either name is empty or blank, no space is added and only the other name
        // shows.
        QTest::newRow("person") << 1 << " Jane "
                                << "Smith"
                                << "Jane Smith"
                                << "Person";
        QTest::newRow("person, last name only") << 1 << ""
                                                << "Smith"
                                                << "Smith"
                                                << "Person";
        QTest::newRow("person, first name only") << 1 << "Jane"
                                                 << " "
                                                 << "Jane"
                                                 << "Person";
        QTest::newRow("corporation") << 2 << ""
                                     << "Acme Ltd"
                                     << "Acme Ltd"
                                     << "Corporation";
        QTest::newRow("partnership") << 4 << ""
                                     << "A & B"
                                     << "A & B"
                                     << "Partnership";
        // For non-person types only the last name shows, so a first name given here is dropped
        // from the result.
        QTest::newRow("trust") << 8 << "ignored"
                               << "Family Trust"
                               << "Family Trust"
                               << "Trust";
        // A code outside 1, 2, 4 and 8 still yields the last name, but gives an empty type name
        // and no true predicate.
        QTest::newRow("unknown type") << 3 << ""
                                      << "X"
                                      << "X"
                                      << "";
    }

    void namesAndTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, name);
        QFETCH(QString, typeName);
        EntityEntry entry(0);
        entry.update(first, last, type, "", "", "", "", "", "", "");
        QCOMPARE(QString(entry.getName()), name);
        QCOMPARE(QString(entry.getEntityTypeName()), typeName);
        QCOMPARE(entry.isPerson(), type == 1);
        QCOMPARE(entry.isCorp(), type == 2);
        QCOMPARE(entry.isPartnership(), type == 4);
        QCOMPARE(entry.isTrust(), type == 8);
    }
};

QTEST_APPLESS_MAIN(TestEntityEntry)
#include "tst_entityentry.moc"
