#pragma once

#include "BaseDialog.h"

class QLabel;

// A message with a clickable link under it (a file just written, a page to
// visit) and an Ok button. The link opens through the desktop.
class TESSARY_EXPORT DlgMsgWithLink : public BaseDialog
{
    Q_OBJECT

public:
    DlgMsgWithLink(const QString& title, QWidget* parent);

    void setMsg1(const QString& text);
    // The link's target; it is also the text shown, as plain text (a file
    // name may hold "&" or "<").
    void setLink(const QString& url);

private:
    // Grows the dialog to the height its wrapped texts take at its width.
    void fitHeight();

    QLabel* m_msg;
    QLabel* m_link;
};
