/*
 * Sets and restores Qt's application-wide override cursor, one restore per show.
 */
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

void showWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void restoreWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
