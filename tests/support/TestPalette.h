#pragma once

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QtTest>

namespace testsupport {

// The palette a test run meets, as a preparer's desktop sets it: the
// default one, or with QUILLET_TEST_PALETTE=dark a dark scheme (a dark
// desktop's "darker" colours with the Fusion style: light text on dark
// grounds, and a disabled box's ground the same as a typed box's). With
// "kvantum-dark" or "kvantum-light" the desktop's style is Kvantum with a
// dark or a light theme: a style that paints from its theme rather than from
// the palette.

// "dark", "kvantum-dark", "kvantum-light", or "default".
QString paletteOfTheRun();
// The dark scheme.
QPalette darkPalette();
// Sets the palette of the run on the application; call it once the
// application exists, before any window is made. Unknown names fail the run.
void usePaletteOfTheRun();

} // namespace testsupport

// QTEST_MAIN for a test that shows pages or views: the same, run in the
// palette of the run.
#define QUILLET_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        testsupport::usePaletteOfTheRun();                                                                             \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
