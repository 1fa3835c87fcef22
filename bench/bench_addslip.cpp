// Adding a slip through the return view of a T106 return (the return
// recalculated, the form tree refilled), at 1,000 and at 10,000 slips: the
// cost of one addition grows with the return, and no faster.

#include "BenchMain.h"
#include "BenchReturns.h"
#include "Form_Return.h"

#include <QApplication>

namespace {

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

template <int Slips>
void BM_AddSlip(benchmark::State& state)
{
    Form_Return& view = bench::fixture<ViewOfReturn<Slips>>().view;
    for (auto _ : state)
        view.addTaxForm();
}
// A fixed count, so that the return grows by the same few slips at either size.
// A fixed count, so that the return grows by the same few slips at either size.
BENCHMARK_TEMPLATE(BM_AddSlip, 1000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_TEMPLATE(BM_AddSlip, 10000)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv,
                                {{"adding a slip at 10,000 slips against 1,000", "BM_AddSlip<10000>/iterations:50",
                                  "BM_AddSlip<1000>/iterations:50", 12}});
}
