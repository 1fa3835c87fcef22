/*
 * A QEvent whose type is the number the caller gives.
 */
#include "EventByEventID.h"

EventByEventID::EventByEventID(int type)
    : QEvent(static_cast<QEvent::Type>(type))
{
}

EventByEventID::~EventByEventID() = default;
