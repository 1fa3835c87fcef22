#include "RendererSettings.h"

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

} // namespace testsupport
