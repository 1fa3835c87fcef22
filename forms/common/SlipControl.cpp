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
