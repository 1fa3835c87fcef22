#include "TemplatePartStore.h"

#include <QFile>
#include <QString>

#include <iterator>

const char* const kTemplatePartNames[] = {
    "t1_ewspart1",     "t1_ewspartend",  "t1_nwspart1",    "t1_nwspartend", "t2_ewspart1",
    "t2_ewspartend",   "t2_nwspart1",    "t2_nwspartend",  "t3_ewspart1",   "t3_ewspartend",
    "t1013wspart1",    "t1013wspartend", "rc59wspart1",    "rc59wspartend", "sers_ewspart1",
    "sers_ewspartend", "t106part1",      "t106slippart1",  "t106slippart3", "t1134part1",
    "t1134supppart1",  "t1134supppart2", "t1134supppart3", "t1135part1",    "t1135partend",
};
const int TEMPLATE_PART_COUNT = int(std::size(kTemplatePartNames));

// The resources live in the core library, which the linker would otherwise
// leave out of the program. (Not in a namespace: the macro declares a global.)
static void initResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(net);
        return true;
    }();
    Q_UNUSED(done);
}

void initFilingResources()
{
    initResources();
}

int loadTemplateParts(FilingVarmap& vars)
{
    initResources();
    int loaded = 0;
    for (const char* name : kTemplatePartNames) {
        QFile file(QStringLiteral(":/net/net/%1.xmt").arg(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString text = QString::fromUtf8(file.readAll());
        // The files end with a line break for the editor's sake; the parts do not.
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        vars[name] = text;
        ++loaded;
    }
    return loaded;
}
