/*
 * Disconnects every descendant's signals from any of the owner's slots.
 */
#include "ChildConnections.h"

#include <QObject>

void disconnectChildren(QObject* owner)
{
    for (QObject* child : owner->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, owner, nullptr);
}
