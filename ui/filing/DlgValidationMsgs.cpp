#include "DlgValidationMsgs.h"

#include "GlobalTables.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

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

// Draws the list's items as the list's own delegate does, every one in a
// row of the same size.
class UniformRowDelegate : public QStyledItemDelegate
{
public:
    UniformRowDelegate(const QSize& size, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_size(size)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_size; }

private:
    QSize m_size;
};

// The lines of a list, each distinct text kept once: a return's slips
// repeat the same messages, so their lines share the memory of one text, and
// each distinct text is measured once.
struct ListLines
{
    QStringList texts;
    // Each distinct text after the first line, with the first row showing it.
    QHash<QString, int> firstRows;

    void add(const QString& text)
    {
        if (texts.isEmpty()) {
            texts << text;
            return;
        }
        auto found = firstRows.constFind(text);
        if (found == firstRows.constEnd())
            found = firstRows.insert(text, texts.size());
        texts << found.key();
    }
};

// Gives every row of the list the size of its largest line. Each line is one
// row of text, so the rows lose nothing, and the view lays out its items
// without measuring each one (measuring them took most of the time before
// the dialog showed).
void showInUniformRows(QListWidget* list, const ListLines& lines)
{
    if (lines.texts.isEmpty())
        return;
    const QAbstractItemModel* model = list->model();
    // The first line has a font of its own.
    QSize largest = list->sizeHintForIndex(model->index(0, 0));
    for (int row : lines.firstRows)
        largest = largest.expandedTo(list->sizeHintForIndex(model->index(row, 0)));
    list->setItemDelegate(new UniformRowDelegate(largest, list));
    list->setUniformItemSizes(true);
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

    // The lines are made first and put in the list in one step: an item made
    // with its list is searched for among every item already there, so
    // adding them one by one took time growing with the square of their
    // number.
    ListLines lines;
    std::vector<int> headingRows;
    if (!records.empty())
        lines.add(QStringLiteral("*** Errors found in Form/Slip ***"));

    int section = 0;
    for (const ValidationRecord* record : records) {
        if (record->messages.empty())
            continue;
        if (const char* sectionText = sectionTitle(record->kind)) {
            if (section != record->kind)
                lines.add(QString::fromUtf8(sectionText));
            section = record->kind;
        }
        if (const char* name = headingName(*record)) {
            headingRows.push_back(lines.texts.size());
            lines.add(
                QStringLiteral("[%1] - %2 errors found").arg(QString::fromUtf8(name)).arg(record->messages.size()));
        }
        int number = 0;
        for (const CString& message : record->messages)
            lines.add(QStringLiteral("%1 - %2").arg(++number, 2).arg(message));
        lines.add(QString());
    }

    list->addItems(lines.texts);
    if (!lines.texts.isEmpty())
        list->item(0)->setFont(QFont(QStringLiteral("Verdana"), 12, 1, false));
    const QColor headingColour(QStringLiteral("#ff3566"));
    for (int row : headingRows)
        list->item(row)->setForeground(headingColour);
    showInUniformRows(list, lines);

    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    list->show();
    // A tab title reads "&" as a shortcut mark; a taxpayer's name shows as typed.
    QString shownTitle = title;
    ui->tabPeople->addTab(scroll, shownTitle.replace(QLatin1Char('&'), QLatin1String("&&")));
}
