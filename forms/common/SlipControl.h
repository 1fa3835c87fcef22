#pragma once

#include "CIntField.h"

// What an amended filing does with one slip of a return (a T106 slip, a
// T1134 supplement), and why a deleted one is deleted.
class SlipControl
{
public:
    // fld_slipAction
    enum Action { ACTION_ORIGINAL = 0, ACTION_MODIFIED = 1, ACTION_DELETED = 2, ACTION_NEW = 3 };
    // fld_delReason
    enum Reason { REASON_DUPLICATE = 0, REASON_FILED_IN_ERROR = 1, REASON_OTHER = 2 };

    // Only an amended return (sumStatus not 0) says what becomes of a slip:
    // otherwise, or with no action chosen, the slip is original and has no
    // reason. A slip that is not deleted has no reason; a deleted one always
    // carries one of the three, Duplicate when it had none.
    static void normalise(int sumStatus, CIntField& action, CIntField& reason);

    // The agency's action code of a slip: "1" original, "2" original slip of
    // an amended return, "3" amended, "4" deleted; a new slip is "1".
    static const char* actionCode(int action, int sumStatus);
};
