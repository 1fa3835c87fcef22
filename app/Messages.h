#pragma once

#include "EscapedLine.h" // for outside text put into a message: a file name on one line
#include "MessageSink.h"

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's message boxes, each handed to the message sink
// (MessageSink.h), titled appTitle.

// Title of every message box: "Quillet", with " - Testing" in testing mode.
extern QString appTitle;

// Information box with one Ok button over the parent, or over the main window
// when the parent is null; always 1.
int showInfoMessage(const QString& text, QWidget* parent = nullptr);
// Yes/No question over the parent or the main window; true only for Yes (or Ok).
bool askYesNo(const QString& text, QWidget* parent = nullptr);
// Question with the caller's buttons over exactly the given parent.
QMessageBox::StandardButton askQuestion(const QString& text, QWidget* parent, QMessageBox::StandardButtons buttons);
// A box of the given kind under a title of its own, with one Ok button over
// exactly the given parent (none when null).
void showTitledMessage(MessageRequest::Kind kind, const QString& title, const QString& text, QWidget* parent = nullptr);
