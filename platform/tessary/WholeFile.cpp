#include "WholeFile.h"

#include <QSaveFile>

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    if (!writer(file)) {
        // The device's own error, when it has one, says more than ours.
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QStringLiteral("The file could not be written whole.");
        file.cancelWriting();
        if (reason)
            *reason = why;
        return false;
    }
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    return writeWholeFile(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, reason);
}
