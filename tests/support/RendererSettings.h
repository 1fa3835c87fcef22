#pragma once

#include "TestRenderer.h"

namespace testsupport {

// Builds the test renderer in that shape, sets its folder for the VM to come
// and points the program's settings at it and at the JDK's libjvm.so, from a
// program folder with no Java runtime beside it. False (see the renderer's
// errorString) when the build failed.
bool useTestRenderer(TestRenderer& renderer, TestRenderer::Shape shape);

} // namespace testsupport
