// Recalculation of a large T106 return, next to the least any recalculation
// costs: reading every field of its slips once.

#include "BenchMain.h"
#include "BenchReturns.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "FormEntry.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"

namespace {

// Reads one field's value without converting it.
double readField(const CField* field)
{
    // Reads m_val directly for each kind, with strings as their length and dates as a Julian day,
    // so the floor costs one load per field.
    switch (field->kind()) {
    case CField::KindString:
        return double(static_cast<const CStringField*>(field)->m_val.size());
    case CField::KindInt:
        return static_cast<const CIntField*>(field)->m_val;
    case CField::KindFloat:
        return static_cast<const CFloatField*>(field)->m_val;
    case CField::KindPercent:
        return static_cast<const CPercentField*>(field)->m_val;
    case CField::KindBool:
        return static_cast<const CBoolField*>(field)->m_val ? 1.0 : 0.0;
    case CField::KindDate:
        return double(static_cast<const CDateField*>(field)->m_val.toJulianDay());
    case CField::KindDateTime:
        return double(static_cast<const CDateTimeField*>(field)->m_val.date().toJulianDay());
    }
    // A kind the switch does not list adds nothing to the total.
    return 0.0;
}

void BM_ReadEverySlipField(benchmark::State& state)
{
    // The return is built outside the timed loop, so only the reads are timed.
    auto doc = bench::bigT106Return();
    for (auto _ : state) {
        // The sum goes to DoNotOptimize so the compiler cannot drop the reads.
        double total = 0.0;
        for (const FormEntry* entry : doc->getForms()) {
            if (entry->formType != FORM_T106_SLIP)
                continue;
            for (const CField* field : entry->form->getFieldList())
                total += readField(field);
        }
        benchmark::DoNotOptimize(total);
    }
    // Counting slips per iteration makes the reported rate slips per second.
    state.SetItemsProcessed(state.iterations() * bench::kSlips);
}

void BM_CalculateAll(benchmark::State& state)
{
    // This is the same return the floor reads, so the two times compare like for like.
    auto doc = bench::bigT106Return();
    for (auto _ : state) {
        doc->calculateAll(nullptr);
        // ClobberMemory makes the recalculation's writes count as observed, so the work is kept.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * bench::kSlips);
}

} // namespace

// Neither benchmark repeats, so the reporter keeps each one's single CPU time under its plain
// name.
BENCHMARK(BM_ReadEverySlipField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculateAll)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The goal is met when a full recalculation costs at most three times reading every slip
    // field.
    return bench::runBenchmarks(
        argc, argv,
        {{"a recalculation against reading every slip field", "BM_CalculateAll", "BM_ReadEverySlipField", 3}});
}
