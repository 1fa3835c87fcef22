#pragma once

#include "CString.h"

// This edition's code and the keyword that asks for its latest release, the
// two items of the new-version query.
inline constexpr char kEditionCode[] = "QLLT-"
                                       "E-"
                                       "2024";
inline constexpr char kLatestKeyword[] = "latest";
// The release stamp (yyyymmdd) of this build.
inline constexpr char kBuildStamp[] = "20250327";

// One query to the maker's web server for information about this edition,
// made on the stack for that query.
class CWebInfoUtil
{
public:
    // The maker's web server, the default of the VersionInfoServer setting
    // the new-version check reads. A placeholder that reaches nobody: the real
    // host is set in "gr_path.ini".
    static constexpr char defaultHost[] = "www.talvero.invalid";
    static constexpr char infoPath[] = "/phpproj/cvwac/info/velorixinfo.php";
    // The longest token taken from a reply; a longer word is cut.
    static constexpr int maxTokenLength = 63;

    virtual ~CWebInfoUtil();

    // Posts kw1 and kw2 to the info page of host ("name" or "name:port") and
    // reads the reply "<code> <token>". Returns the code; -1 when the reply
    // does not start with a number (also the empty reply of a failed post),
    // -100 when an exception was raised. out receives the token for the codes
    // 199 to 201 only and is left untouched otherwise.
    int query(const char* kw1, const char* kw2, CString* out, const CString& host = CString(defaultHost));

    // Reads a reply "<code> <token>" the way "%d %s" would, the token cut at
    // maxTokenLength; the code, or -1 when the reply does not start with a
    // number. out receives the token for the codes 199 to 201 only.
    static int readReply(const QByteArray& reply, CString* out);
};

// Whether the stamp the server announced is a later release than this build:
// a non-empty text that sorts after kBuildStamp.
bool isNewerRelease(const CString& latest);
