#include "advisors/Markers.h"
#include "advisors/fullnum/FullNumAdvisor.h"
#include "advisors/fullnum/FullNumMarking.h"
#include "advisors/fullnum/FullNumSettings.h"
#include "advisors/fullnum/FullNumTrigger.h"
#include "input/SpinEncoding.h"
#include "common/RecordingView.h"
#include "pictures/PictureNames.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <random>

namespace {

constexpr int startTotalIndex = 29;  // "35"
constexpr int startChanceIndex = 1;  // "91/100"
constexpr int untouchedThreshold = 999;

// The window's Full Num members and selectors, filled spin by spin as the
// number slots and "Delete" fill them.
struct FullNumWindow {
    std::array<int, numberCount> numberHits{};
    std::array<int, historySize> numberHistory{};
    std::array<int, fullNumTotalItemCount> fullNumThresholds{};
    std::array<int, hotNumberSlots> hotNumbers{};
    int totalIndex = startTotalIndex;
    int chanceIndex = startChanceIndex;
    RecordingView view;

    FullNumWindow()
    {
        fullNumThresholds.fill(untouchedThreshold);
        hotNumbers.fill(7);
    }

    void spin(int number)
    {
        const int index = std::min(storedSpins(numberHistory), countedHistorySize);
        numberHistory[index] = number == 0 ? 37 : number;
        ++numberHits[number];
    }
    void spins(const QList<int> &numbers)
    {
        for (int number : numbers)
            spin(number);
    }
    // The newest spin leaves the history and its hit is taken back.
    void takeBack()
    {
        const int last = storedSpins(numberHistory) - 1;
        const int value = numberHistory[last];
        numberHistory[last] = 0;
        --numberHits[value == 37 ? 0 : value];
    }

    FullNumBinding binding()
    {
        return {numberHits, numberHistory, fullNumThresholds, hotNumbers, totalIndex, chanceIndex};
    }
    void run()
    {
        view.writes.clear();
        view.baseBetReads = 0;
        runFullNumChain(binding(), view);
    }
    QList<int> selection() const
    {
        QList<int> picked;
        for (int entry : hotNumbers)
            if (entry != noHotNumber)
                picked.append(entry);
        return picked;
    }
};

QList<int> numbersFrom(int first, int last)
{
    QList<int> numbers;
    for (int k = first; k <= last; ++k)
        numbers.append(k);
    return numbers;
}

QList<int> allNumbersBut(const QList<int> &excluded)
{
    QList<int> numbers;
    for (int k = 0; k < numberCount; ++k)
        if (!excluded.contains(k))
            numbers.append(k);
    return numbers;
}

std::string expectedNumberPicture(int cell, const QList<int> &marked, bool tenths)
{
    return marked.contains(cell) ? fullNumStakePicture(cell, tenths) : plainPicture(cell);
}

void verifyNumberCells(const RecordingView &view, const QList<int> &marked, bool tenths)
{
    for (int cell = 0; cell < numberCount; ++cell)
        QCOMPARE(view.cells[cell], expectedNumberPicture(cell, marked, tenths));
}

void verifyHotNumbersEntries(const FullNumWindow &window, const QList<int> &expected)
{
    for (int entry = 0; entry < hotNumberSlots; ++entry)
        QCOMPARE(window.hotNumbers[entry], entry < expected.size() ? expected[entry] : noHotNumber);
}

std::vector<RecordingView::Write> plainResetWrites()
{
    std::vector<RecordingView::Write> writes;
    for (int cell = 0; cell < numberCount; ++cell)
        writes.push_back({cell, plainPicture(cell)});
    return writes;
}

// The reset of cells 0 to 36, then for a marking the stake on every number
// cell and the plain picture back on each hot number in number order.
std::vector<RecordingView::Write> expectedWrites(bool marks, bool tenths, QList<int> hot)
{
    std::vector<RecordingView::Write> writes = plainResetWrites();
    if (!marks)
        return writes;
    for (int cell = 0; cell < numberCount; ++cell)
        writes.push_back({cell, fullNumStakePicture(cell, tenths)});
    std::ranges::sort(hot);
    for (int number : hot)
        writes.push_back({number, plainPicture(number)});
    return writes;
}

QList<int> twoHitsEach(int first, int last)
{
    QList<int> spins;
    for (int k = first; k <= last; ++k)
        spins << k << k;
    return spins;
}

} // namespace

