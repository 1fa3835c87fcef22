// Building a T106 request of 1,000 filled slips from the template parts and
// checking it against its schema, against the check alone on the same text.
#include "BenchReturns.h"
#include "CSchemaValidator.h"
#include "TemplatePartStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

const char* const T106_SCHEMA = "qrc:/schema/schema/NonArmsLengthTransactionWithNonResidentInformationReturn.xsd";

int check(const QString& xml)
{
    CSchemaValidator validator;
    const int rc = validator.loadSchema(T106_SCHEMA);
    return rc != 0 ? rc : validator.validate(xml);
}

CString buildRequest(IndividualTaxData& doc)
{
    FilingVarmap vars;
    loadTemplateParts(vars);
    CString xml;
    doc.buildFilingRequest(xml, vars);
    return xml;
}

void BM_BuildAndCheckT106Request(benchmark::State& state)
{
    auto doc = bench::bigT106Return();
    for (auto _ : state) {
        const CString xml = buildRequest(*doc);
        if (check(xml) != 0)
            state.SkipWithError("the request is not valid");
    }
    state.SetItemsProcessed(state.iterations() * bench::kSlips);
}

void BM_CheckT106Request(benchmark::State& state)
{
    auto doc = bench::bigT106Return();
    const CString xml = buildRequest(*doc);
    for (auto _ : state) {
        if (check(xml) != 0)
            state.SkipWithError("the request is not valid");
    }
    state.SetItemsProcessed(state.iterations() * bench::kSlips);
}

} // namespace

BENCHMARK(BM_BuildAndCheckT106Request)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckT106Request)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
