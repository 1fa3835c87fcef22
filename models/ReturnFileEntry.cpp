/*
 * Stores the record's five values as given; callers pass the note before the access time.
 */
#include "ReturnFileEntry.h"

ReturnFileEntry::ReturnFileEntry(int id, int formType, const QString& filePath, const QString& note,
                                 const QString& accessTime)
    : id(id)
    , formType(formType)
    , filePath(filePath)
    , accessTime(accessTime)
    , note(note)
{
}