class TestFullNumChain : public QObject {
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void thresholdWrittenOnlyAtItsIndex();
    void totalIndexOutOfRangeSelectsNothing_data();
    void totalIndexOutOfRangeSelectsNothing();
    void chanceIndexOutOfRangeKeepsTheStoredThreshold_data();
    void chanceIndexOutOfRangeKeepsTheStoredThreshold();
    void baseBetOutOfRangeSetsNoStake();
    void markingRestoresEachHotNumberOnce();
    void takeBack_data();
    void takeBack();
    void moreThan288SpinsAlwaysMark();
    void storedSpinsCountTheUsableEntries();
};

void TestFullNumChain::examples_data()
{
    QTest::addColumn<QList<int>>("spins");
    QTest::addColumn<int>("totalIndex");
    QTest::addColumn<int>("baseBet");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QList<int>>("hot");
    QTest::addColumn<int>("triggerValue");
    QTest::addColumn<bool>("fires");
    QTest::addColumn<QList<int>>("marked");

    const QList<int> six{17, 5, 22, 8, 22, 17};
    QTest::newRow("17 5 22 8") << QList<int>{17, 5, 22, 8} << 29 << 1 << true
                               << QList<int>{22, 17} << 70 << false << QList<int>{};
    QTest::newRow("then 22") << QList<int>{17, 5, 22, 8, 22} << 29 << 1 << true
                             << QList<int>{22, 17} << 106 << false << QList<int>{};
    QTest::newRow("then 17") << six << 29 << 1 << true
                             << QList<int>{22, 17} << 142 << true << allNumbersBut({17, 22});
    QTest::newRow("then 17, base bet 0.1") << six << 29 << 0 << true
                                           << QList<int>{22, 17} << 142 << true << allNumbersBut({17, 22});
    QTest::newRow("then 17, Full Num unticked") << six << 29 << 1 << false
                                                << QList<int>{22, 17} << 142 << true << QList<int>{};
    QTest::newRow("17 5 22 17 5 22 17") << QList<int>{17, 5, 22, 17, 5, 22, 17} << 29 << 1 << true
                                        << QList<int>{17, 22} << 178 << true << allNumbersBut({17, 22});
    QTest::newRow("0 0 5") << QList<int>{0, 0, 5} << 29 << 1 << true
                           << QList<int>{0, 5} << 108 << false << QList<int>{};
    QTest::newRow("0 0 5 0") << QList<int>{0, 0, 5, 0} << 29 << 1 << true
                             << QList<int>{0, 5} << 144 << true << allNumbersBut({0, 5});
    QTest::newRow("0 0 5 0 7") << QList<int>{0, 0, 5, 0, 7} << 29 << 1 << true
                               << QList<int>{0, 7} << 143 << true << allNumbersBut({0, 7});
    // Two hits on 1 to 10: S = 4, N = 20, 37 x 4 - 20 = 128, the threshold itself.
    QTest::newRow("trigger value equal to the threshold") << twoHitsEach(1, 10) << 29 << 1 << true
                                                          << QList<int>{10, 9} << 128 << false << QList<int>{};
    // Two hits on 1 to 9, one on 10: S = 4, N = 19, 129.
    QTest::newRow("one above the threshold") << (twoHitsEach(1, 9) << 10) << 29 << 1 << true
                                             << QList<int>{9, 8} << 129 << true << allNumbersBut({8, 9});

    QList<int> hotOfThirtyOne = numbersFrom(0, 30);
    std::ranges::reverse(hotOfThirtyOne);
    QTest::newRow("total bets 6 after 0 to 30") << numbersFrom(0, 30) << 0 << 1 << true
                                                << hotOfThirtyOne << 1116 << true << numbersFrom(31, 36);
    QTest::newRow("total bets 6 after 0 to 29") << numbersFrom(0, 29) << 0 << 1 << true
                                                << QList<int>{} << 0 << false << QList<int>{};
    QTest::newRow("first spin alone") << QList<int>{17} << 29 << 1 << true
                                      << QList<int>{} << 0 << false << QList<int>{};
    QTest::newRow("empty history") << QList<int>{} << 29 << 1 << true
                                   << QList<int>{} << 0 << false << QList<int>{};
}

