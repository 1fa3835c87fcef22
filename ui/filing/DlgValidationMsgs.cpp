#include "DlgValidationMsgs.h"

#include "GlobalTables.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

// The dialog's layout record, built in code the way a generated one is.
class Ui_DlgValidationMsgs
{
public:
    QVBoxLayout* verticalLayout_2;
    QVBoxLayout* verticalLayout;
    QLabel* lblSummary;
    QTabWidget* tabPeople;
    QWidget* tab_1;
    QWidget* tab_2;
    QDialogButtonBox* buttonBox;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("DlgValidationMsgs"));
        dialog->resize(712, 585);
        QFont font = dialog->font();
        font.setPointSize(12);
        dialog->setFont(font);

        verticalLayout_2 = new QVBoxLayout(dialog);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        lblSummary = new QLabel(dialog);
        lblSummary->setObjectName(QStringLiteral("lblSummary"));
        lblSummary->setWordWrap(true);
        verticalLayout->addWidget(lblSummary);
        tabPeople = new QTabWidget(dialog);
        tabPeople->setObjectName(QStringLiteral("tabPeople"));
        tab_1 = new QWidget();
        tab_1->setObjectName(QStringLiteral("tab_1"));
        tabPeople->addTab(tab_1, QStringLiteral("tax payer name"));
        tab_2 = new QWidget();
        tab_2->setObjectName(QStringLiteral("tab_2"));
        tabPeople->addTab(tab_2, QStringLiteral("Tab 2"));
        verticalLayout->addWidget(tabPeople);
        verticalLayout_2->addLayout(verticalLayout);

        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        verticalLayout_2->addWidget(buttonBox);

        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QMetaObject::connectSlotsByName(dialog);

        dialog->setWindowTitle(QStringLiteral("Validation Result"));
        lblSummary->setText(QStringLiteral(
            "There are validation errors in the tax form, please correct the errors before online filing."));
    }
};

namespace {

// The section a kind of record is listed under; null for a kind without one.
const char* sectionTitle(int kind)
{
    switch (kind) {
    case ValidationRecord::KIND_TAX_FORM:
        return "------- Tax Forms -------";
    case ValidationRecord::KIND_TAX_SLIP:
        return "------- Tax Slips -------";
    case ValidationRecord::KIND_CROSS_FORM:
        return "------- Cross Tax Forms Validation -------";
    case ValidationRecord::KIND_SPOUSE_RETURN:
        return "------- Spouse-Return Validation -------";
    default:
        return nullptr;
    }
}

// The name in a record's heading; a null name: no heading.
const char* headingName(const ValidationRecord& record)
{
    if (record.kind == ValidationRecord::KIND_TAX_FORM)
        return Global_Forms_Info[record.formType].szLongName;
    if (record.kind == ValidationRecord::KIND_TAX_SLIP)
        return Global_Slips_Info[record.formType].szDescription;
    return nullptr;
}

} // namespace

DlgValidationMsgs::DlgValidationMsgs(QWidget* parent)
    : BaseDialog(QString(), parent)
    , ui(new Ui_DlgValidationMsgs)
{
    ui->setupUi(this);
    afterCreateUI();
}

DlgValidationMsgs::~DlgValidationMsgs()
{
    delete ui;
}

void DlgValidationMsgs::setPage(const QString& title, const ValidationRecords& records)
{
    while (ui->tabPeople->count() > 0) {
        QWidget* page = ui->tabPeople->widget(0);
        ui->tabPeople->removeTab(0);
        delete page;
    }
    addPage(title, records);
}

void DlgValidationMsgs::addPage(const QString& title, const ValidationRecords& records)
{
    auto* scroll = new QScrollArea(this);
    auto* list = new QListWidget(scroll);
    QFont listFont = list->font();
    listFont.setPointSize(12);
    list->setFont(listFont);

    if (!records.empty()) {
        auto* first = new QListWidgetItem(QStringLiteral("*** Errors found in Form/Slip ***"), list);
        QFont font(QStringLiteral("Verdana"), 12, 1, false);
        first->setFont(font);
    }

    int section = 0;
    for (const ValidationRecord* record : records) {
        if (record->messages.empty())
            continue;
        if (const char* sectionText = sectionTitle(record->kind)) {
            if (section != record->kind)
                new QListWidgetItem(QString::fromUtf8(sectionText), list);
            section = record->kind;
        }
        if (const char* name = headingName(*record)) {
            auto* heading = new QListWidgetItem(
                QStringLiteral("[%1] - %2 errors found").arg(QString::fromUtf8(name)).arg(record->messages.size()),
                list);
            heading->setForeground(QColor(QStringLiteral("#ff3566")));
        }
        int number = 0;
        for (const CString& message : record->messages)
            new QListWidgetItem(QStringLiteral("%1 - %2").arg(++number, 2).arg(message), list);
        new QListWidgetItem(QString(), list);
    }

    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    list->show();
    ui->tabPeople->addTab(scroll, title);
}
