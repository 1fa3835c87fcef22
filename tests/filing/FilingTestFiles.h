#pragma once

// What the filing clients' tests read: the agency's replies kept as fixtures
// and the files a filing leaves in the run folder.
#include "TabWndApp.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace filingtest {

// A reply of the service in tests/data/filing/<service>/.
inline QByteArray fixture(const QString& service, const QString& name)
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/data/filing/%1/").arg(service) + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s/%s", qPrintable(service), qPrintable(name));
    return file.readAll();
}

// "filingresult.txt" when resultFile, else "filinglog.txt".
inline QString runFile(bool resultFile)
{
    QString path;
    theApp()->getFilingLogPath(path, resultFile);
    return path;
}

inline QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<no file>");
}

} // namespace filingtest
