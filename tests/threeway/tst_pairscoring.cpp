#include "advisors/Markers.h"
#include "advisors/threeway/PairScoring.h"
#include "advisors/threeway/ThreeWayHistory.h"

#include <QTest>

#include <array>
#include <vector>

namespace {

constexpr int untouched = 555; // a value no scoring produces

struct Scores {
    std::array<int, historySize> history{};
    std::array<int, pairScoreSize> opposite{};
    std::array<int, pairScoreSize> pattern{};

    explicit Scores(const std::vector<int> &spins, int fill = untouched)
    {
        std::copy(spins.begin(), spins.end(), history.begin());
        opposite.fill(fill);
        pattern.fill(fill);
    }
    void score() { pairScoring(history, opposite, pattern); }
};

enum Kind { Ref, Zero, Other };

} // namespace

class TestPairScoring : public QObject {
    Q_OBJECT
private slots:
    void stepOfOnePair_data();
    void stepOfOnePair();
    void runningTotals_data();
    void runningTotals();
    void shortOrUnusableHistories_data();
    void shortOrUnusableHistories();
    void takenBackSpinKeepsNoValueMark();
    void takenBackFirstSpinLeavesPairUnscored();
    void rerunRewritesEveryCompletePair();
    void fullHistoryScoresLastIndex();
    void lastEntryEmptyLeavesLastIndex();
};

// Every first and second spin (1, 2, 3, zero) after each of the nine
// reference pairs, expected from the nine-row table of pair steps.
void TestPairScoring::stepOfOnePair_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("oppositeStep");
    QTest::addColumn<int>("patternStep");

    struct Row {
        Kind first, second;
        int opposite, pattern;
    };
    static constexpr Row table[] = {
        {Ref, Ref, -8, 1},     {Ref, Zero, -8, 1},     {Ref, Other, 1, 1},
        {Zero, Ref, -8, 1},    {Zero, Zero, -8, -8},   {Zero, Other, 1, -8},
        {Other, Ref, 1, 1},    {Other, Zero, 1, -8},   {Other, Other, 1, -8},
    };
    auto kindOf = [](int spin, int reference) {
        return spin == threeWayZero ? Zero : spin == reference ? Ref : Other;
    };
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b)
            for (int c = 1; c <= 4; ++c)
                for (int d = 1; d <= 4; ++d) {
                    for (const Row &row : table) {
                        if (row.first != kindOf(c, a) || row.second != kindOf(d, b))
                            continue;
                        QTest::addRow("(%d,%d) then %d,%d", a, b, c, d)
                            << a << b << c << d << row.opposite << row.pattern;
                    }
                }
}

void TestPairScoring::stepOfOnePair()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, d);
    QFETCH(int, oppositeStep);
    QFETCH(int, patternStep);

    Scores s({a, b, c, d});
    s.score();
    QCOMPARE(s.opposite[0], 0);
    QCOMPARE(s.pattern[0], 0);
    QCOMPARE(s.opposite[1], oppositeStep);
    QCOMPARE(s.pattern[1], patternStep);
    QCOMPARE(s.opposite[2], untouched);
    QCOMPARE(s.pattern[2], untouched);
}

void TestPairScoring::runningTotals_data()
{
    QTest::addColumn<std::vector<int>>("spins");
    QTest::addColumn<std::vector<int>>("opposite");
    QTest::addColumn<std::vector<int>>("pattern");

    QTest::newRow("1,2 then zero,2") << std::vector<int>{1, 2, 4, 2} << std::vector<int>{0, -8}
                                     << std::vector<int>{0, 1};
    QTest::newRow("1,1,1,1") << std::vector<int>{1, 1, 1, 1} << std::vector<int>{0, -8}
                             << std::vector<int>{0, 1};
    QTest::newRow("2,3,zero,zero") << std::vector<int>{2, 3, 4, 4} << std::vector<int>{0, -8}
                                   << std::vector<int>{0, -8};
    QTest::newRow("2,3,1,1") << std::vector<int>{2, 3, 1, 1} << std::vector<int>{0, 1}
                             << std::vector<int>{0, -8};
    // Dozens of 15, 4, 20, 9, 0, 11, 30, 30.
    QTest::newRow("(2,1) four pairs") << std::vector<int>{2, 1, 2, 1, 4, 1, 3, 3}
                                      << std::vector<int>{0, -8, -16, -15}
                                      << std::vector<int>{0, 1, 2, -6};
    // An incomplete last pair writes nothing.
    QTest::newRow("(1,2) pair 3 open") << std::vector<int>{1, 2, 1, 2, 1, 2, 3}
                                       << std::vector<int>{0, -8, -16, untouched}
                                       << std::vector<int>{0, 1, 2, untouched};
}

