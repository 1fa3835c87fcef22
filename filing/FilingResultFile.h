#pragma once

#include "FilingVarmap.h"

#include <QFile>
#include <QString>

#include <string>

// The most bytes of an answer kept in "filingresult.txt".
constexpr int MAX_REPLY_HEAD = 64 * 1024;

// "filingresult.txt" in the run folder, the trace of the latest submission of
// any filing client: recreated when the object is made, closed when it goes.
// Every write is skipped when the file did not open.
class FilingResultFile
{
public:
    FilingResultFile();
    ~FilingResultFile();

    FilingResultFile(const FilingResultFile&) = delete;
    FilingResultFile& operator=(const FilingResultFile&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    // The program's own text as UTF-8, line breaks and all.
    void write(const QString& text);
    // A text that came from outside (a service's message, codes, a cause)
    // as one line (escapedLine), followed by a line break.
    void writeLine(const QString& outsideText);
    // An answer of a service as one line (escapedLine, the bytes read as the
    // readers read them: a Latin-1 answer as Latin-1, any other as UTF-8 with
    // each byte that is not UTF-8 as \xNN): its head of at most MAX_REPLY_HEAD
    // bytes, and when it was longer a line saying how much was left out. No
    // line break after it.
    void writeReply(const std::string& reply);
    // "Cause: " and the cause on a line, when there is one.
    void writeCause(const QString& cause);
    // "Note: " and the note on a line, when there is one: what the web client
    // remarked of an answer that served (QWebClient::remark).
    void writeNote(const QString& note);
    // The head of the trace: in testing mode the request, with the values of
    // the credentials in vars ("efpasd", "password", "WAC") masked; otherwise
    // the time and a line break.
    void writeHead(const QString& time, const QString& request, const FilingVarmap& vars);
    void close();

    // The request with every occurrence of those credentials' values masked.
    static QString maskCredentials(const QString& request, const FilingVarmap& vars);

private:
    QFile m_file;
};
