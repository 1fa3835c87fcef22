// Opening a corporation's new T1134 in the return view as a preparer does:
// the view made and shown with the main form's pages, then the supplement
// chosen and its seven pages shown, each step painted. Every iteration opens
// a return of its own; closing it is not timed.

#include "BenchMain.h"
#include "EntityEntry.h"
#include "FormEntry.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "TabWndApp.h"

#include <QApplication>

namespace {

IndividualTaxData* newT1134()
{
    EntityEntry corp(1);
    corp.update("", "Acme Inc.", EntityEntry::ENTITY_CORP, "123456789", "1 Bay St", "Toronto ON", "Canada", "M5J 2N8",
                "", "416-555-0199");
    auto* doc = new IndividualTaxData(&corp, 0);
    doc->startNewT1134();
    doc->fillEntityIntoMainForm(true);
    doc->calculateAll(nullptr);
    return doc;
}

void BM_OpenT1134WithItsSupplement(benchmark::State& state)
{
    for (auto _ : state) {
        auto* view = new Form_Return(nullptr, newT1134(), nullptr, nullptr, 1);
        view->resize(1227, 818);
        view->show();
        view->repaint();
        for (FormEntry* entry : view->getReturn()->getForms()) {
            if (entry->formType == FORM_T1134_SUPP)
                view->showForm(entry->form);
        }
        QCoreApplication::processEvents();
        view->repaint();
        state.PauseTiming();
        delete view;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenT1134WithItsSupplement)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Started as the program starts: the configured page colour comes with it.
    TabWndApp* app = TabWndApp::instance(argc, argv);
    if (app->initialize() != TabWndApp::START_OK)
        return 1;
    const int result = bench::runBenchmarks(argc, argv, {});
    delete app;
    return result;
}
