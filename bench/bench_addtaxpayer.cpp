// Adding a taxpayer through the welcome view's wizard while the list shows
// 10,000 taxpayers, next to the least an addition can cost: the same wizard,
// one store and one reload of the list. Storing a taxpayer reloads the list
// once, so the two stay close.

#include "BenchMain.h"
#include "EntityEntry.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"
#include "WizardBase.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kTaxpayers = 10000;

// Answers each taxpayer wizard that shows: the corporation's name and number
// typed, then Finish, or for the floor Cancel.
class WizardAnswer : public QObject
{
public:
    bool finish = true;
    int serial = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* wizard = qobject_cast<WizardBase*>(watched);
        if (wizard && event->type() == QEvent::Show)
            QTimer::singleShot(0, wizard, [this, wizard] { answer(wizard); });
        return false;
    }

private:
    void answer(WizardBase* wizard)
    {
        ++serial;
        type(wizard, "fld_BusiName", QStringLiteral("Added %1 Ltd").arg(serial));
        type(wizard, "fld_bn", QStringLiteral("%1").arg(700000000 + serial));
        if (finish)
            wizard->button(QWizard::FinishButton)->click();
        else
            wizard->reject();
    }
    static void type(QWidget* wizard, const char* name, const QString& text)
    {
        auto* edit = wizard->findChild<QLineEdit*>(QLatin1String(name));
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
};

// The main window on the welcome view, listing the seeded taxpayers.
struct WelcomeView
{
    MainWindow* window;
    ViewIntroduction* view;
    QAbstractButton* newCorp = nullptr;

    WelcomeView()
        : window(MainWindow::instance(nullptr))
        , view(window->welcomeView())
    {
        theApp()->mainWindow = window;
        window->show();
        QApplication::processEvents();
        for (QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
            if (button->text() == QLatin1String("New Corp./Org."))
                newCorp = button;
        }
    }
    ~WelcomeView()
    {
        theApp()->mainWindow = nullptr;
        delete window;
    }

    int listed() const { return view->findChild<QTableView*>(QStringLiteral("tblEntities"))->model()->rowCount(); }
};

WizardAnswer& wizardAnswer()
{
    static WizardAnswer answer;
    return answer;
}

void BM_AddTaxpayer(benchmark::State& state)
{
    WelcomeView& welcome = bench::fixture<WelcomeView>();
    wizardAnswer().finish = true;
    const int before = welcome.listed();
    for (auto _ : state)
        welcome.newCorp->click();
    if (welcome.listed() != before + int(state.iterations()))
        state.SkipWithError("the list does not show each added taxpayer");
}

void BM_WizardStoreAndOneReload(benchmark::State& state)
{
    WelcomeView& welcome = bench::fixture<WelcomeView>();
    wizardAnswer().finish = false;
    const int before = welcome.listed();
    int serial = 0;
    for (auto _ : state) {
        welcome.newCorp->click();
        ++serial;
        EntityEntry entry(0);
        entry.update(QString(), QStringLiteral("Floor %1 Ltd").arg(serial), EntityEntry::ENTITY_CORP,
                     QStringLiteral("%1").arg(800000000 + serial), QString(), QString(), QString(), QString(),
                     QString(), QString());
        theApp()->dbManager.saveEntity(&entry);
        theApp()->loadEntities(QString());
    }
    if (welcome.listed() != before + int(state.iterations()))
        state.SkipWithError("the list does not show each stored taxpayer");
}

// One reload of the list alone, as the welcome view shows it.
void BM_ReloadList(benchmark::State& state)
{
    bench::fixture<WelcomeView>();
    for (auto _ : state)
        theApp()->loadEntities(QString());
}
BENCHMARK(BM_ReloadList)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(9);

// Alternating repetitions, so that a shared machine's load weighs on both.
BENCHMARK(BM_AddTaxpayer)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(9);
BENCHMARK(BM_WizardStoreAndOneReload)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(9);

// The seeded taxpayers, stored in one go.
bool seed()
{
    QList<EntityEntry*> entries;
    for (int i = 0; i < kTaxpayers; ++i) {
        auto* e = new EntityEntry(0);
        e->update(QString(), QStringLiteral("Taxpayer %1 Inc.").arg(i), EntityEntry::ENTITY_CORP,
                  QStringLiteral("%1").arg(100000000 + i), QString(), QString(), QString(), QString(), QString(),
                  QString());
        entries.append(e);
    }
    const bool stored = theApp()->saveEntities(entries) == kTaxpayers;
    qDeleteAll(entries);
    return stored;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private home, and no secret store to wait for.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    setMessageSink([](const MessageRequest&) { return QMessageBox::Ok; });
    TabWndApp* app = TabWndApp::instance(argc, argv);
    if (app->initialize() != TabWndApp::START_OK || !seed())
        return 1;
    app->installEventFilter(&wizardAnswer());
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    const int result = bench::runBenchmarks(
        count, args.data(),
        {{"adding a taxpayer at 10,000 against the wizard, a store and one reload",
          "BM_AddTaxpayer/iterations:10/repeats:9", "BM_WizardStoreAndOneReload/iterations:10/repeats:9", 1.25}});
    app->removeEventFilter(&wizardAnswer());
    delete app;
    return result;
}
