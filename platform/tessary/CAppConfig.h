#pragma once

#include "CString.h"
#include "tessary_global.h"

#include <QStringList>
#include <vector>

// Base of the program's settings object: keeps the settings a derived class
// registers under a key (text settings and yes/no settings, each bound to the
// member that holds it) and reads configuration files straight into those
// members.
//
// A configuration file is UTF-8 text, one setting per line:
//
//     # comment            ; comment too
//     [any section]        section lines are allowed and ignored
//     KEY = value
//
// Keys are matched without regard to case. A text value is taken as written,
// blanks around it removed; an empty value empties the setting. A yes/no value
// is one of 1, true, yes, on or 0, false, no, off (any case). A later line for
// the same key wins. Unknown keys, lines without '=' and yes/no values that
// are none of the above are skipped with a diagnostic that names the file,
// line and key (never the value, which may be a secret); the setting keeps
// what it had.
class TESSARY_EXPORT CAppConfig
{
public:
    CAppConfig();
    virtual ~CAppConfig();

    // Members are registered by address: a copy would point into the original.
    CAppConfig(const CAppConfig&) = delete;
    CAppConfig& operator=(const CAppConfig&) = delete;

    // Called after each configuration file that was read; nothing here.
    virtual void afterReadConfigFile();

    // The most of a configuration file that is read, and the longest line
    // taken; a longer line is skipped.
    static constexpr qint64 MAX_CONFIG_BYTES = 1024 * 1024;
    static constexpr int MAX_LINE_BYTES = 64 * 1024;

    // Reads one configuration file (path as UTF-8) into the registered
    // members. False when the file cannot be opened (missing, unreadable, a
    // folder); the members are then untouched. What is wrong in a file is
    // logged the first time the process reads it, each finding once, naming
    // a key only when it is a plain name and never showing a value.
    bool readConfigFile(const char* path);

    // Gives a text member the value when it is empty.
    void setStringValIfNotSet(CString& member, const char* value);

    // The edition's mode number; 0 unless the program sets another.
    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

    // The registered keys, each table in registration order.
    QStringList stringKeys() const;
    QStringList boolKeys() const;

protected:
    void registerStringVal(const char* key, CString* member);
    void registerBoolVal(const char* key, bool* member);

private:
    struct StringEntry
    {
        QString key;
        CString* member;
    };
    struct BoolEntry
    {
        QString key;
        bool* member;
    };

    bool applyValue(const QString& key, const QString& value, const QString& where, bool report);

    std::vector<StringEntry> m_strings;
    std::vector<BoolEntry> m_bools;
    int m_mode = 0;
};
