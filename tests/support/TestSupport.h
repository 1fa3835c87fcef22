#pragma once

#include <QString>

namespace testsupport {

// The test's private home folder (set up empty before each run).
QString testHome();

// A folder of the source tree, e.g. sourcePath("tests/data").
QString sourcePath(const QString& relative);

// The source file of one of the program's request template parts, named as
// the program asks for it ("t1134part1"): resources/net.qrc says which file
// holds it.
QString templatePartSourcePath(const QString& part);

} // namespace testsupport
