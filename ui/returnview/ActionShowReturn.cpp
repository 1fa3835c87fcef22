/*
 * Builds the menu action and keeps a guarded pointer to its view.
 */
#include "ActionShowReturn.h"

#include "Form_Return.h"

ActionShowReturn::ActionShowReturn(Form_Return* view, const QString& text, QObject* parent)
    : QAction(text, parent)
    , m_view(view)
{
}
