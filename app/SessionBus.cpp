#include "SessionBus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace {

const char ADDRESS_VARIABLE[] = "DBUS_SESSION_BUS_ADDRESS";
// An address no D-Bus library can connect to: a connection fails at once
// instead of launching a bus.
const char NO_BUS_ADDRESS[] = "disabled:";

} // namespace

bool sessionBusPresent()
{
    const QByteArray address = qgetenv(ADDRESS_VARIABLE);
    if (!address.isEmpty())
        return address != NO_BUS_ADDRESS;
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

void preventSessionBusAutolaunch()
{
    if (!sessionBusPresent())
        qputenv(ADDRESS_VARIABLE, NO_BUS_ADDRESS);
}
