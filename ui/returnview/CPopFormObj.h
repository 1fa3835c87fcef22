#pragma once

#include "CEnumTaxFormObj.h"

#include <QString>

// Fills the form tree (the walk's parameter, a FolderView) from the return's
// forms in list order, reusing the items it already has: each entry takes
// the next existing item, and only entries beyond them get new items. Lives
// for one walk.
class CPopFormObj : public CEnumTaxFormObj
{
public:
    bool visit(FormEntry* entry, void* param) override;
    bool begin(void* param) override;
    int end(void* param) override;

private:
    // The next item to reuse, by its place under the root: a sibling walk by
    // item would look each one up again and make the refill quadratic.
    int m_next = 0;
    // The long name of the last item's form type.
    int m_namedType = -1;
    QString m_typeName;
};
