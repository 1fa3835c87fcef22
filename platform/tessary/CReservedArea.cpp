/*
 * Keeps the numbered slots in a sorted map and stores them as a count, then a number and text for
 * each slot. Reading builds a separate map and swaps it in only after every slot has passed its
 * checks.
 */
#include "CReservedArea.h"

#include "MyDataStream.h"

CString CReservedArea::getSlot(int slot) const
{
    const auto it = m_slots.find(slot);
    return it == m_slots.end() ? CString() : it->second;
}

bool CReservedArea::setSlot(int slot, const CString& text)
{
    if (slot < 0 || slot >= MAX_SLOTS)
        return false;
    if (text.isEmpty())
        m_slots.erase(slot);
    else
        m_slots[slot] = text;
    return true;
}

bool CReservedArea::writeToArchive(MyDataStream& ar) const
{
    // A slot longer than the reader takes would make the file unreadable.
    for (const auto& slot : m_slots) {
        if (quint32(slot.second.size()) > MAX_SLOT_LENGTH) {
            ar.setStatus(QDataStream::WriteFailed);
            return false;
        }
    }
    ar << quint32(m_slots.size());
    for (const auto& slot : m_slots) {
        ar << qint32(slot.first);
        ar.writeText(slot.second);
    }
    return ar.ok();
}

bool CReservedArea::readFromArchive(MyDataStream& ar)
{
    // Cleared first, so every early return leaves the area empty.
    m_slots.clear();
    std::map<int, CString> loaded;
    quint32 count = 0;
    if (!ar.readCount(count, MAX_SLOTS))
        return false;
    int previous = -1;
    for (quint32 i = 0; i < count; ++i) {
        qint32 number = 0;
        ar >> number;
        if (!ar.ok())
            return false;
        // Numbers must rise strictly. Because previous starts at -1, slot 0 may come first; a
        // repeated number, such as 3 after 3, is refused.
        if (number <= previous || number >= MAX_SLOTS) {
            ar.markCorrupt();
            return false;
        }
        QString text;
        if (!ar.readText(text, MAX_SLOT_LENGTH))
            return false;
        if (!text.isEmpty())
            loaded[number] = text;
        previous = number;
    }
    m_slots.swap(loaded);
    return true;
}