void TestPairScoring::runningTotals()
{
    QFETCH(std::vector<int>, spins);
    QFETCH(std::vector<int>, opposite);
    QFETCH(std::vector<int>, pattern);

    Scores s(spins);
    s.score();
    for (std::size_t k = 0; k < opposite.size(); ++k) {
        QCOMPARE(s.opposite[k], opposite[k]);
        QCOMPARE(s.pattern[k], pattern[k]);
    }
    for (std::size_t k = opposite.size(); k < pairScoreSize; ++k) {
        QCOMPARE(s.opposite[k], untouched);
        QCOMPARE(s.pattern[k], untouched);
    }
}

// Only entry 0 is written; every other entry keeps what it held.
void TestPairScoring::shortOrUnusableHistories_data()
{
    QTest::addColumn<std::vector<int>>("spins");
    QTest::newRow("no spin") << std::vector<int>{};
    QTest::newRow("one spin") << std::vector<int>{2};
    QTest::newRow("two spins") << std::vector<int>{2, 3};
    QTest::newRow("three spins") << std::vector<int>{2, 3, 1};
    QTest::newRow("zero first") << std::vector<int>{4, 1, 1, 2, 3, 3, 2, 2};
    QTest::newRow("zero second") << std::vector<int>{1, 4, 1, 2, 3, 3, 2, 2};
    QTest::newRow("removed second") << std::vector<int>{1, removedMark};
}

void TestPairScoring::shortOrUnusableHistories()
{
    QFETCH(std::vector<int>, spins);
    Scores s(spins);
    s.score();
    QCOMPARE(s.opposite[0], 0);
    QCOMPARE(s.pattern[0], 0);
    for (int k = 1; k < pairScoreSize; ++k) {
        QCOMPARE(s.opposite[k], untouched);
        QCOMPARE(s.pattern[k], untouched);
    }
}

// The second spin of pair 2 taken back: the pair stays at noValueMark until
// a spin completes it again.
void TestPairScoring::takenBackSpinKeepsNoValueMark()
{
    Scores s({1, 2, 1, 1, 1, removedMark}, 0);
    s.opposite[2] = noValueMark;
    s.pattern[2] = noValueMark;
    s.score();
    QCOMPARE(s.opposite[1], 1);
    QCOMPARE(s.pattern[1], 1);
    QCOMPARE(s.opposite[2], noValueMark);
    QCOMPARE(s.pattern[2], noValueMark);

    s.history[5] = 2;
    s.score();
    QCOMPARE(s.opposite[2], -7);
    QCOMPARE(s.pattern[2], 2);
}

void TestPairScoring::takenBackFirstSpinLeavesPairUnscored()
{
    Scores s({1, 2, 1, 1, removedMark, removedMark}, 0);
    s.opposite[2] = noValueMark;
    s.pattern[2] = noValueMark;
    s.score();
    QCOMPARE(s.opposite[1], 1);
    QCOMPARE(s.opposite[2], noValueMark);
    QCOMPARE(s.pattern[2], noValueMark);
}

// Every run recomputes the complete pairs from the history alone.
void TestPairScoring::rerunRewritesEveryCompletePair()
{
    Scores s({2, 3, 1, 1, 2, 3, 1, 1}, 99);
    s.score();
    QCOMPARE(s.opposite[1], 1);
    QCOMPARE(s.opposite[2], -7);
    QCOMPARE(s.opposite[3], -6);
    QCOMPARE(s.pattern[1], -8);
    QCOMPARE(s.pattern[2], -7);
    QCOMPARE(s.pattern[3], -15);
    QCOMPARE(s.opposite[4], 99);
}

// With every entry holding a spin, entries 2998 and 2999 are scored at 1499.
void TestPairScoring::fullHistoryScoresLastIndex()
{
    Scores s({});
    s.history.fill(2); // reference (2, 2); every pair (2, 2) loses the opposite side
    s.history[2998] = 1;
    s.history[2999] = 1;
    s.score();
    QCOMPARE(s.opposite[1498], -8 * 1498);
    QCOMPARE(s.pattern[1498], 1498);
    QCOMPARE(s.opposite[1499], -8 * 1498 + 1);
    QCOMPARE(s.pattern[1499], 1498 - 8);
}

void TestPairScoring::lastEntryEmptyLeavesLastIndex()
{
    Scores s({});
    s.history.fill(2);
    s.history[2999] = 0;
    s.score();
    QCOMPARE(s.opposite[1498], -8 * 1498);
    QCOMPARE(s.opposite[1499], untouched);
    QCOMPARE(s.pattern[1499], untouched);
}

QTEST_APPLESS_MAIN(TestPairScoring)
#include "tst_pairscoring.moc"
