/*
 * Reads KEY = value configuration files into the members that a derived class registers. Each
 * register call appends a key and a member pointer to one of two tables. readConfigFile reads at
 * most MAX_CONFIG_BYTES, splits them into lines, and skips blank, comment, section and over-long
 * lines. It passes each key and value to applyValue, which searches the text table before the
 * yes/no table and writes the first entry whose key matches. Diagnostics come only from the first
 * read of each file name in the process, and afterReadConfigFile runs after every file that
 * opened.
 */
#include "CAppConfig.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// 1/0, true/false, yes/no, on/off in any case; false when the text is none.
bool parseTruth(const QString& text, bool* out)
{
    // The text is lowercased before comparing, so "TRUE" and "On" match; applyValue has already
    // trimmed it.
    const QString t = text.toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes") ||
        t == QLatin1String("on")) {
        *out = true;
        return true;
    }
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no") ||
        t == QLatin1String("off")) {
        *out = false;
        return true;
    }
    // Any other text, the empty text included, leaves *out unwritten.
    return false;
}

} // namespace

CAppConfig::CAppConfig() = default;

CAppConfig::~CAppConfig() = default;

void CAppConfig::afterReadConfigFile() { }

void CAppConfig::registerStringVal(const char* key, CString* member)
{
    // A duplicate key is not refused: applyValue writes the first matching entry, so a later
    // registration of the same key (in any case) is never filled.
    m_strings.push_back({QString::fromUtf8(key), member});
}

void CAppConfig::registerBoolVal(const char* key, bool* member)
{
    m_bools.push_back({QString::fromUtf8(key), member});
}

QStringList CAppConfig::stringKeys() const
{
    QStringList keys;
    for (const StringEntry& e : m_strings)
        keys << e.key;
    return keys;
}

QStringList CAppConfig::boolKeys() const
{
    QStringList keys;
    for (const BoolEntry& e : m_bools)
        keys << e.key;
    return keys;
}

void CAppConfig::setStringValIfNotSet(CString& member, const char* value)
{
    // Only an empty member is filled, so a value read from a file wins. A line "KEY =" empties the
    // member, though, and this call then fills it.
    if (member.IsEmpty())
        member = CString(value);
}

bool CAppConfig::readConfigFile(const char* path)
{
    // A null or empty path returns false before any file access.
    if (!path || !*path)
        return false;
    const QString fileName = QString::fromUtf8(path);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The program reads its files more than once at start-up; one report.
    static QSet<QString> reported;
    const bool report = !reported.contains(fileName);
    reported.insert(fileName);

    const QByteArray content = file.read(MAX_CONFIG_BYTES);
    // read stops at 1 MiB; bytes still left mean the file was cut.
    if (report && !file.atEnd())
        qWarning().noquote() << fileName << "is longer than" << MAX_CONFIG_BYTES << "bytes; the rest is not read";
    file.close();

    bool longLineReported = false;
    int lineNumber = 0;
    for (qsizetype start = 0; start < content.size();) {
        // Lines split on '\n' only; the '\r' of a CRLF line is removed later by trimmed(). A last
        // line without '\n' gets end = size. The loop then stops, which also skips an empty tail
        // after a final '\n'.
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        const QByteArray bytes = content.mid(start, end - start);
        start = end + 1;
        ++lineNumber;
        const QString where = QStringLiteral("%1:%2").arg(fileName).arg(lineNumber);
        // Length is checked in bytes, before decoding. A skipped line is still counted, so later
        // line numbers stay right.
        if (bytes.size() > MAX_LINE_BYTES) {
            if (report && !longLineReported)
                qWarning().noquote() << where << "is longer than" << MAX_LINE_BYTES << "bytes; such lines are skipped";
            longLineReported = true;
            continue;
        }
        QString line = QString::fromUtf8(bytes);
        // A byte order mark before the first key would otherwise become part of that key.
        if (lineNumber == 1 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        line = line.trimmed();
        // Markers count only at the start of the trimmed line, so "KEY = a # b" keeps "a # b" as
        // its value.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('[')))
            continue;
        // The first '=' splits the line, so "A=b=c" gives key "A" and value "b=c". A result of -1
        // means no '=', and 0 means an empty key.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            if (report)
                qWarning().noquote() << where << "is not a setting line";
            continue;
        }
        // The result is not used; a rejected line does not stop the reading.
        applyValue(line.left(eq).trimmed(), line.mid(eq + 1).trimmed(), where, report);
    }
    afterReadConfigFile();
    return true;
}

bool CAppConfig::applyValue(const QString& key, const QString& value, const QString& where, bool report)
{
    // If a key is in both tables, the text member takes the value and the yes/no member never
    // does.
    for (StringEntry& e : m_strings) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            *e.member = value;
            return true;
        }
    }
    for (BoolEntry& e : m_bools) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            bool truth = false;
            if (!parseTruth(value, &truth)) {
                if (report)
                    qWarning().noquote() << where << "setting" << e.key << "needs a yes/no value; left unchanged";
                return false;
            }
            *e.member = truth;
            return true;
        }
    }
    // A name that is not a plain word may be part of a value or a secret
    // (a line "Password hunter2 = x"): it is not shown.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]{0,63}$"));
    if (report) {
        if (plainName.match(key).hasMatch())
            qWarning().noquote() << where << "unknown setting" << key;
        else
            qWarning().noquote() << where << "is not a setting line";
    }
    return false;
}
