#include "PageHost.h"

#include "BaseTaxPage.h"
#include "CField.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "ScrollTaxForm.h"
#include "TestPalette.h"

#include <QCoreApplication>
#include <QDir>
#include <QResizeEvent>
#include <QLayout>
#include <QTabWidget>

namespace testsupport {

namespace {

// The program's default page colour.
const char* const PAGE_COLOUR = "#d0f1ff";

// The number of decimals the program gives its amount editors at start-up.
constexpr int PROGRAM_AMOUNT_DECIMALS = 0;

} // namespace

QString screenshotFolder()
{
    const QString folder = qEnvironmentVariable("QUILLET_SCREENSHOTS");
    if (folder.isEmpty() || paletteOfTheRun() == QLatin1String("default"))
        return folder;
    return QDir(folder).filePath(paletteOfTheRun());
}

QVariantList formValues(const CTaxData_Form& form)
{
    QVariantList values;
    for (const CField* field : form.getFieldList())
        values << field->getVariant();
    return values;
}

QStringList changedFields(const CTaxData_Form& form, const QVariantList& before)
{
    QStringList changed;
    const QVariantList after = formValues(form);
    for (int i = 0; i < after.size(); ++i) {
        if (i >= before.size() || after.at(i) != before.at(i))
            changed << form.getFieldList().at(size_t(i))->objectName();
    }
    return changed;
}

void saveScreenshot(QWidget* widget, const QString& name, const QColor& background)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    QPixmap shot(widget->size());
    shot.fill(background.isValid() ? background : widget->palette().color(QPalette::Window));
    widget->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!shot.save(path))
        qWarning("cannot write the screenshot %s", qPrintable(path));
}

PageHost::PageMaker PageHost::formsOwnPages(CTaxData_Form& form)
{
    return [&form](std::list<BaseTaxPage*>& pages, QWidget* parent) { return form.getUIPages(pages, parent); };
}

PageHost::PageHost(CTaxData_Form& form, bool recalculate)
    : PageHost(form, formsOwnPages(form), recalculate)
{
}

PageHost::PageHost(CTaxData_Form& form, const PageMaker& make, bool recalculate)
    : m_form(form)
    , m_tabs(new QTabWidget)
{
    const QVariantList before = formValues(form);
    std::list<BaseTaxPage*> made;
    // The pages are made with the program's amount editors; the setting is
    // put back afterwards, as other tests rely on the library's own.
    const int libraryDecimals = DoubleLineEdit::s_defDecimals;
    DoubleLineEdit::s_defDecimals = PROGRAM_AMOUNT_DECIMALS;
    m_getUIPagesResult = make(made, m_tabs.get());
    DoubleLineEdit::s_defDecimals = libraryDecimals;
    for (BaseTaxPage* page : made) {
        auto* frame = new ScrollTaxForm(QString::fromLatin1(PAGE_COLOUR), m_tabs.get(), page);
        m_tabs->addTab(frame, page->getTitle());
        m_pages.push_back(page);
        m_frames.push_back(frame);
    }
    for (BaseTaxPage* page : m_pages) {
        QObject::connect(page, &BaseTaxPage::signalCalc, m_tabs.get(),
                         [this, recalculate](CTaxData_Form* f, CField* field) {
                             m_reports.push_back({f, field, field ? field->getVariant() : QVariant()});
                             // A refresh that reports an edit is recorded, not followed
                             // into an endless round.
                             if (recalculate && !m_recalculating) {
                                 m_recalculating = true;
                                 m_form.Calculate();
                                 refresh();
                                 m_recalculating = false;
                             }
                         });
        page->syncData();
    }
    m_changedByBuild = changedFields(form, before);
    if (!screenshotFolder().isEmpty()) {
        for (BaseTaxPage* page : m_pages) {
            // The whole page on the page colour: its designed size, or more
            // where its contents need it. The frame would fit the page to its
            // own hidden viewport, so it lets go of the size meanwhile, and the
            // page's layout places the children at the new size (a hidden
            // page gets its resize event only when drawn).
            ScrollTaxForm* frame = frameOf(page);
            if (frame)
                frame->setWidgetResizable(false);
            if (page->layout())
                page->layout()->activate();
            // Wrapped texts can make the page taller at that width than its
            // size hint says; the picture takes the height the layout needs.
            QSize size = page->sizeHint().expandedTo(QSize(735, 630));
            if (page->layout() && page->layout()->hasHeightForWidth())
                size.setHeight(qMax(size.height(), page->layout()->totalHeightForWidth(size.width())));
            const QSize before = page->size();
            page->resize(size);
            QResizeEvent resized(page->size(), before);
            QCoreApplication::sendEvent(page, &resized);
            saveScreenshot(page, QString::fromLatin1(page->metaObject()->className()), QColor(PAGE_COLOUR));
            if (frame)
                frame->setWidgetResizable(true);
        }
    }
}

PageHost::~PageHost() = default;

ScrollTaxForm* PageHost::frameOf(const BaseTaxPage* page) const
{
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] == page)
            return m_frames[i];
    }
    return nullptr;
}

void PageHost::refresh()
{
    for (BaseTaxPage* page : m_pages)
        page->GetDataFromDoc();
}

} // namespace testsupport
