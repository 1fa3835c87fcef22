// One keystroke in a long Part IV text of a T1134 supplement, with its seven
// pages hosted as the return view hosts them (each edit recalculates the
// supplement and refreshes every page), next to what it cannot skip (the
// editor's own keystroke and the refresh), the refresh alone, and building,
// binding and filling the seven pages.

#include "BaseTaxPage.h"
#include "BenchMain.h"
#include "ScrollTaxForm.h"
#include "t1134/TaxData_T1134Supplement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <list>
#include <memory>
#include <vector>

namespace {

constexpr int TEXT_LENGTH = 8000;

struct HostedSupplement
{
    TaxData_T1134Supplement supplement;
    QTabWidget tabs;
    std::vector<BaseTaxPage*> pages;
    QPlainTextEdit* text = nullptr;

    HostedSupplement()
    {
        // Lines of 80 characters, as an explanation is written.
        QString explanation;
        while (explanation.size() < TEXT_LENGTH)
            explanation += QString(79, QLatin1Char('t')) + QLatin1Char('\n');
        supplement.fld_part4_additionalInfo = explanation.left(TEXT_LENGTH);
        std::list<BaseTaxPage*> made;
        supplement.getUIPages(made, &tabs);
        for (BaseTaxPage* page : made) {
            pages.push_back(page);
            tabs.addTab(new ScrollTaxForm(QStringLiteral("#cceeff"), &tabs, page), page->objectName());
            QObject::connect(page, &BaseTaxPage::signalCalc, [this](CTaxData_Form* form, CField*) {
                form->Calculate();
                for (BaseTaxPage* p : pages)
                    p->GetDataFromDoc();
            });
            page->syncData();
        }
        text = pages.back()->findChild<QPlainTextEdit*>("fld_part4_additionalInfo");
        tabs.resize(1227, 818);
        tabs.setCurrentIndex(6);
        tabs.show();
        text->setFocus();
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(TEXT_LENGTH / 2);
        text->setTextCursor(cursor);
    }
};

void press(QWidget* target, int key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

// A letter and a backspace by turns, in the middle of the text.
void BM_PartIVKeystroke(benchmark::State& state)
{
    HostedSupplement& h = bench::fixture<HostedSupplement>();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            press(h.text, Qt::Key_Backspace, QString());
        else
            press(h.text, Qt::Key_A, QStringLiteral("a"));
        typed = !typed;
    }
}
BENCHMARK(BM_PartIVKeystroke)->Unit(benchmark::kMicrosecond);

// The least a keystroke in a bound page costs: the same keystroke in a bare
// editor holding the same text, shown at the same size, and the refresh of
// the seven pages.
struct BareEditor
{
    QPlainTextEdit text;

    BareEditor()
    {
        QString explanation;
        while (explanation.size() < TEXT_LENGTH)
            explanation += QString(79, QLatin1Char('t')) + QLatin1Char('\n');
        text.setPlainText(explanation.left(TEXT_LENGTH));
        text.resize(1227, 818);
        text.show();
        text.setFocus();
        QTextCursor cursor = text.textCursor();
        cursor.setPosition(TEXT_LENGTH / 2);
        text.setTextCursor(cursor);
    }
};

void BM_BareKeystrokeAndRefresh(benchmark::State& state)
{
    BareEditor& b = bench::fixture<BareEditor>();
    HostedSupplement& h = bench::fixture<HostedSupplement>();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            press(&b.text, Qt::Key_Backspace, QString());
        else
            press(&b.text, Qt::Key_A, QStringLiteral("a"));
        typed = !typed;
        for (BaseTaxPage* page : h.pages)
            page->GetDataFromDoc();
    }
}
BENCHMARK(BM_BareKeystrokeAndRefresh)->Unit(benchmark::kMicrosecond);

// The refresh of the seven pages alone.
void BM_RefreshSevenPages(benchmark::State& state)
{
    HostedSupplement& h = bench::fixture<HostedSupplement>();
    for (auto _ : state) {
        for (BaseTaxPage* page : h.pages)
            page->GetDataFromDoc();
    }
}
BENCHMARK(BM_RefreshSevenPages)->Unit(benchmark::kMicrosecond);

// Building, binding and filling the seven pages of one supplement.
void BM_BuildSevenPages(benchmark::State& state)
{
    TaxData_T1134Supplement supplement;
    for (auto _ : state) {
        std::list<BaseTaxPage*> made;
        supplement.getUIPages(made, nullptr);
        for (BaseTaxPage* page : made)
            page->syncData();
        for (BaseTaxPage* page : made)
            delete page;
    }
}
BENCHMARK(BM_BuildSevenPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runBenchmarks(
        argc, argv,
        {{"a keystroke against the same keystroke in a bare editor and refreshing the seven pages",
          "BM_PartIVKeystroke", "BM_BareKeystrokeAndRefresh", 2}});
}
