// kelvora-bench: what one spin, one "Update Bets" and one "Delete" cost at
// 0, 1,500 and 2,996 stored spins, through the window's own slots and through
// the rules alone; start-up to the first shown window; peak memory. Prints a
// Markdown table. Run it from the picture directory, as the program runs.
#include "advisors/evenchance/BlockScoring.h"
#include "advisors/evenchance/EvenChanceAdvisor.h"
#include "advisors/fullnum/FullNumAdvisor.h"
#include "advisors/threeway/PairScoring.h"
#include "advisors/threeway/ThreeWayAdvisor.h"
#include "advisors/threeway/ThreeWayCells.h"
#include "app/ApplicationLook.h"
#include "app/InformationBox.h"
#include "app/MaFenetre.h"
#include "input/SpinEncoding.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {

// The rules without a widget: the window's members and chains over a view
// that paints nothing.
class SilentView : public AdvisorView {
public:
    void setCellPicture(int, const std::string &) override {}
    bool isFamilyChecked(Family) const override { return true; }
    int baseBetIndex(Family) const override { return 1; }
};

struct RulesOnly {
    using History = std::array<int, historySize>;
    History number{}, color{}, lowHigh{}, parity{}, column{}, dozen{};
    std::array<int, blockScoreSize> colorP{}, colorO{}, lowHighP{}, lowHighO{}, parityP{}, parityO{};
    std::array<int, pairScoreSize> columnO{}, columnP{}, dozenO{}, dozenP{};
    std::array<int, numberCount> hits{};
    std::array<int, 31> hot{};
    std::array<int, 30> thresholds{};
    int colorS = 0, lowHighS = 0, paritySettled = 0, columnS = 0, dozenS = 0;
    SilentView view;

    void evenChance(Family family, History &h, std::span<int> p, std::span<int> o, int &settled)
    {
        blockScoring(h, p, o);
        const FamilyBinding binding = familyBinding(family, h, p, o, 3, settled);
        EvenChanceAdvisor(binding, Side::Pattern).run(view);
        EvenChanceAdvisor(binding, Side::Opposite).run(view);
    }
    void threeWay(Family family, History &h, std::span<int> o, std::span<int> p, int &settled)
    {
        pairScoring(h, o, p);
        ThreeWayAdvisor({family, h, o, p, 4, settled, threeWayCells(family)}).run(view);
    }
    void chains()
    {
        evenChance(Family::Color, color, colorP, colorO, colorS);
        evenChance(Family::Parity, parity, parityP, parityO, paritySettled);
        evenChance(Family::LowHigh, lowHigh, lowHighP, lowHighO, lowHighS);
        runFullNumChain({hits, number, thresholds, hot, 29, 1}, view);
        threeWay(Family::Column, column, columnO, columnP, columnS);
        threeWay(Family::Dozen, dozen, dozenO, dozenP, dozenS);
    }
    void spin(int n)
    {
        const int i = storedSpins(number);
        number[i] = numberCode(n);
        color[i] = colorCode(n);
        lowHigh[i] = lowHighCode(n);
        parity[i] = parityCode(n);
        ++hits[n];
        column[i] = columnCode(n);
        dozen[i] = dozenCode(n);
        chains();
    }
    void takeBack()
    {
        const int i = storedSpins(number) - 1;
        if (i < 0)
            return;
        const int v = number[i];
        --hits[v == 37 ? 0 : v];
        number[i] = 0;
        for (History *h : {&color, &lowHigh, &parity, &column, &dozen})
            (*h)[i] = removedMark;
        for (auto *s : {&colorP, &colorO, &lowHighP, &lowHighO, &parityP, &parityO})
            (*s)[i / 3] = noValueMark;
        for (auto *s : {&columnO, &columnP, &dozenO, &dozenP})
            (*s)[i / 2] = noValueMark;
        chains();
    }
};

int numberOf(int i)
{
    return (i * 17 + 5) % 37;  // every number, in a spread order, no zero among the first three
}

// Microseconds per call, over enough calls to last about a fifth of a second.
double timeEach(const std::function<void()> &action)
{
    QElapsedTimer timer;
    int calls = 0;
    timer.start();
    do {
        action();
        ++calls;
    } while (timer.nsecsElapsed() < 200'000'000 && calls < 20000);
    return timer.nsecsElapsed() / 1000.0 / calls;
}

struct Row {
    double spin, update, remove;
};

// A spin followed by its Delete keeps the stored count; their times are taken
// apart. "Update Bets" changes nothing and is timed on its own.
Row measure(const std::function<void()> &spin, const std::function<void()> &takeBack,
            const std::function<void()> &update)
{
    QElapsedTimer timer;
    qint64 spinNs = 0, deleteNs = 0;
    int pairs = 0;
    do {
        timer.start();
        spin();
        spinNs += timer.nsecsElapsed();
        timer.start();
        takeBack();
        deleteNs += timer.nsecsElapsed();
        ++pairs;
    } while (spinNs + deleteNs < 400'000'000 && pairs < 20000);
    return {spinNs / 1000.0 / pairs, timeEach(update), deleteNs / 1000.0 / pairs};
}

Row measureWindow(int stored)
{
    MaFenetre window;
    window.show();
    for (int i = 0; i < stored; ++i)
        window.cell(numberOf(i))->click();
    QPushButton *next = window.cell(numberOf(stored));
    return measure([&] { next->click(); }, [&] { window.deleteButton->click(); },
                   [&] { window.updateBetsButton->click(); });
}

Row measureRules(int stored)
{
    auto rules = std::make_unique<RulesOnly>();
    for (int i = 0; i < stored; ++i)
        rules->spin(numberOf(i));
    const int next = numberOf(stored);
    return measure([&] { rules->spin(next); }, [&] { rules->takeBack(); }, [&] { rules->chains(); });
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    applyApplicationLook(application);
    InformationBox::setHandler([](QWidget *, const QString &, const QString &) {});

    double startupMs = 0;
    {
        MaFenetre window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::fprintf(stderr, "kelvora-bench: the window was not shown\n");
        startupMs = sinceStart.nsecsElapsed() / 1e6;
    }

    std::printf("| stored spins | spin (window) | spin (rules) | Update Bets (window) | Update Bets (rules) | Delete (window) | Delete (rules) |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|\n");
    for (int stored : {0, 1500, 2996}) {
        const Row window = measureWindow(stored);
        const Row rules = measureRules(stored);
        std::printf("| %d | %.0f µs | %.0f µs | %.0f µs | %.0f µs | %.0f µs | %.0f µs |\n", stored,
                    window.spin, rules.spin, window.update, rules.update, window.remove, rules.remove);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nStart-up to the first shown window: %.0f ms. Peak memory: %.1f MiB.\n", startupMs,
                usage.ru_maxrss / 1024.0);
    return 0;
}
