#pragma once

// What the filing clients' tests read: the agency's replies kept as fixtures
// and the files a filing leaves in the run folder.
#include "EscapedLine.h"
#include "TabWndApp.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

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

// The lines of "filingresult.txt" (resultFile) or "filinglog.txt", each time
// stamp of the program (twelve digits) shown as "<time>".
inline QStringList runFileLines(bool resultFile)
{
    QString text = readFile(runFile(resultFile));
    text.replace(QRegularExpression(QStringLiteral("\\b\\d{12}\\b")), QStringLiteral("<time>"));
    return text.split(QLatin1Char('\n'));
}

// The characters of a run file that escapedLine escapes, other than its line
// feeds: controls, format characters, line and paragraph separators in any
// plane, as their code points; empty when there is none.
inline QString strayControls(bool resultFile)
{
    QString found;
    for (const uint code : codePoints(readFile(runFile(resultFile)))) {
        switch (QChar::category(code)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            if (code != '\n')
                found += QStringLiteral("U+%1 ").arg(code, 4, 16, QLatin1Char('0'));
            break;
        default:
            break;
        }
    }
    return found;
}

} // namespace filingtest
