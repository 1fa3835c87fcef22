#pragma once

#include "TestRenderer.h"

#include <QByteArray>
#include <QString>

class HttpsTestFixture;

// From initTestCase: skips the test case where the renderer cannot be built
// here (no javac or libjvm.so).
#define QUILLET_SKIP_WITHOUT_RENDERER()                                                                                \
    do {                                                                                                               \
        const QString missing = TestRenderer::whyUnavailable();                                                        \
        if (!missing.isEmpty())                                                                                        \
            QSKIP(qPrintable(missing));                                                                                \
    } while (false)

// Where the tests' printable files are made: by the test renderer in the
// Java VM, or by the print service standing at the HTTPS test peer.
namespace testsupport {

// Builds the test renderer in that shape, sets its folder for the VM to come
// and points the program's settings at it and at the JDK's libjvm.so, from a
// program folder with no Java runtime beside it. False (see the renderer's
// errorString) when the build failed.
bool useTestRenderer(TestRenderer& renderer, TestRenderer::Shape shape);

// The print service's endpoint paths the tests set.
extern const char* const PRINT_XML_PATH;
extern const char* const PRINT_RETURN_PATH;
// The bytes of the PDF the print service answers with.
QByteArray servicePdf();
// Points the print service's settings at the peer (set up already), which
// answers every upload with servicePdf, and forgets what it got before.
bool usePrintService(HttpsTestFixture& https);

} // namespace testsupport
