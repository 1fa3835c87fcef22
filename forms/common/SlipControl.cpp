/*
 * Keeps a slip's action and deletion reason consistent with the return's status, and maps the
 * action to the agency's code.
 */
#include "SlipControl.h"

void SlipControl::normalise(int sumStatus, CIntField& action, CIntField& reason)
{
    if (sumStatus == 0 || action < 0) {
        action = ACTION_ORIGINAL;
        reason = CIntField::UNANSWERED;
    } else if (action != ACTION_DELETED) {
        reason = CIntField::UNANSWERED;
    } else if (reason < REASON_DUPLICATE || reason > REASON_OTHER) {
        reason = REASON_DUPLICATE;
    }
}

const char* SlipControl::actionCode(int action, int sumStatus)
{
    switch (action) {
    case ACTION_ORIGINAL:
        // An original slip is "1" on a first filing and "2" when sumStatus is not 0. A modified
        // slip, or any other value, gives "3".
        return sumStatus == 0 ? "1" : "2";
    case ACTION_DELETED:
        return "4";
    case ACTION_NEW:
        return "1";
    default:
        return "3";
    }
}
