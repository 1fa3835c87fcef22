/*
 * Checks used by each new-taxpayer page in validatePage. On any failure, refuse shows the message
 * and focuses the editor found by its object name.
 */
#include "TaxpayerPageCheck.h"

#include "CStringField.h"
#include "Messages.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QWizardPage>

namespace taxpayercheck {

namespace {

// Returns false so that callers can return its result directly. If no QLineEdit has that object
// name, only the message shows.
bool refuse(QWizardPage* page, const char* editor, const QString& message)
{
    // Over the wizard the page is shown in.
    showInfoMessage(message, page->window());
    if (auto* edit = page->findChild<QLineEdit*>(QString::fromLatin1(editor)))
        edit->setFocus();
    return false;
}

} // namespace

bool acceptName(QWizardPage* page, const CStringField& name, const char* editor, const char* label)
{
    // A name passes as soon as IsEmptyIfRemoveBlank is false.
    if (!name.IsEmptyIfRemoveBlank())
        return true;
    return refuse(page, editor, QStringLiteral("Please enter the %1.").arg(QString::fromLatin1(label)));
}

bool acceptNumber(QWizardPage* page, const CStringField& number, const char* editor, const char* label, NumberForm form)
{
    static const QRegularExpression nineDigits(QStringLiteral("^[0-9]{9}$"));
    static const QRegularExpression trustAccount(QStringLiteral("^[A-Za-z][0-9]{8}$"));
    // The stored text is matched as it stands, with no trimming. "123456789" passes NineDigits,
    // but " 123456789" with a leading space fails. "T12345678" passes TrustAccount, while
    // "123456789" fails it.
    const QString text = number.m_val;
    if (form == NumberForm::NineDigits && !nineDigits.match(text).hasMatch())
        return refuse(page, editor, QStringLiteral("The %1 must be 9 digits.").arg(QString::fromLatin1(label)));
    if (form == NumberForm::TrustAccount && !trustAccount.match(text).hasMatch())
        return refuse(page, editor,
                      QStringLiteral("The %1 must be one letter followed by 8 digits, as T12345678.")
                          .arg(QString::fromLatin1(label)));
    // A form that is neither enum value is accepted.
    return true;
}

} // namespace taxpayercheck
