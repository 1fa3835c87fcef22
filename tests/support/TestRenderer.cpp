/*
 * Builds the Java renderer class for the tests and manages the folder it shares with it: build
 * compiles a1.java and runs a Python script over the class file, exportFolder tells the coming VM
 * where the calls folder is, setControl writes the control file there and calls reads back the
 * recorded lines.
 */
#include "TestRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace {

bool run(const QString& program, const QStringList& arguments, QString& error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Two minutes per program; a timeout, crash or nonzero exit becomes the error text, with the
    // program's merged output appended.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("%1 failed: %2 %3")
                    .arg(program, process.errorString(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

} // namespace

QString TestRenderer::jdkHome()
{
    // QUILLET_OPENJDK_HOME is fixed when the tests are built.
    return QStringLiteral(QUILLET_OPENJDK_HOME);
}

QString TestRenderer::libjvmPath()
{
    return jdkHome() + QStringLiteral("/lib/server/libjvm.so");
}

QString TestRenderer::whyUnavailable()
{
    // javac is checked before libjvm.so, so only the first missing piece is reported.
    if (!QFileInfo(jdkHome() + QStringLiteral("/bin/javac")).isExecutable())
        return QStringLiteral("no javac of OpenJDK 17 in %1 (openjdk-17-jdk-headless)").arg(jdkHome());
    if (!QFileInfo(libjvmPath()).isFile())
        return QStringLiteral("no %1 (openjdk-17-jdk-headless)").arg(libjvmPath());
    return QString();
}

TestRenderer::TestRenderer(const QString& folder)
    : m_folder(folder)
{
}

bool TestRenderer::build(Shape shape)
{
    const QString classes = classPath();
    // Both folders are made first: javac writes into classes, and the calls folder holds the
    // renderer's records and control file.
    QDir().mkpath(classes);
    QDir().mkpath(m_folder + QStringLiteral("/calls"));
    const QString support = QStringLiteral(QUILLET_TEST_SUPPORT_DIR);
    if (!run(jdkHome() + QStringLiteral("/bin/javac"),
             {QStringLiteral("-d"), classes, support + QStringLiteral("/renderer/a1.java")}, m_error))
        return false;
    // javac -d puts the class at its package path, a/b/a1.class.
    const QString classFile = classes + QStringLiteral("/a/b/a1.class");
    // The script reads and writes the same class file; WithReport adds one more pair, report_=if.
    QStringList arguments = {support + QStringLiteral("/rename_class_members.py"),
                             classFile,
                             classFile,
                             QStringLiteral("if_=if"),
                             QStringLiteral("do_=do"),
                             QStringLiteral("new_=new"),
                             QStringLiteral("try_=try"),
                             QStringLiteral("int_=int")};
    if (shape == WithReport)
        arguments << QStringLiteral("report_=if");
    return run(QStringLiteral("python3"), arguments, m_error);
}

QString TestRenderer::errorString() const
{
    return m_error;
}

QString TestRenderer::classPath() const
{
    return m_folder + QStringLiteral("/classes");
}

void TestRenderer::exportFolder() const
{
    qputenv("QUILLET_RENDERER_DIR", QFile::encodeName(m_folder + QStringLiteral("/calls")));
}

void TestRenderer::setControl(const QMap<QString, QString>& values) const
{
    // QSaveFile replaces the file only at commit, so a reader never sees a half-written control
    // file; if it cannot be opened the old file stays.
    QSaveFile file(m_folder + QStringLiteral("/calls/control.properties"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Properties files take \uXXXX escapes; ASCII keeps them readable.
        QString value;
        for (QChar c : it.value()) {
            if (c.unicode() < 0x80 && c != QLatin1Char('\\'))
                value += c;
            else
                value += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        file.write((it.key() + QLatin1Char('=') + value + QLatin1Char('\n')).toLatin1());
    }
    file.commit();
}

void TestRenderer::setControl(const QString& pairs) const
{
    QMap<QString, QString> values;
    for (const QString& pair : pairs.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf(QLatin1Char('='));
        // Splits at the first '=', so a value may hold more: "status=0;report=a=b" gives status 0
        // and report a=b; a repeated key keeps its last value.
        values.insert(pair.left(eq), pair.mid(eq + 1));
    }
    setControl(values);
}

QString TestRenderer::hex(const QString& text)
{
    // For example é is the UTF-8 bytes C3 A9 and comes out as "c3a9".
    return QString::fromLatin1(text.toUtf8().toHex());
}

QStringList TestRenderer::calls() const
{
    QFile file(m_folder + QStringLiteral("/calls/calls.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Drops the empty piece a final newline leaves: "a\nb\n" gives a and b.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestRenderer::clearCalls() const
{
    QFile::remove(m_folder + QStringLiteral("/calls/calls.txt"));
}
