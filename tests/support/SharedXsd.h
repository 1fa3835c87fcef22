#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// The folder of the agency's real shared schema files (standarddatatypes.xsd,
// cracommonstructures.xsd, xml.xsd): $QUILLET_SOURCE_DIR/../shared/xsd. Empty
// when it, or one of those files, is missing; tests that need it skip then.
QString sharedXsdDir();

// Validates a document against a test schema that imports the shared files
// by name. The schema is loaded as if it lay in the shared folder, so its
// imports are read there in place. True when the schema loads and the
// document is valid; otherwise false, with the validator's messages in
// *problems.
bool validateWithSharedXsd(const QByteArray& schema, const QByteArray& document, QString* problems);

} // namespace testsupport