void TestFullNumChain::examples()
{
    QFETCH(QList<int>, spins);
    QFETCH(int, totalIndex);
    QFETCH(int, baseBet);
    QFETCH(bool, checked);
    QFETCH(QList<int>, hot);
    QFETCH(int, triggerValue);
    QFETCH(bool, fires);
    QFETCH(QList<int>, marked);

    FullNumWindow window;
    window.totalIndex = totalIndex;
    window.view.baseBets[familyIndex(Family::FullNum)] = baseBet;
    window.view.checked[familyIndex(Family::FullNum)] = checked;
    window.spins(spins);
    window.run();

    QCOMPARE(window.fullNumThresholds[totalIndex], totalIndex == 0 ? 27 : 128);
    verifyHotNumbersEntries(window, hot);
    if (!hot.isEmpty()) {
        const FullNumTrigger trigger = checkFullNumTrigger(window.numberHits, window.numberHistory,
                                                           window.hotNumbers, hotNumberCount(totalIndex),
                                                           window.fullNumThresholds[totalIndex]);
        QCOMPARE(trigger.storedSpins, int(spins.size()));
        QCOMPARE(trigger.triggerValue, triggerValue);
        QCOMPARE(trigger.fires, fires);
    }

    const bool tenths = baseBet == 0;
    verifyNumberCells(window.view, marked, tenths);
    QCOMPARE(window.view.writes, expectedWrites(fires && checked, tenths, hot));
    QCOMPARE(window.view.baseBetReads, fires && checked ? 1 : 0);
    for (const RecordingView::Write &write : window.view.writes)
        QVERIFY2(isKnownPicture(write.picture), write.picture.c_str());
    for (int cell = numberCount; cell < cellCount; ++cell)
        QCOMPARE(window.view.cells[cell], plainPicture(cell));
}

void TestFullNumChain::thresholdWrittenOnlyAtItsIndex()
{
    FullNumWindow window; // empty history: no selection, the threshold is still written
    window.totalIndex = 14;
    window.chanceIndex = 5;
    window.run();
    for (int i = 0; i < fullNumTotalItemCount; ++i)
        QCOMPARE(window.fullNumThresholds[i], i == 14 ? 128 : untouchedThreshold);
    verifyHotNumbersEntries(window, {});
    QCOMPARE(window.view.writes, plainResetWrites());
}

void TestFullNumChain::totalIndexOutOfRangeSelectsNothing_data()
{
    QTest::addColumn<int>("totalIndex");
    QTest::newRow("-1") << -1;
    QTest::newRow("30") << 30;
}

void TestFullNumChain::totalIndexOutOfRangeSelectsNothing()
{
    QFETCH(int, totalIndex);
    FullNumWindow window;
    window.spins(numbersFrom(0, 36));
    window.spins(numbersFrom(0, 36));
    window.totalIndex = totalIndex;
    window.run();
    for (int threshold : window.fullNumThresholds)
        QCOMPARE(threshold, untouchedThreshold);
    verifyHotNumbersEntries(window, {});
    QCOMPARE(window.view.writes, plainResetWrites());
}

// The run goes on with entry i as an earlier run left it.
void TestFullNumChain::chanceIndexOutOfRangeKeepsTheStoredThreshold_data()
{
    QTest::addColumn<int>("chanceIndex");
    QTest::addColumn<int>("storedThreshold");
    QTest::addColumn<bool>("marks");
    QTest::newRow("10, stored 142") << 10 << 142 << false;
    QTest::newRow("10, stored 141") << 10 << 141 << true;
    QTest::newRow("-1, stored 142") << -1 << 142 << false;
}

void TestFullNumChain::chanceIndexOutOfRangeKeepsTheStoredThreshold()
{
    QFETCH(int, chanceIndex);
    QFETCH(int, storedThreshold);
    QFETCH(bool, marks);
    FullNumWindow window;
    window.spins({17, 5, 22, 8, 22, 17}); // trigger value 142
    window.fullNumThresholds[startTotalIndex] = storedThreshold;
    window.chanceIndex = chanceIndex;
    window.run();
    QCOMPARE(window.fullNumThresholds[startTotalIndex], storedThreshold);
    verifyHotNumbersEntries(window, {22, 17});
    verifyNumberCells(window.view, marks ? allNumbersBut({17, 22}) : QList<int>{}, false);
}

