#pragma once

class FormEntry;

// A visitor over the forms of a return: the return hands it every form entry
// in list order, between one begin and one end, and stops as soon as visit
// returns false. param is the walk's caller's and passes through unchanged.
// The base counts the entries it visits and never stops a walk.
class CEnumTaxFormObj
{
public:
    CEnumTaxFormObj() = default;
    virtual ~CEnumTaxFormObj();

    // count += 1; true.
    virtual bool visit(FormEntry* entry, void* param);
    // true; the walk does not look at it.
    virtual bool begin(void* param);
    // 1; called after the last visit, also when a visit stopped the walk.
    virtual int end(void* param);

    // Entries visited; carried from one walk to the next only when the same
    // visitor is used again.
    int count = 0;
};
