/*
 * Writes the trace of one filing submission to the file whose path the running program gives. The
 * constructor truncates and opens that file, each writer appends UTF-8 only while it is open, and
 * the destructor closes it. Outside text goes through escapedLine so it stays on one line. An
 * answer is cut to MAX_REPLY_HEAD bytes, and its bytes that are not UTF-8 are shown as \xNN. With
 * no running program the path is empty, nothing is opened, and every write is dropped.
 */
#include "FilingResultFile.h"

#include "EscapedLine.h"
#include "TabWndApp.h"
#include "TinyXmlHelpers.h"
#include "WholeFile.h"

#include <QDebug>

namespace {

// The variable-map keys whose values maskCredentials hides, in this order.
const char* const kCredentialKeys[] = {"efpasd", "password", "WAC"};
const QLatin1String MASK("********");

QString resultFilePath()
{
    QString path;
    if (TabWndApp* app = theApp())
        app->getFilingLogPath(path, true);
    return path;
}

// The first kept bytes of an answer as one line, read as the answer readers
// read it: a Latin-1 answer by its declaration, any other as UTF-8 with each
// byte that is no part of a well-formed character written as \xNN, so the
// bytes can be told from the line.
QString escapedReply(const std::string& reply, size_t kept)
{
    // kept can end inside a multi-byte character; in the UTF-8 branch, those trailing bytes have
    // no complete character left, so each of them is written as \xNN.
    if (readsAsLatin1(reply))
        return escapedLine(QString::fromLatin1(reply.data(), int(kept)));
    QString line;
    size_t text = 0;
    size_t at = 0;
    // Runs of well-formed characters are gathered and flushed only when a bad byte turns up, so
    // the bytes "A", 0xFF, "B" become "A\xffB".
    while (at < kept) {
        const size_t length = wellFormedUtf8Length(reply.data() + at, kept - at);
        if (length > 0) {
            at += length;
            continue;
        }
        line += escapedLine(QString::fromUtf8(reply.data() + text, int(at - text)));
        line += QStringLiteral("\\x%1").arg(uchar(reply[at]), 2, 16, QLatin1Char('0'));
        // Skips the bad byte, so the next run of text starts just after it.
        text = ++at;
    }
    return line + escapedLine(QString::fromUtf8(reply.data() + text, int(kept - text)));
}

} // namespace

FilingResultFile::FilingResultFile()
    : m_file(resultFilePath())
{
    QString reason;
    if (!m_file.fileName().isEmpty() &&
        !openForWriting(m_file, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text, &reason))
        qWarning().noquote() << "filing result not written:" << reason;
}

FilingResultFile::~FilingResultFile()
{
    close();
}

void FilingResultFile::write(const QString& text)
{
    if (m_file.isOpen())
        m_file.write(text.toUtf8());
}

void FilingResultFile::writeLine(const QString& outsideText)
{
    write(escapedLine(outsideText) + QLatin1Char('\n'));
}

void FilingResultFile::writeReply(const std::string& reply)
{
    if (!m_file.isOpen())
        return;
    // A 100000-byte answer keeps 65536 bytes and reports the other 34464.
    const size_t kept = qMin(reply.size(), size_t(MAX_REPLY_HEAD));
    write(escapedReply(reply, kept));
    if (kept < reply.size())
        write(QStringLiteral("\n[%1 more bytes of the answer not kept]\n").arg(quint64(reply.size() - kept)));
}

void FilingResultFile::writeCause(const QString& cause)
{
    if (!cause.isEmpty())
        write(QStringLiteral("Cause: ") + escapedLine(cause) + QLatin1Char('\n'));
}

void FilingResultFile::writeNote(const QString& note)
{
    if (!note.isEmpty())
        write(QStringLiteral("Note: ") + escapedLine(note) + QLatin1Char('\n'));
}

void FilingResultFile::writeHead(const QString& time, const QString& request, const FilingVarmap& vars)
{
    const TabWndApp* app = theApp();
    // Outside testing mode only the time is written, keeping the request and its credentials out
    // of the file.
    if (app && app->config.MODEDEBUG)
        write(maskCredentials(request, vars));
    else
        write(time + QLatin1Char('\n'));
}

void FilingResultFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}

QString FilingResultFile::maskCredentials(const QString& request, const FilingVarmap& vars)
{
    QString masked = request;
    for (const char* key : kCredentialKeys) {
        const auto found = vars.find(key);
        // Absent or empty values are skipped. Every occurrence of a value is replaced, including
        // text in the request that merely equals it.
        if (found != vars.end() && !found->second.isEmpty())
            masked.replace(found->second, MASK);
    }
    return masked;
}
