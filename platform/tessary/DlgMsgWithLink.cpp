/*
 * Builds a dialog with a word-wrapped plain-text message, a rich-text label holding one link that
 * the desktop opens, and an Ok button that accepts. Each setter changes one label and then lets
 * the dialog grow to the height its wrapped text needs at its current width.
 */
#include "DlgMsgWithLink.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

DlgMsgWithLink::DlgMsgWithLink(const QString& title, QWidget* parent)
    : BaseDialog(title, parent)
{
    setObjectName(QStringLiteral("DlgMsgWithLink"));
    auto* layout = new QVBoxLayout(this);
    m_msg = new QLabel(this);
    m_msg->setObjectName(QStringLiteral("lblMsg1"));
    m_msg->setWordWrap(true);
    // Plain text, so a message holding "<" or "&" shows as written.
    m_msg->setTextFormat(Qt::PlainText);
    layout->addWidget(m_msg);
    m_link = new QLabel(this);
    m_link->setObjectName(QStringLiteral("lblLink"));
    m_link->setWordWrap(true);
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_link->setOpenExternalLinks(true);
    layout->addWidget(m_link);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Starts 520 pixels wide, and the wrapped texts decide the height from there.
    resize(520, sizeHint().height());
    afterCreateUI();
}

void DlgMsgWithLink::setMsg1(const QString& text)
{
    m_msg->setText(text);
    fitHeight();
}

void DlgMsgWithLink::setLink(const QString& url)
{
    // The href gets the fully encoded URL, and both it and the shown text are HTML-escaped before
    // they go into the markup.
    const QString target = QUrl(url).toString(QUrl::FullyEncoded);
    m_link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), url.toHtmlEscaped()));
    fitHeight();
}

void DlgMsgWithLink::fitHeight()
{
    // A top-level window's layout does not grow it for text that wraps.
    resize(width(), qMax(height(), heightForWidth(width())));
}
