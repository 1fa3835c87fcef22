#pragma once

#include <QString>

namespace testsupport {

// The test's private home folder (set up empty before each run).
QString testHome();

// A folder of the source tree, e.g. sourcePath("tests/data").
QString sourcePath(const QString& relative);

} // namespace testsupport
