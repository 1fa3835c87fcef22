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

// Additions timed in one repetition, and repetitions whose medians the goal
// compares: one addition costs well under a millisecond at 1,000 slips, and
// the machine is shared, so a single short run swings.
constexpr int kAdditions = 100;
constexpr int kRepetitions = 9;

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
};

// Takes the added slip out again as removing it from the tree does, without
// moving the selection, so that every addition is made to a return of the
// same size, with the same tree and the same pages shown.
void takeBack(Form_Return& view, benchmark::State& state)
{
    auto* tree = view.findChild<FolderView*>(QStringLiteral("treeFolderView"));
    QTreeWidgetItem* root = tree->rootItem();
    auto* item = static_cast<TreeItem*>(root->child(root->childCount() - 1));
    IndividualTaxData* doc = view.getReturn();
    FormEntry* entry = item->getFormEntry();
    if (!entry || entry != doc->getForms().back()) {
        state.SkipWithError("the tree's last item is not the added slip");
        return;
    }
    CTaxData_Form* form = entry->form;
    tree->removeFormItem(item);
    doc->removeForm(form, true);
    doc->calculateAll(nullptr);
}

template <int Slips>
void BM_AddSlip(benchmark::State& state)
{
    Form_Return& view = bench::fixture<ViewOfReturn<Slips>>().view;
    for (auto _ : state) {
        view.addTaxForm();
        state.PauseTiming();
        takeBack(view, state);
        state.ResumeTiming();
    }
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
                                  "BM_AddSlip<10000>/iterations:100/repeats:9",
                                  "BM_AddSlip<1000>/iterations:100/repeats:9", 12}});
}
