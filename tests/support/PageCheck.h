#pragma once

#include "PageHost.h"

#include <QMap>
#include <QString>
#include <QStringList>

class BaseTaxPage;
class CTaxData_Form;
class QWidget;

namespace testsupport {

// The checks every form page passes, each giving the list of what is wrong
// (empty when nothing is).

// The pages as built: getUIPages returned 1 and made expectedPages pages
// (negative: not checked), and binding and first fill neither changed a
// field nor emitted signalCalc.
QStringList pageBuildProblems(const PageHost& host, int expectedPages);

// The page's maps: every entry is keyed by its widget's object name, which
// is the name of the bound field of the page's form (a display widget may
// add "_1" for a field shown twice); the kind fits the widget class and the
// field class; display widgets are disabled, the others enabled; a radio
// group has buttons <group>_0 ... <group>_n-1 (n >= 2) with the ids 0 ... n-1;
// lists are loaded; check boxes and lists take strong focus; date editors
// have their calendar pop-up; no field is edited by two widgets.
QStringList pageBindingProblems(const BaseTaxPage& page);

// Refresh and commit, twice: with a value in every bound field that its
// widget can show, and with every bound field empty (unanswered questions,
// no dates, empty texts, zero amounts). Each time GetDataFromDoc must show
// every field in its widget (an unanswered question: no button checked),
// and neither GetDataFromDoc nor a following PutDataToDoc may change a field
// or emit signalCalc. Leaves the bound fields filled with seed's values.
QStringList pageRefreshProblems(PageHost& host, BaseTaxPage& page, int seed = 1);

// One edit per editable widget, as a user makes it (typing and Return, a
// click, a choice): each must emit signalCalc exactly once, with the form
// and the widget's field, the field then holding the edited value. A signal
// of a display widget must reach nothing. Read-only editors are given their
// text by the program and their signal emitted, as no user can type there.
QStringList pageEditProblems(PageHost& host, BaseTaxPage& page);

// Focus passed through every editor of every page, as a user tabs through
// them without typing: no field may change and no signalCalc be emitted
// (an amount shown rounded keeps its exact value). The tab widget is shown.
QStringList focusPassProblems(PageHost& host);

// All of the above on every page of the form, as a Qt Test check: builds the
// pages in a PageHost (which writes the screenshots) and runs the checks on
// each page. Fails the running test function with every problem found. The
// form's bound fields are left with sample values and edits.
void checkFormPages(CTaxData_Form& form, int expectedPages);
// The same on the pages the maker makes for the form, such as a page that
// no getUIPages creates; the maker returns 1, as getUIPages does.
void checkFormPages(CTaxData_Form& form, int expectedPages, const PageHost::PageMaker& make);

// getUIPages on a list that holds a page already, twice: each call returns 1
// and appends one new page of the class, numbered pageNo, made for the form
// with the given parent, behind what the list held.
void checkGetUIPagesAppends(CTaxData_Form& form, const char* pageClass, int pageNo);

// Items of one grid of the page whose cells overlap (an item spanning into
// the cell of another), each as "<grid>: <item> over <item>"; spacers count.
QStringList gridOverlapProblems(const QWidget* page);

// The page laid out at its narrowest, the width under which its scrolling
// frame scrolls instead of narrowing it (what a tab of usual width shows of
// a wide page): the labels whose text does not fit, a word wider than a
// wrapped label, a wrapped text taller than its label, a single line longer
// than its label. The page is laid out again at its own size afterwards.
QStringList cutTextProblems(QWidget* page);

// The texts of a page by object name: labels (their text), buttons and
// check boxes (their text), date editors (their display format).
QMap<QString, QString> pageTexts(const QWidget* page);

} // namespace testsupport
