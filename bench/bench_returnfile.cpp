// Saving and loading a T106 return of 1,000 filled slips, next to the least
// any file costs: the same values written and read with a plain QDataStream.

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
#include "MyDataStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <cstdio>

namespace {

// The big return with the slips' texts, whole numbers and dates filled too.
std::unique_ptr<IndividualTaxData> filledT106Return()
{
    auto doc = bench::bigT106Return();
    int n = 0;
    for (const FormEntry* entry : doc->getForms()) {
        for (CField* field : entry->form->getFieldList()) {
            ++n;
            switch (field->kind()) {
            case CField::KindString:
                // Text a slip already has is kept; only empty strings get a label, and since n
                // counts every field of every form in order, each label differs, for example "Text
                // 12" for the twelfth field.
                if (static_cast<CStringField*>(field)->m_val.isEmpty())
                    static_cast<CStringField*>(field)->m_val = QStringLiteral("Text %1").arg(n);
                break;
            case CField::KindInt:
                // Whole numbers cycle through 0 to 6 and dates through one year from the first of
                // January: the tenth field, if a date, lies ten days after it, and the 365th lies
                // on the first day again.
                static_cast<CIntField*>(field)->m_val = n % 7;
                break;
            case CField::KindDate:
                static_cast<CDateField*>(field)->m_val = QDate(2024, 1, 1).addDays(n % 365);
                break;
            // Float, percent, boolean and date-time fields keep what the big return gave them.
            default:
                break;
            }
        }
    }
    return doc;
}

QByteArray savedReturn(IndividualTaxData& doc)
{
    // The save goes into memory, so the timing holds the serializing only and no disk writes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    doc.Serialize(ar);
    return bytes;
}

// Every field value of every form, with QDataStream's own operators.
void writePlain(QDataStream& out, const IndividualTaxData& doc)
{
    for (const FormEntry* entry : doc.getForms()) {
        for (const CField* field : entry->form->getFieldList()) {
            // The stream carries no names or kinds, only values in field order, so readPlain must
            // walk the same forms and fields and read each kind exactly as it is written here, or
            // every later value is read from the wrong bytes.
            switch (field->kind()) {
            case CField::KindString:
                // The cast selects QDataStream's own QString operator for the value.
                out << static_cast<const QString&>(static_cast<const CStringField*>(field)->m_val);
                break;
            case CField::KindInt:
                out << qint32(static_cast<const CIntField*>(field)->m_val);
                break;
            case CField::KindFloat:
                out << static_cast<const CFloatField*>(field)->m_val;
                break;
            case CField::KindPercent:
                out << static_cast<const CPercentField*>(field)->m_val;
                break;
            case CField::KindBool:
                out << static_cast<const CBoolField*>(field)->m_val;
                break;
            case CField::KindDate:
                // A date goes as its Julian day in 64 bits, and a date-time as that day plus the
                // milliseconds since midnight, the two parts readPlain rebuilds it from.
                out << qint64(static_cast<const CDateField*>(field)->m_val.toJulianDay());
                break;
            case CField::KindDateTime: {
                const QDateTime& value = static_cast<const CDateTimeField*>(field)->m_val;
                out << qint64(value.date().toJulianDay()) << qint32(value.time().msecsSinceStartOfDay());
                break;
            }
            }
        }
    }
}

// Reads them back into the fields of a return of the same forms.
void readPlain(QDataStream& in, IndividualTaxData& doc)
{
    // Scratch values shared by all fields; the date-time case reuses day and number for its two
    // parts.
    QString text;
    qint32 number = 0;
    qint64 day = 0;
    for (const FormEntry* entry : doc.getForms()) {
        // Fields are assigned through the non-const list, so the target's own values are replaced
        // in place.
        for (CField* field : entry->form->getFieldList()) {
            switch (field->kind()) {
            case CField::KindString:
                in >> text;
                static_cast<CStringField*>(field)->m_val = text;
                break;
            case CField::KindInt:
                in >> number;
                static_cast<CIntField*>(field)->m_val = number;
                break;
            case CField::KindFloat:
                in >> static_cast<CFloatField*>(field)->m_val;
                break;
            case CField::KindPercent:
                in >> static_cast<CPercentField*>(field)->m_val;
                break;
            case CField::KindBool:
                in >> static_cast<CBoolField*>(field)->m_val;
                break;
            case CField::KindDate:
                in >> day;
                static_cast<CDateField*>(field)->m_val = QDate::fromJulianDay(day);
                break;
            case CField::KindDateTime:
                in >> day >> number;
                static_cast<CDateTimeField*>(field)->m_val = QDateTime(QDate::fromJulianDay(day),
                                                                       QTime::fromMSecsSinceStartOfDay(number));
                break;
            }
        }
    }
}

void BM_SaveReturn(benchmark::State& state)
{
    auto doc = filledT106Return();
    // Each iteration serializes the whole return again; DoNotOptimize keeps the bytes from being
    // dropped as unused.
    for (auto _ : state) {
        QByteArray bytes = savedReturn(*doc);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Items are counted as slips, so all four save and read benchmarks report the same unit.
    state.SetItemsProcessed(state.iterations() * bench::kSlips);
    // The size comes from one more save after the loop, outside the timing.
    state.counters["bytes"] = double(savedReturn(*doc).size());
}

// Loading makes the return and its forms; throwing them away afterwards is
// not part of it.
void BM_LoadReturn(benchmark::State& state)
{
    auto doc = filledT106Return();
    // Saved once; every iteration loads from the same bytes.
    QByteArray bytes = savedReturn(*doc);
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        // Each iteration loads into a new, empty return.
        auto loaded = std::make_unique<IndividualTaxData>(nullptr, 0);
        // Serialize answers with the file version it read; anything else marks the benchmark as
        // failed instead of timing a broken load.
        if (loaded->Serialize(ar) != int(IndividualTaxData::FILE_VERSION))
            state.SkipWithError("the saved return did not load");
        // Timing stops so that freeing the loaded return and its forms is not counted.
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * bench::kSlips);
}

// A file of 200,000 small entries (T2200 forms, which hold no fields) whose
// ids rise (argument 1) or fall (0): loading takes the same time either way.
constexpr int kManyEntries = 200000;

QByteArray manyEntriesFile(bool rising)
{
    IndividualTaxData doc(nullptr, 0);
    doc.setMainFormType(FORM_T2200);
    for (int i = 0; i < kManyEntries; ++i)
        doc.addForm(FORM_T2200, rising ? i + 1 : kManyEntries - i, true, 0);
    return savedReturn(doc);
}

void BM_LoadManyEntries(benchmark::State& state)
{
    // The argument comes from the Arg values registered below: 1 for rising ids, 0 for falling.
    QByteArray bytes = manyEntriesFile(state.range(0) != 0);
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        auto loaded = std::make_unique<IndividualTaxData>(nullptr, 0);
        if (loaded->Serialize(ar) != int(IndividualTaxData::FILE_VERSION))
            state.SkipWithError("the file did not load");
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kManyEntries);
}

