// Recalculation of a large T106 return, next to the least any recalculation
// costs: reading every field of its slips once.

#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "EntityEntry.h"
#include "FormEntry.h"
#include "IndividualTaxData.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSlips = 1000;

// A corporation's T106 return with kSlips slips whose amounts are all filled.
std::unique_ptr<IndividualTaxData> bigT106Return()
{
    EntityEntry corp(1);
    corp.update("", "Acme Inc.", EntityEntry::ENTITY_CORP, "123456789", "1 Bay St", "Toronto ON", "Canada",
                "M5J 2N8", "", "416-555-0199");
    auto doc = std::make_unique<IndividualTaxData>(&corp, 0);
    doc->startNewT106();
    for (int i = 1; i < kSlips; ++i)
        doc->addForm(183, 0, true, 0);
    double amount = 1.0;
    for (const FormEntry* entry : doc->getForms()) {
        if (entry->formType != 183)
            continue;
        for (CField* field : entry->form->getFieldList()) {
            if (field->kind() == CField::KindFloat)
                static_cast<CFloatField*>(field)->m_val = (amount += 1.25);
        }
    }
    doc->fillEntityIntoMainForm(true);
    doc->calculateAll(nullptr);
    return doc;
}

// Reads one field's value without converting it.
double readField(const CField* field)
{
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
    return 0.0;
}

void BM_ReadEverySlipField(benchmark::State& state)
{
    auto doc = bigT106Return();
    for (auto _ : state) {
        double total = 0.0;
        for (const FormEntry* entry : doc->getForms()) {
            if (entry->formType != 183)
                continue;
            for (const CField* field : entry->form->getFieldList())
                total += readField(field);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kSlips);
}

void BM_CalculateAll(benchmark::State& state)
{
    auto doc = bigT106Return();
    for (auto _ : state) {
        doc->calculateAll(nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSlips);
}

} // namespace

BENCHMARK(BM_ReadEverySlipField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculateAll)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
