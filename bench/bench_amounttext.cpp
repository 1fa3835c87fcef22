// The text an amount editor shows for a value (every amount of every page
// refresh goes through it), next to Qt's own fixed-notation text of the
// value with two decimals.

#include "BenchMain.h"
#include "DoubleLineEdit.h"

#include <QApplication>

#include <vector>

namespace {

// Amounts as pages show them: empty boxes, whole dollars, cents, negatives,
// calculated fractions and large totals.
std::vector<double> amounts()
{
    std::vector<double> values;
    for (int i = 0; i < 256; ++i) {
        switch (i % 8) {
        case 0:
            values.push_back(0.0);
            break;
        case 1:
            values.push_back(1000.0 * i);
            break;
        case 2:
            values.push_back(12.34 * i);
            break;
        case 3:
            values.push_back(-7.5 * i);
            break;
        case 4:
            values.push_back(i / 12.0);
            break;
        case 5:
            values.push_back(98765432.0 + i);
            break;
        case 6:
            values.push_back(-0.001 * i);
            break;
        default:
            values.push_back(1234567.89 * i);
            break;
        }
    }
    return values;
}

struct Editor
{
    DoubleLineEdit edit;
    const std::vector<double> values = amounts();

    Editor() { edit.setDecimals(0); }
};

void BM_TextForValue(benchmark::State& state)
{
    Editor& f = bench::fixture<Editor>();
    for (auto _ : state) {
        for (double value : f.values)
            benchmark::DoNotOptimize(f.edit.textForValue(value));
    }
}
BENCHMARK(BM_TextForValue)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_NumberFixed2(benchmark::State& state)
{
    Editor& f = bench::fixture<Editor>();
    for (auto _ : state) {
        for (double value : f.values)
            benchmark::DoNotOptimize(QString::number(value, 'f', 2));
    }
}
BENCHMARK(BM_NumberFixed2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv,
                                {{"the text for an amount against QString::number(value, 'f', 2)",
                                  "BM_TextForValue/repeats:5", "BM_NumberFixed2/repeats:5", 4}});
}