void BM_PlainWrite(benchmark::State& state)
{
    auto doc = filledT106Return();
    for (auto _ : state) {
        // A new byte array each time, so growing the buffer is timed here as it is in savedReturn.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        writePlain(out, *doc);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * bench::kSlips);
}

void BM_PlainRead(benchmark::State& state)
{
    auto doc = filledT106Return();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        writePlain(out, *doc);
    }
    // A second return built the same way, so its forms and fields follow the order writePlain
    // wrote.
    auto target = filledT106Return();
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        readPlain(in, *target);
        // ClobberMemory makes the values stored into the target's fields count as used.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * bench::kSlips);
}

} // namespace

// Each plain baseline is registered, and so run, just before the return's own save or load.
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveReturn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadReturn)->Unit(benchmark::kMicrosecond);
// ArgName makes the names BM_LoadManyEntries/rising:1 and /rising:0, which the comparisons in main
// quote exactly.
BENCHMARK(BM_LoadManyEntries)->ArgName("rising")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Reading logs the main form type of every file; not a thousand lines here.
int main(int argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Only informational and debug messages are dropped; warnings and worse still reach
        // stderr, one line each.
        if (type != QtInfoMsg && type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    // Each entry names a comparison, then the measured benchmark, then its baseline; the names
    // must match the registered names, suffixes included.
    return bench::runBenchmarks(argc, argv,
                                {{"saving against a plain QDataStream", "BM_SaveReturn", "BM_PlainWrite", 3},
                                 {"loading against a plain QDataStream", "BM_LoadReturn", "BM_PlainRead", 3},
                                 {"loading entries of falling ids against rising", "BM_LoadManyEntries/rising:0",
                                  "BM_LoadManyEntries/rising:1", 2}});
}
