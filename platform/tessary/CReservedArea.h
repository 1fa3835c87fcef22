#pragma once

#include "CString.h"
#include "tessary_global.h"

#include <map>

class MyDataStream;

// Numbered text slots kept in the frame of a return file (the return's note,
// the marker of the form bodies). Slots run from 0 to MAX_SLOTS - 1; an empty
// slot is not stored.
//
// Stored as the number of non-empty slots, then for each, in rising slot
// order, its number (32 bits) and its text (MyDataStream::writeText).
class TESSARY_EXPORT CReservedArea
{
public:
    static constexpr int MAX_SLOTS = 64;
    // Longest text a slot takes when read, in UTF-16 units.
    static constexpr quint32 MAX_SLOT_LENGTH = 1024u * 1024u;

    // Empty text for a slot that is not set or out of range.
    CString getSlot(int slot) const;
    // False (and nothing changes) for a slot out of range. An empty text
    // clears the slot.
    bool setSlot(int slot, const CString& text);
    void clear() { m_slots.clear(); }

    // True when the stream is still good afterwards; a slot longer than
    // MAX_SLOT_LENGTH fails the stream before anything is written.
    bool writeToArchive(MyDataStream& ar) const;
    // Replaces every slot with what the stream holds. False, with the area
    // empty and the stream marked failed, for a truncated or damaged area: too
    // many slots, a number out of range or out of order, a text too long.
    bool readFromArchive(MyDataStream& ar);

private:
    std::map<int, CString> m_slots;
};
