#pragma once

#include "tessary_global.h"

#include <QEvent>

// A custom event known only by its number, which pages send to their host
// (the return view) for requests the host carries out.
class TESSARY_EXPORT EventByEventID : public QEvent
{
public:
    explicit EventByEventID(int type);
    ~EventByEventID() override;
};
