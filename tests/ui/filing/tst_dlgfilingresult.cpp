/*
 * Checks DlgFilingResult's fixed layout and how setTexts fills it: the overview label, the
 * read-only details box, and a link label whose markup is built from the given path. Widgets are
 * found by object name, so renaming one in the dialog breaks these checks.
 */
#include "DlgFilingResult.h"
#include "PageHost.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

class TestDlgFilingResult : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        DlgFilingResult dialog(QStringLiteral("T1135 - Online Filing Result"), nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("DlgFilingResult"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("T1135 - Online Filing Result"));
        QCOMPARE(dialog.size(), QSize(739, 355));
        QCOMPARE(dialog.font().pointSize(), 12);
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        QCOMPARE(buttons->geometry(), QRect(380, 310, 341, 32));
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(dialog.findChild<QWidget*>("verticalLayoutWidget")->geometry(), QRect(19, 9, 701, 301));
        QCOMPARE(dialog.findChild<QLabel*>("lblOverview")->text(), QStringLiteral("Overview"));
        QVERIFY(dialog.findChild<QPlainTextEdit*>("pteDetails")->isReadOnly());
    }

    void links_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // The path contains a space and an ampersand. The expected href is the percent-encoded
        // file URL escaped for HTML, while the visible text is the raw path escaped for HTML, so
        // "&" appears as "&amp;" in both.
        const QString local = QDir::tempPath() + QStringLiteral("/run & co/filinglog.txt");
        QTest::newRow("run-folder file")
            << local
            << QStringLiteral("<a href=\"%1\">%2</a>")
                   .arg(QString::fromUtf8(QUrl::fromLocalFile(local).toEncoded()).toHtmlEscaped(),
                        local.toHtmlEscaped());
        // A web address is used as it stands for both the href and the shown text.
        QTest::newRow("https address") << "https://maker.example.org/help/t1013errorcodes.html"
                                       << "<a href=\"https://maker.example.org/help/t1013errorcodes.html\">"
                                          "https://maker.example.org/help/t1013errorcodes.html</a>";
        // An empty path is expected to leave the link label empty, with no empty anchor.
        QTest::newRow("empty path") << ""
                                    << "";
    }

    void links()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        DlgFilingResult dialog(QStringLiteral("Result"), nullptr);
        // Arguments in order: overview, details, a third text, then the path that becomes the
        // link.
        dialog.setTexts("T1135 is submitted successfully.", "Filing returns code [4810].\nDetail: line two", "bottom",
                        path);
        auto* link = dialog.findChild<QLabel*>("lblLink");
        QCOMPARE(link->text(), expected);
        QVERIFY(!link->text().contains(QStringLiteral("file:////")));
        QVERIFY(link->openExternalLinks());
        auto* details = dialog.findChild<QPlainTextEdit*>("pteDetails");
        QCOMPARE(details->toPlainText(), QStringLiteral("Filing returns code [4810].\nDetail: line two"));
        QVERIFY(details->isReadOnly());
        QCOMPARE(dialog.findChild<QLabel*>("lblOverview")->text(), QStringLiteral("T1135 is submitted successfully."));
        // Only the local-file row shows the dialog and saves a screenshot, so each run produces
        // one image.
        if (QTest::currentDataTag() == QLatin1String("run-folder file")) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            testsupport::saveScreenshot(&dialog, QStringLiteral("DlgFilingResult"));
        }
    }
};

QTEST_MAIN(TestDlgFilingResult)
#include "tst_dlgfilingresult.moc"
