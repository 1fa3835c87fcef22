/*
 * Creates the filing wizard, passing parent and title to the base wizard.
 */
#include "wzdFormFiling.h"

wzdFormFiling::wzdFormFiling(QWidget* parent, const QString& title)
    : WizardBase(parent, title)
{
}
