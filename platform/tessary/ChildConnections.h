#pragma once

#include "tessary_global.h"

class QObject;

// Cuts every connection from the owner's descendants to the owner itself.
// The page base and the wizard page call it in their destructors, before
// their own members (the maps their slots read) go: QWidget's destructor,
// which runs after theirs, hides a widget shown as a window, and the editor
// with the focus would then end its editing into the slots of a
// half-destroyed owner. A subclass's destructor runs before theirs, the
// connections still in place. The return view silences the pages it takes
// down another way: it blocks their widgets' signals before their frames
// wait for deletion (silence() in ui/returnview/Form_Return.cpp).
TESSARY_EXPORT void disconnectChildren(QObject* owner);
