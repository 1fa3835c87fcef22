#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <list>
#include <memory>
#include <vector>

class BaseTaxPage;
class CField;
class CTaxData_Form;
class QTabWidget;
class ScrollTaxForm;

namespace testsupport {

// A form's pages hosted the way the return view hosts them: the form makes
// its pages (getUIPages, the tab widget as parent) with the amount editors
// the program has (whole numbers: DoubleLineEdit::s_defDecimals 0), each
// page goes into a ScrollTaxForm tab titled with getTitle and gets syncData
// once, and its signalCalc is answered with a recalculation of the form
// (Calculate) and a refresh of every page (GetDataFromDoc).
//
// Unlike the view, the host listens to signalCalc before the first syncData,
// so that a binding or first fill that reports an edit is caught; and it
// notes which fields the building changed.
//
// When the environment variable QUILLET_SCREENSHOTS names a folder, every
// page is written there as "<PageClass>.png" once it is built, whole, on
// the page colour of the program's tabs.
class PageHost
{
public:
    // One signalCalc as the host saw it, with the field's value at that time
    // (before the recalculation).
    struct Report
    {
        CTaxData_Form* form;
        CField* field;
        QVariant value;
    };

    // Makes pages as getUIPages does: appends them to the list, each with
    // the given parent, and returns what getUIPages would.
    using PageMaker = std::function<int(std::list<BaseTaxPage*>& pages, QWidget* parent)>;
    // The form's own pages: its getUIPages.
    static PageMaker formsOwnPages(CTaxData_Form& form);

    explicit PageHost(CTaxData_Form& form, bool recalculate = true);
    // Hosts the pages the maker makes for the form instead of the form's own
    // (a page that no getUIPages creates).
    PageHost(CTaxData_Form& form, const PageMaker& make, bool recalculate = true);
    ~PageHost();
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    CTaxData_Form& form() const { return m_form; }
    QTabWidget& tabs() const { return *m_tabs; }
    const std::vector<BaseTaxPage*>& pages() const { return m_pages; }
    ScrollTaxForm* frameOf(const BaseTaxPage* page) const;

    // What getUIPages returned.
    int getUIPagesResult() const { return m_getUIPagesResult; }
    // Names of the fields whose values changed while the pages were built.
    const QStringList& changedByBuild() const { return m_changedByBuild; }
    // Every signalCalc so far (the building's included); clear it at will.
    std::vector<Report>& reports() { return m_reports; }
    const std::vector<Report>& reports() const { return m_reports; }

    // GetDataFromDoc on every page, in page order.
    void refresh();

private:
    CTaxData_Form& m_form;
    std::unique_ptr<QTabWidget> m_tabs;
    std::vector<BaseTaxPage*> m_pages;
    std::vector<ScrollTaxForm*> m_frames;
    std::vector<Report> m_reports;
    QStringList m_changedByBuild;
    int m_getUIPagesResult = 0;
    bool m_recalculating = false;
};

// Every field value of the form, in field-list order.
QVariantList formValues(const CTaxData_Form& form);
// The names of the fields whose values differ between two formValues.
QStringList changedFields(const CTaxData_Form& form, const QVariantList& before);

// The folder the screenshots go to: the one QUILLET_SCREENSHOTS names, or in
// a run in another palette than the default a folder inside it named after
// the palette ("dark"), so the two runs' pictures lie side by side; empty
// when the variable is not set.
QString screenshotFolder();

// Writes the widget, drawn at its size over the background colour (its own
// window colour when none is given), to "<name>.png" in screenshotFolder();
// nothing when there is none.
void saveScreenshot(QWidget* widget, const QString& name, const QColor& background = QColor());

} // namespace testsupport