void TestFullNumChain::baseBetOutOfRangeSetsNoStake()
{
    FullNumWindow window;
    window.view.baseBets[familyIndex(Family::FullNum)] = 2;
    window.spins({17, 5, 22, 8, 22, 17});
    window.run();
    std::vector<RecordingView::Write> writes = plainResetWrites();
    writes.push_back({17, plainPicture(17)});
    writes.push_back({22, plainPicture(22)});
    QCOMPARE(window.view.writes, writes);
}

void TestFullNumChain::markingRestoresEachHotNumberOnce()
{
    std::array<int, hotNumberSlots> hot;
    hot.fill(noHotNumber);
    hot[0] = 5;
    hot[1] = 5;
    hot[2] = 0;
    RecordingView view;
    markFullNumBets(hot, view);
    std::vector<RecordingView::Write> writes;
    for (int cell = 0; cell < numberCount; ++cell)
        writes.push_back({cell, fullNumStakePicture(cell, false)});
    writes.push_back({0, plainPicture(0)});
    writes.push_back({5, plainPicture(5)});
    QCOMPARE(view.writes, writes);
}

// "Delete" takes the newest spin and its hit back, then reruns the chain: the
// stake pictures of the run before must go.
void TestFullNumChain::takeBack_data()
{
    QTest::addColumn<QList<int>>("spins");
    QTest::addColumn<QList<int>>("hotAfter");
    QTest::newRow("5 loses its only hit: no selection") << QList<int>{17, 17, 17, 5} << QList<int>{};
    QTest::newRow("17 back to one hit: trigger 106") << QList<int>{17, 5, 22, 8, 22, 17} << QList<int>{22, 17};
    QTest::newRow("zero back to two hits: trigger 108") << QList<int>{0, 0, 5, 0} << QList<int>{0, 5};
}

void TestFullNumChain::takeBack()
{
    QFETCH(QList<int>, spins);
    QFETCH(QList<int>, hotAfter);
    FullNumWindow window;
    window.spins(spins);
    window.run();
    QVERIFY(window.view.cells[1] == fullNumStakePicture(1, false));

    window.takeBack();
    window.run();
    verifyHotNumbersEntries(window, hotAfter);
    verifyNumberCells(window.view, {}, false);
    QCOMPARE(window.view.writes, plainResetWrites());
}

// With more than 288 spins stored every successful selection fires, whatever
// the settings and however the hits are spread.
void TestFullNumChain::moreThan288SpinsAlwaysMark()
{
    std::mt19937 random(77);
    for (int round = 0; round < 20; ++round) {
        FullNumWindow window;
        window.chanceIndex = 9;
        // Every number at least once, the rest skewed towards the low numbers.
        window.spins(numbersFrom(0, 36));
        std::uniform_int_distribution<int> upTo(0, 36);
        for (int k = 37; k < 289; ++k)
            window.spin(std::min(upTo(random), upTo(random)));
        for (int i = 0; i < fullNumTotalItemCount; ++i) {
            window.totalIndex = i;
            window.run();
            const QList<int> hot = window.selection();
            QCOMPARE(int(hot.size()), hotNumberCount(i));
            verifyNumberCells(window.view, allNumbersBut(hot), false);
        }
    }
}

void TestFullNumChain::storedSpinsCountTheUsableEntries()
{
    std::array<int, historySize> history{};
    QCOMPARE(storedSpins(history), 0);
    history[0] = 1;
    history[1] = 37;
    history[2] = 36;
    QCOMPARE(storedSpins(history), 3);
    history.fill(37);
    QCOMPARE(storedSpins(history), countedHistorySize); // the last entry is never counted
    history.fill(0);
    history[5] = 38;
    history[6] = removedMark;
    history[7] = -1;
    QCOMPARE(storedSpins(history), 0);
}

QTEST_APPLESS_MAIN(TestFullNumChain)
#include "tst_fullnumchain.moc"
