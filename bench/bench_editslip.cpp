// One edit on a slip page of a large T106 return in the return view (the
// whole return recalculated, the shown pages refreshed), next to the work
// such an edit cannot skip: recalculating the return and filling the shown
// pages once from their form. Filling the pages alone is timed too.

#include "BaseTaxPage.h"
#include "BenchMain.h"
#include "BenchReturns.h"
#include "DoubleLineEdit.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"

#include <QApplication>

namespace {

struct ViewOnLastSlip
{
    Form_Return view;
    DoubleLineEdit* edit = nullptr;

    ViewOnLastSlip()
        : view(nullptr, bench::bigT106Return().release(), nullptr, nullptr, 1)
    {
        view.resize(1227, 818);
        view.show();
        auto* tree = view.findChild<FolderView*>("treeFolderView");
        QTreeWidgetItem* root = tree->rootItem();
        tree->setCurrentItem(root->child(root->childCount() - 1));
        for (BaseTaxPage* page : view.getPages()) {
            if (auto* found = page->findChild<DoubleLineEdit*>("fld_Part5Revenue101"))
                edit = found;
        }
    }
};

void BM_EditOnSlipPage(benchmark::State& state)
{
    ViewOnLastSlip& f = bench::fixture<ViewOnLastSlip>();
    int value = 1000;
    for (auto _ : state) {
        f.edit->setText(QString::number(++value));
        f.edit->setModified(true);
        emit f.edit->editingFinished();
    }
}
BENCHMARK(BM_EditOnSlipPage)->Unit(benchmark::kMicrosecond);

void BM_FillShownPages(benchmark::State& state)
{
    ViewOnLastSlip& f = bench::fixture<ViewOnLastSlip>();
    for (auto _ : state) {
        for (BaseTaxPage* page : f.view.getPages())
            page->GetDataFromDoc();
    }
}
BENCHMARK(BM_FillShownPages)->Unit(benchmark::kMicrosecond);

void BM_RecalculateAndFill(benchmark::State& state)
{
    ViewOnLastSlip& f = bench::fixture<ViewOnLastSlip>();
    CTaxData_Form* slip = f.view.getPages().front()->getForm();
    for (auto _ : state) {
        f.view.getReturn()->calculateAll(slip);
        for (BaseTaxPage* page : f.view.getPages())
            page->GetDataFromDoc();
    }
}
BENCHMARK(BM_RecalculateAndFill)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv,
        {{"one edit on a slip page against recalculating the return and filling the shown pages",
          "BM_EditOnSlipPage", "BM_RecalculateAndFill", 2}});
}
