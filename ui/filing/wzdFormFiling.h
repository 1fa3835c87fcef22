#pragma once

#include "WizardBase.h"

// The wizard a filing passes before its request is sent: the credential
// choice (when the form offers one) and the confirm page.
class wzdFormFiling : public WizardBase
{
    Q_OBJECT

public:
    wzdFormFiling(QWidget* parent, const QString& title);
};
