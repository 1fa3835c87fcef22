// Building a T106 request of 1,000 and of 5,000 filled slips from the
// template parts, alone and then checked against its schema, and the check
// alone on the request of 1,000.
#include "BenchMain.h"
#include "BenchReturns.h"
#include "CSchemaValidator.h"
#include "TemplatePartStore.h"

#include <QCoreApplication>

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

template <int Slips>
void BM_BuildT106Request(benchmark::State& state)
{
    IndividualTaxData& doc = *bench::fixture<Return<Slips>>().doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildRequest(doc));
    state.SetItemsProcessed(state.iterations() * Slips);
}

template <int Slips>
void BM_BuildAndCheckT106Request(benchmark::State& state)
{
    IndividualTaxData& doc = *bench::fixture<Return<Slips>>().doc;
    for (auto _ : state) {
        const QString refused = check(buildRequest(doc));
        if (!refused.isEmpty())
            state.SkipWithError(qPrintable(refused));
    }
    state.SetItemsProcessed(state.iterations() * Slips);
}

void BM_CheckT106Request(benchmark::State& state)
{
    const CString xml = buildRequest(*bench::fixture<Return<1000>>().doc);
    for (auto _ : state) {
        const QString refused = check(xml);
        if (!refused.isEmpty())
            state.SkipWithError(qPrintable(refused));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

} // namespace

BENCHMARK_TEMPLATE(BM_BuildT106Request, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildT106Request, 5000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildAndCheckT106Request, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildAndCheckT106Request, 5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckT106Request)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv,
        {{"building and checking 1,000 slips against building them", "BM_BuildAndCheckT106Request<1000>",
          "BM_BuildT106Request<1000>", 2},
         {"building and checking 5,000 slips against 1,000", "BM_BuildAndCheckT106Request<5000>",
          "BM_BuildAndCheckT106Request<1000>", 6}});
}
