// The validation messages dialog of a half-done T106 return (every amount
// filled, no methodology code, country or industry code) of 1,000 and of
// 10,000 slips: the dialog made, filled with the return's messages and shown
// until its first paint, as Form_Return::validate shows it. Filling grows
// with the messages, and no faster.

#include "BenchMain.h"
#include "BenchReturns.h"
#include "DlgValidationMsgs.h"
#include "GlobalTables.h"
#include "ValidationRecord.h"

#include <QApplication>

#include <malloc.h>

namespace {

template <int Slips>
struct MessagesOfReturn
{
    ValidationRecords records;
    int count = 0;

    MessagesOfReturn()
    {
        auto doc = bench::bigT106Return(Slips);
        count = doc->collectMessages(1, FORM_T106_SUMMARY, records);
    }
    ~MessagesOfReturn() { deleteValidationRecords(records); }
};

// With "fresh" 1 the memory the dialog before freed is given back to the
// system first (outside the timing), as for the first validation after a
// return is opened: on this virtual machine the first touch of fresh memory
// costs about as much as the filling itself. With 0 the dialog reuses it.
template <int Slips>
void BM_ShowValidationMessages(benchmark::State& state)
{
    MessagesOfReturn<Slips>& messages = bench::fixture<MessagesOfReturn<Slips>>();
    const bool fresh = state.range(0) != 0;
    const auto show = [&messages] {
        auto* dialog = new DlgValidationMsgs(nullptr);
        dialog->setPage(QStringLiteral("Errors"), messages.records);
        dialog->resize(750, 650);
        dialog->show();
        // The list's layout and the first paint wait for the event loop.
        QApplication::processEvents();
        QApplication::processEvents();
        return dialog;
    };
    if (fresh)
        malloc_trim(0);
    else
        delete show();
    for (auto _ : state) {
        DlgValidationMsgs* dialog = show();
        state.PauseTiming();
        delete dialog;
        if (fresh)
            malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["messages"] = messages.count;
}
BENCHMARK_TEMPLATE(BM_ShowValidationMessages, 1000)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ShowValidationMessages, 10000)->ArgName("fresh")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv,
        {{"the messages of 10,000 slips against 1,000", "BM_ShowValidationMessages<10000>/fresh:1",
          "BM_ShowValidationMessages<1000>/fresh:1", 12},
         {"the same in reused memory", "BM_ShowValidationMessages<10000>/fresh:0",
          "BM_ShowValidationMessages<1000>/fresh:0", 12}},
        {{"280,000 messages shown", "BM_ShowValidationMessages<10000>/fresh:1", 1.0},
         {"280,000 messages shown in reused memory", "BM_ShowValidationMessages<10000>/fresh:0", 1.0}});
}
