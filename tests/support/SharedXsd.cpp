#include "SharedXsd.h"

#include <QAbstractMessageHandler>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QXmlSchema>
#include <QXmlSchemaValidator>

namespace testsupport {

namespace {

class MessageCollector : public QAbstractMessageHandler
{
public:
    QString messages;

protected:
    void handleMessage(QtMsgType type, const QString& description, const QUrl& identifier,
                       const QSourceLocation& sourceLocation) override
    {
        Q_UNUSED(type);
        Q_UNUSED(identifier);
        messages += QStringLiteral("line %1, column %2: %3\n")
                        .arg(sourceLocation.line())
                        .arg(sourceLocation.column())
                        .arg(description);
    }
};

} // namespace

QString sharedXsdDir()
{
    const QString root = qEnvironmentVariable("QUILLET_SOURCE_DIR");
    if (root.isEmpty())
        return QString();
    const QDir dir(QDir(root).absoluteFilePath(QStringLiteral("../shared/xsd")));
    for (const char* name : {"standarddatatypes.xsd", "cracommonstructures.xsd", "xml.xsd"}) {
        if (!QFileInfo::exists(dir.absoluteFilePath(QString::fromLatin1(name))))
            return QString();
    }
    return dir.canonicalPath();
}

bool validateWithSharedXsd(const QByteArray& schemaText, const QByteArray& document, QString* problems)
{
    MessageCollector collector;
    const QString dir = sharedXsdDir();
    QXmlSchema schema;
    schema.setMessageHandler(&collector);
    bool ok = !dir.isEmpty() &&
              schema.load(schemaText,
                          QUrl::fromLocalFile(QDir(dir).absoluteFilePath(QStringLiteral("quillet-test.xsd")))) &&
              schema.isValid();
    if (ok) {
        QXmlSchemaValidator validator(schema);
        validator.setMessageHandler(&collector);
        ok = validator.validate(document, QUrl(QStringLiteral("file:///t106-test-document.xml")));
    }
    if (problems)
        *problems = dir.isEmpty() ? QStringLiteral("the shared schema folder is missing") : collector.messages;
    return ok;
}

} // namespace testsupport
