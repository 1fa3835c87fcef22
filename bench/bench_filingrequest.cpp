// Building a T106 request of 1,000 and of 5,000 filled slips from the
// template parts, alone and then checked against its schema, and the check
// alone on each request.
//
// A filing builds its request once, in memory the process has not touched
// yet. Each build here starts the same way: what the last one freed goes back
// to the system first. Otherwise glibc would keep the request of 1,000 slips
// (about 12 MB) for the next build while mapping the one of 5,000 (past its
// largest mmap threshold) afresh each time, and the ratio would measure that
// difference instead of the building.
#include "BenchMain.h"
#include "BenchReturns.h"
#include "CSchemaValidator.h"
#include "TemplatePartStore.h"

#include <QCoreApplication>

#include <malloc.h>

namespace {

const char* const T106_SCHEMA = "qrc:/schema/schema/NonArmsLengthTransactionWithNonResidentInformationReturn.xsd";

// 0, or the check's message.
QString check(const QString& xml)
{
    CSchemaValidator validator;
    int rc = validator.loadSchema(T106_SCHEMA);
    if (rc == 0)
        rc = validator.validate(xml);
    QString message;
    validator.lastMessage(message);
    return rc == 0 ? QString() : QStringLiteral("the request is not valid: %1").arg(message);
}

CString buildRequest(IndividualTaxData& doc)
{
    FilingVarmap vars;
    loadTemplateParts(vars);
    CString xml;
    doc.buildFilingRequest(xml, vars);
    return xml;
}

template <int Slips>
struct Return
{
    std::unique_ptr<IndividualTaxData> doc = bench::bigT106Return(Slips);
};

// Gives the memory the last build freed back to the system, outside the
// timing, so the next build faults in its pages as a filing does.
void coldMemory(benchmark::State& state)
{
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
}

template <int Slips>
void BM_BuildT106Request(benchmark::State& state)
{
    IndividualTaxData& doc = *bench::fixture<Return<Slips>>().doc;
    for (auto _ : state) {
        coldMemory(state);
        benchmark::DoNotOptimize(buildRequest(doc));
    }
    state.SetItemsProcessed(state.iterations() * Slips);
}

template <int Slips>
void BM_BuildAndCheckT106Request(benchmark::State& state)
{
    IndividualTaxData& doc = *bench::fixture<Return<Slips>>().doc;
    for (auto _ : state) {
        coldMemory(state);
        const QString refused = check(buildRequest(doc));
        if (!refused.isEmpty())
            state.SkipWithError(qPrintable(refused));
    }
    state.SetItemsProcessed(state.iterations() * Slips);
}

template <int Slips>
void BM_CheckT106Request(benchmark::State& state)
{
    const CString xml = buildRequest(*bench::fixture<Return<Slips>>().doc);
    for (auto _ : state) {
        const QString refused = check(xml);
        if (!refused.isEmpty())
            state.SkipWithError(qPrintable(refused));
    }
    state.SetItemsProcessed(state.iterations() * Slips);
}

} // namespace

BENCHMARK_TEMPLATE(BM_BuildT106Request, 1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_BuildT106Request, 5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_BuildAndCheckT106Request, 1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_BuildAndCheckT106Request, 5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_CheckT106Request, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CheckT106Request, 5000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv,
        {{"building and checking 1,000 slips against building them", "BM_BuildAndCheckT106Request<1000>/repeats:5",
          "BM_BuildT106Request<1000>/repeats:5", 2},
         {"building and checking 5,000 slips against 1,000", "BM_BuildAndCheckT106Request<5000>/repeats:5",
          "BM_BuildAndCheckT106Request<1000>/repeats:5", 6}});
}
