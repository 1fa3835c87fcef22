/*
 * Both overloads share expand, which walks the template once, copying the text between
 * placeholders and each placeholder's value into its result. The byte overload builds a QString
 * and appends it as UTF-8 only on success. The CString overload writes straight into out and cuts
 * it back on error.
 */
#include "TemplateExpansion.h"

namespace {

const QLatin1String kOpen("$$(");

int expand(QString& result, const CString& templ, const FilingVarmap& vars)
{
    int from = 0;
    for (;;) {
        const int open = templ.indexOf(kOpen, from);
        if (open < 0)
            break;
        const int keyStart = open + kOpen.size();
        const int close = templ.indexOf(QLatin1Char(')'), keyStart);
        if (close < 0)
            return TEMPLATE_ERR_UNCLOSED;
        result += templ.midRef(from, open - from);
        // For "a$$(x)b" with x = "1": open = 1, keyStart = 4, close = 5, the key is "x", the
        // result is "a1", from = 6, and the tail adds "b".
        const auto found = vars.find(templ.mid(keyStart, close - keyStart).toStdString());
        if (found != vars.end())
            result += found->second;
        from = close + 1;
    }
    result += templ.midRef(from);
    return 0;
}

} // namespace

int processStringTemplatePartInString(std::string& out, const CString& templ, const FilingVarmap& vars, int options)
{
    Q_UNUSED(options);
    QString result;
    const int rc = expand(result, templ, vars);
    if (rc == 0)
        out += CString(result).toStdStringUTF8();
    return rc;
}

int processStringTemplatePartInString(CString& out, const CString& templ, const FilingVarmap& vars, int options)
{
    Q_UNUSED(options);
    // expand appends to out while it reads templ, so when both are the same object the template is
    // copied first.
    if (&out == &templ) {
        const CString copy = templ;
        return processStringTemplatePartInString(out, copy, vars, options);
    }
    // Expanded in place: a request is appended to part by part, and a copy of
    // each part would only be copied again.
    const int before = out.size();
    const int rc = expand(out, templ, vars);
    // expand may already have appended the parts before the unclosed "$$(", so out is cut back to
    // its old size.
    if (rc != 0)
        out.truncate(before);
    return rc;
}
