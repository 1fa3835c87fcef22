// Adding a slip through the return view of a T106 return (the return
// recalculated, the form tree refilled), at 1,000 and at 10,000 slips: the
// cost of one addition grows with the return, and no faster.

#include "BenchMain.h"
#include "BenchReturns.h"
#include "FolderView.h"
#include "FormEntry.h"
#include "Form_Return.h"

#include <QApplication>

#include <vector>

namespace {

// Additions timed one after the other in a repetition, as a preparer adds
// slips, and repetitions whose medians the goal compares: one addition takes
// well under a millisecond at 1,000 slips, and the machine is shared, so a
// single short run swings. The return grows by at most 5% in a repetition.
constexpr int kAdditions = 50;
constexpr int kRepetitions = 15;

template <int Slips>
struct ViewOfReturn
{
    Form_Return view;

    ViewOfReturn()
        : view(nullptr, bench::bigT106Return(Slips).release(), nullptr, nullptr, 1)
    {
        view.resize(1227, 818);
        view.show();
    }

    // Takes out the slips the last repetition added, as removing them from
    // the tree does but without moving the selection, so that every
    // repetition starts from the same return, tree and pages shown. False
    // when the tree's last items are not the return's last forms.
    bool takeBackAdded()
    {
        auto* tree = view.findChild<FolderView*>(QStringLiteral("treeFolderView"));
        QTreeWidgetItem* root = tree->rootItem();
        IndividualTaxData* doc = view.getReturn();
        // The summary's item and one per slip.
        while (root->childCount() > Slips + 1) {
            auto* item = static_cast<TreeItem*>(root->child(root->childCount() - 1));
            FormEntry* entry = item->getFormEntry();
            if (!entry || entry != doc->getForms().back())
                return false;
            CTaxData_Form* form = entry->form;
            tree->removeFormItem(item);
            doc->removeForm(form, true);
        }
        doc->calculateAll(nullptr);
        return true;
    }
};

template <int Slips>
void BM_AddSlip(benchmark::State& state)
{
    ViewOfReturn<Slips>& fixture = bench::fixture<ViewOfReturn<Slips>>();
    if (!fixture.takeBackAdded())
        state.SkipWithError("the tree's last items are not the added slips");
    for (auto _ : state)
        fixture.view.addTaxForm();
}
BENCHMARK_TEMPLATE(BM_AddSlip, 1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kAdditions)
    ->Repetitions(kRepetitions);
BENCHMARK_TEMPLATE(BM_AddSlip, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kAdditions)
    ->Repetitions(kRepetitions);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The two sizes' repetitions take turns in a random order, so that a
    // shared machine whose load changes during the run weighs on both alike.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    return bench::runBenchmarks(count, args.data(),
                                {{"adding a slip at 10,000 slips against 1,000",
                                  "BM_AddSlip<10000>/iterations:50/repeats:15",
                                  "BM_AddSlip<1000>/iterations:50/repeats:15", 12}});
}
