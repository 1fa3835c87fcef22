#pragma once

#include "tessary_global.h"

class QObject;

// Cuts every connection from the owner's descendants to the owner itself.
// A widget that ties its children's signals to its own slots calls it as its
// destructor starts: QWidget's destructor, which runs once the subclass's
// members are gone, hides a widget shown as a window, and the editor with the
// focus then ends its editing into the slots of a half-destroyed owner.
TESSARY_EXPORT void disconnectChildren(QObject* owner);
