#pragma once

#include <QAction>
#include <QPointer>

class Form_Return;

// The Windows-menu entry of one open return: brings its view to the front.
class ActionShowReturn : public QAction
{
    Q_OBJECT

public:
    ActionShowReturn(Form_Return* view, const QString& text, QObject* parent);

    // The view, or null once it is gone.
    Form_Return* getView() const { return m_view; }

private:
    QPointer<Form_Return> m_view;
};
