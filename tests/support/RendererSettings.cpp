/*
 * Points the program's settings at one of two sources of printable files: useTestRenderer builds
 * the Java renderer and sets the program folder, JVM path and class path, while usePrintService
 * aims the print settings at the HTTPS test peer and sets its reply.
 */
#include "RendererSettings.h"

#include "HttpsTestFixture.h"
#include "TabWndApp.h"

namespace testsupport {

bool useTestRenderer(TestRenderer& renderer, TestRenderer::Shape shape)
{
    if (!renderer.build(shape))
        return false;
    renderer.exportFolder();
    theApp()->appDir = renderer.folder() + QStringLiteral("/program/bin");
    theApp()->config.JVMPATH = TestRenderer::libjvmPath();
    theApp()->config.JAVACLASSPATH = renderer.classPath();
    return true;
}

const char* const PRINT_XML_PATH = "/render/xml";
const char* const PRINT_RETURN_PATH = "/render/qlt";

QByteArray servicePdf()
{
    return QByteArrayLiteral("%PDF-1.4\n% from the print service\n%%EOF\n");
}

bool usePrintService(HttpsTestFixture& https)
{
    CT1AppConfig& config = theApp()->config;
    config.PrintServer = https.peer().host();
    config.PrintXmlPath = QString::fromLatin1(PRINT_XML_PATH);
    config.PrintReturnPath = QString::fromLatin1(PRINT_RETURN_PATH);
    // The reply is set only when clearing the peer succeeded.
    return https.peer().clear() && https.peer().setReply(HttpsTestPeer::Reply::ok(servicePdf(), "application/pdf"));
}

} // namespace testsupport
