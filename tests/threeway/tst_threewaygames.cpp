#include "ThreeWayGame.h"

#include <QTest>

#include <array>
#include <string>
#include <vector>

namespace {

using Pictures = std::array<std::string, 3>; // cells of values 1, 2, 3

// One spin of a whole game and the state after its chain has run.
struct GameRow {
    int value;      // 1, 2, 3; 4 for zero
    int lastPair;   // last complete pair k
    int opposite;   // oppositeScore[k]
    int pattern;    // patternScore[k]
    int settled;
    bool fired;     // some index fired in the run
    Pictures cells;
};

// Reference pair (2, 3), threshold 3, base bet "1"; cells 40, 41, 42.
const std::vector<GameRow> &dozenGame()
{
    static const std::vector<GameRow> rows{
        {2, 0, 0, 0, 0, false, {"cas40.png", "cas41.png", "cas42.png"}},
        {3, 0, 0, 0, 0, false, {"cas40.png", "cas41.png", "cas42.png"}},
        {1, 0, 0, 0, 0, false, {"cas40.png", "cas41.png", "cas42.png"}},
        {1, 1, 1, -8, 0, false, {"cas40.png", "cas41.png", "cas42.png"}},
        {3, 1, 1, -8, 0, false, {"cas40.png", "cas41.png", "cas42.png"}},
        {2, 2, 2, -16, 0, false, {"cas40.png", "cas41.png", "cas42.png"}},
        {1, 2, 2, -16, 0, false, {"cas40.png", "cas41.png", "cas42.png"}},
        {2, 3, 3, -24, 0, true, {"cas40.png", "cas411.png", "cas42.png"}},
        {1, 3, 3, -24, 0, true, {"cas40.png", "cas41.png", "cas421.png"}},
        {1, 4, 4, -32, 3, true, {"cas40.png", "cas41.png", "cas42.png"}},
        {2, 4, 4, -32, 3, true, {"cas40.png", "cas41.png", "cas42.png"}},
        {1, 5, 5, -31, 4, true, {"cas40.png", "cas412.png", "cas42.png"}},
        {2, 5, 5, -31, 4, true, {"cas40.png", "cas41.png", "cas42.png"}},
        {2, 6, 6, -30, 5, true, {"cas40.png", "cas411.png", "cas42.png"}},
        {4, 6, 6, -30, 5, true, {"cas40.png", "cas41.png", "cas421.png"}},
        {3, 7, -2, -29, 6, true, {"cas40.png", "cas41.png", "cas42.png"}},
        {2, 7, -2, -29, 6, false, {"cas40.png", "cas41.png", "cas42.png"}},
        {4, 8, -10, -28, 6, true, {"cas401.png", "cas41.png", "cas421.png"}},
        {2, 8, -10, -28, 6, true, {"cas403.png", "cas413.png", "cas42.png"}},
        {3, 9, -18, -27, 8, true, {"cas40.png", "cas41.png", "cas42.png"}},
        {1, 9, -18, -27, 8, true, {"cas40.png", "cas41.png", "cas42.png"}},
        {3, 10, -17, -26, 9, true, {"cas409.png", "cas41.png", "cas429.png"}},
        {3, 10, -17, -26, 9, true, {"cas40.png", "cas41.png", "cas42.png"}},
        {1, 11, -16, -34, 10, true, {"cas401.png", "cas41.png", "cas421.png"}},
        {4, 11, -16, -34, 10, true, {"cas403.png", "cas413.png", "cas42.png"}},
        {2, 12, -15, -42, 11, true, {"cas401.png", "cas41.png", "cas421.png"}},
    };
    return rows;
}

// Reference pair (3, 1), threshold 3, base bet "0.1"; values 1, 2, 3 on
// cells 39, 38, 37.
const std::vector<GameRow> &columnGame()
{
    static const std::vector<GameRow> rows{
        {3, 0, 0, 0, 0, false, {"cas39.png", "cas38.png", "cas37.png"}},
        {1, 0, 0, 0, 0, false, {"cas39.png", "cas38.png", "cas37.png"}},
        {1, 0, 0, 0, 0, false, {"cas39.png", "cas38.png", "cas37.png"}},
        {2, 1, 1, -8, 0, false, {"cas39.png", "cas38.png", "cas37.png"}},
        {2, 1, 1, -8, 0, false, {"cas39.png", "cas38.png", "cas37.png"}},
        {3, 2, 2, -16, 0, false, {"cas39.png", "cas38.png", "cas37.png"}},
        {1, 2, 2, -16, 0, false, {"cas39.png", "cas38.png", "cas37.png"}},
        {3, 3, 3, -24, 0, true, {"cas39.png", "cas38.png", "cas3701.png"}},
        {2, 3, 3, -24, 0, true, {"cas3901.png", "cas38.png", "cas37.png"}},
        {2, 4, 4, -32, 3, true, {"cas39.png", "cas38.png", "cas37.png"}},
        {3, 4, 4, -32, 3, true, {"cas39.png", "cas38.png", "cas37.png"}},
        {2, 5, 5, -31, 4, true, {"cas39.png", "cas38.png", "cas3702.png"}},
        {1, 5, 5, -31, 4, true, {"cas3903.png", "cas38.png", "cas37.png"}},
        {1, 6, 6, -30, 5, true, {"cas39.png", "cas38.png", "cas3701.png"}},
        {3, 6, 6, -30, 5, true, {"cas39.png", "cas38.png", "cas37.png"}},
        {4, 7, -2, -29, 6, true, {"cas39.png", "cas38.png", "cas37.png"}},
        {4, 7, -2, -29, 6, false, {"cas39.png", "cas38.png", "cas37.png"}},
        {1, 8, -10, -28, 6, true, {"cas3901.png", "cas3801.png", "cas37.png"}},
        {4, 8, -10, -28, 6, true, {"cas39.png", "cas3803.png", "cas3703.png"}},
        {4, 9, -18, -36, 8, true, {"cas39.png", "cas38.png", "cas37.png"}},
        {2, 9, -18, -36, 8, true, {"cas39.png", "cas38.png", "cas37.png"}},
        {1, 10, -17, -35, 9, true, {"cas3909.png", "cas3809.png", "cas37.png"}},
        {3, 10, -17, -35, 9, true, {"cas39.png", "cas38027.png", "cas37027.png"}},
        {2, 11, -16, -34, 10, true, {"cas3901.png", "cas3801.png", "cas37.png"}},
        {2, 11, -16, -34, 10, true, {"cas39.png", "cas38.png", "cas37.png"}},
        {2, 12, -15, -42, 11, true, {"cas3901.png", "cas3801.png", "cas37.png"}},
    };
    return rows;
}

// A short game and what it shows after its last spin.
struct Example {
    const char *tag;
    Family family;
    int chanceIndex;
    int baseBet;
    std::vector<int> numbers; // roulette numbers, 0 for zero
    std::vector<int> opposite; // oppositeScore[0..k], empty when not checked
    std::vector<int> pattern;  // patternScore[0..k]
    int settled;
    Pictures cells;
};

const std::vector<Example> &examples()
{
    constexpr Family D = Family::Dozen;
    constexpr Family C = Family::Column;
    const std::vector<int> e1{15, 4, 20, 9, 0, 11, 30, 30};
    const std::vector<int> e2{7, 14, 18, 27, 33, 36, 22, 3, 10, 31};
    const std::vector<int> e3{1, 13, 2, 14, 3, 15, 4, 16, 25, 26, 27, 28};
    const std::vector<int> e4{25, 36, 30, 5, 27, 8, 33, 2, 29, 11};
    const std::vector<int> dr{1, 25, 2, 26, 3, 27, 13, 4};                  // (1, 3), DeepRecovery
    const std::vector<int> ar{1, 25, 13, 14, 15, 16, 17, 18, 19, 20, 2, 21}; // (1, 3), AboveRecovery
    const std::vector<int> c1{1, 2, 3, 6, 9, 12, 15, 18};
    const std::vector<int> c2{1, 2, 4, 5};
    const std::vector<int> c3{1, 2, 4, 5, 7, 8, 10, 11, 3, 6, 9, 12};
    const std::vector<int> c4{1, 4, 7, 2, 10, 5, 13, 8, 16, 11};
    auto plus = [](std::vector<int> numbers, std::initializer_list<int> more) {
        numbers.insert(numbers.end(), more);
        return numbers;
    };
    const Pictures dozenPlain{"cas40.png", "cas41.png", "cas42.png"};
    const Pictures columnPlain{"cas39.png", "cas38.png", "cas37.png"};

    static const std::vector<Example> all{
        // Pair 1 lost for the opposite side: Below from T = 3 to T = 8.
        {"5,17,8,20 T=3", D, 0, 1, {5, 17, 8, 20}, {0, -8}, {0, 1}, 0,
         {"cas40.png", "cas411.png", "cas421.png"}},
        {"5,17,8,20 T=8", D, 5, 1, {5, 17, 8, 20}, {0, -8}, {0, 1}, 0,
         {"cas40.png", "cas411.png", "cas421.png"}},
        {"5,17,8,20 T=9", D, 6, 1, {5, 17, 8, 20}, {0, -8}, {0, 1}, 0, dozenPlain},
        {"5,17,8", D, 0, 1, {5, 17, 8}, {0}, {0}, 0, dozenPlain},
        {"one spin", D, 0, 1, {5}, {0}, {0}, 0, dozenPlain},
        {"no spin", C, 0, 1, {}, {0}, {0}, 0, columnPlain},

        // Dozen (1, 3) with DeepRecovery, then AboveRecovery, on the last pair.
        {"(1,3) DeepRecovery", D, 0, 1, dr, {0, -8, -16, -15}, {0, 1, 2, -6}, 2,
         {"cas40.png", "cas419.png", "cas429.png"}},
        {"(1,3) DeepRecovery 0.1", D, 0, 0, dr, {}, {}, 2,
         {"cas40.png", "cas4109.png", "cas4209.png"}},
        {"(1,3) DeepRecovery first dozen", D, 0, 1, plus(dr, {5}), {}, {}, 2,
         {"cas4027.png", "cas4127.png", "cas42.png"}},
        {"(1,3) DeepRecovery first dozen 0.1", D, 0, 0, plus(dr, {5}), {}, {}, 2,
         {"cas40027.png", "cas41027.png", "cas42.png"}},
        {"(1,3) DeepRecovery zero", D, 0, 1, plus(dr, {0}), {}, {}, 2,
         {"cas4027.png", "cas4127.png", "cas42.png"}},
        {"(1,3) DeepRecovery second dozen", D, 0, 1, plus(dr, {14}), {}, {}, 2, dozenPlain},
        {"(1,3) DeepRecovery third dozen", D, 0, 1, plus(dr, {30}), {}, {}, 2, dozenPlain},
        {"(1,3) DeepRecovery settles, next index DeepFlat", D, 0, 1, plus(dr, {14, 30}),
         {0, -8, -16, -15, -14}, {0, 1, 2, -6, -5}, 3,
         {"cas40.png", "cas411.png", "cas421.png"}},
        {"(1,3) AboveRecovery", D, 0, 1, ar, {0, 1, 2, 3, 4, 5}, {0, -8, -16, -24, -32, -31}, 4,
         {"cas402.png", "cas41.png", "cas42.png"}},
        {"(1,3) AboveRecovery third dozen", D, 0, 1, plus(ar, {25}), {}, {}, 4,
         {"cas40.png", "cas41.png", "cas423.png"}},
        {"(1,3) AboveRecovery second dozen", D, 0, 1, plus(ar, {13}), {}, {}, 4,
         {"cas40.png", "cas41.png", "cas423.png"}},
        {"(1,3) AboveRecovery zero", D, 0, 1, plus(ar, {0}), {}, {}, 4,
         {"cas40.png", "cas41.png", "cas423.png"}},
        {"(1,3) AboveRecovery first dozen", D, 0, 1, plus(ar, {1}), {}, {}, 4, dozenPlain},

        // Dozen examples.
        {"E1", D, 0, 1, e1, {0, -8, -16, -15}, {0, 1, 2, -6}, 2,
         {"cas409.png", "cas41.png", "cas429.png"}},
        {"E1 0.1", D, 0, 0, e1, {}, {}, 2, {"cas4009.png", "cas41.png", "cas4209.png"}},
        {"E1 +13", D, 0, 1, plus(e1, {13}), {}, {}, 2, {"cas40.png", "cas4127.png", "cas4227.png"}},
        {"E1 +0", D, 0, 1, plus(e1, {0}), {}, {}, 2, {"cas40.png", "cas4127.png", "cas4227.png"}},
        {"E1 +5", D, 0, 1, plus(e1, {5}), {}, {}, 2, dozenPlain},
        {"E1 +13,2", D, 0, 1, plus(e1, {13, 2}), {0, -8, -16, -15, -23}, {0, 1, 2, -6, -5}, 3,
         dozenPlain},
        {"E2", D, 0, 1, e2, {0, 1, 2, 3, 4}, {0, -8, -16, -24, -23}, 3,
         {"cas402.png", "cas41.png", "cas42.png"}},
        {"E2 0.1", D, 0, 0, e2, {}, {}, 3, {"cas4002.png", "cas41.png", "cas42.png"}},
        {"E2 +19", D, 0, 1, plus(e2, {19}), {}, {}, 3, {"cas40.png", "cas413.png", "cas42.png"}},
        {"E2 +19 0.1", D, 0, 0, plus(e2, {19}), {}, {}, 3, {"cas40.png", "cas4103.png", "cas42.png"}},
        {"E2 +8", D, 0, 1, plus(e2, {8}), {}, {}, 3, dozenPlain},
        {"E3", D, 0, 1, e3, {0, -8, -16, -24, -23, -22}, {0, 1, 2, 3, -5, -13}, 4,
         {"cas40.png", "cas411.png", "cas421.png"}},
        {"E3 +5", D, 0, 1, plus(e3, {5}), {}, {}, 4, {"cas403.png", "cas41.png", "cas423.png"}},
        {"E3 +5,17", D, 0, 1, plus(e3, {5, 17}), {0, -8, -16, -24, -23, -22, -30},
         {0, 1, 2, 3, -5, -13, -12}, 5, dozenPlain},
        {"E4", D, 0, 1, e4, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 3,
         {"cas40.png", "cas41.png", "cas421.png"}},
        {"E4 +0", D, 0, 1, plus(e4, {0}), {}, {}, 3, {"cas40.png", "cas41.png", "cas421.png"}},
        {"E4 +0 0.1", D, 0, 0, plus(e4, {0}), {}, {}, 3, {"cas40.png", "cas41.png", "cas4201.png"}},
        {"E4 +0,14", D, 0, 1, plus(e4, {0, 14}), {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, -4}, 4,
         dozenPlain},

        // Column examples; value v on cell 40 - v.
        {"C1", C, 0, 1, c1, {0, 1, 2, 3}, {0, -8, -16, -24}, 0,
         {"cas391.png", "cas38.png", "cas37.png"}},
        {"C1 0.1", C, 0, 0, c1, {}, {}, 0, {"cas3901.png", "cas38.png", "cas37.png"}},
        {"C1 +5", C, 0, 1, plus(c1, {5}), {}, {}, 0, {"cas39.png", "cas381.png", "cas37.png"}},
        {"C1 +5 0.1", C, 0, 0, plus(c1, {5}), {}, {}, 0, {"cas39.png", "cas3801.png", "cas37.png"}},
        {"C1 +4", C, 0, 1, plus(c1, {4}), {}, {}, 0, columnPlain},
        {"C1 +5,8", C, 0, 1, plus(c1, {5, 8}), {0, 1, 2, 3, 4}, {0, -8, -16, -24, -23}, 3,
         {"cas392.png", "cas38.png", "cas37.png"}},
        {"C1 +5,8 0.1", C, 0, 0, plus(c1, {5, 8}), {}, {}, 3,
         {"cas3902.png", "cas38.png", "cas37.png"}},
        {"C1 +5,8,7", C, 0, 1, plus(c1, {5, 8, 7}), {}, {}, 3, columnPlain},
        {"C1 +5,8,11", C, 0, 1, plus(c1, {5, 8, 11}), {}, {}, 3,
         {"cas39.png", "cas383.png", "cas37.png"}},
        {"C1 +5,8,11 0.1", C, 0, 0, plus(c1, {5, 8, 11}), {}, {}, 3,
         {"cas39.png", "cas3803.png", "cas37.png"}},
        {"C1 +5,8,0", C, 0, 1, plus(c1, {5, 8, 0}), {}, {}, 3,
         {"cas39.png", "cas383.png", "cas37.png"}},
        {"C2", C, 0, 1, c2, {0, -8}, {0, 1}, 0, {"cas39.png", "cas381.png", "cas371.png"}},
        {"C2 +7", C, 0, 1, plus(c2, {7}), {}, {}, 0, {"cas393.png", "cas38.png", "cas373.png"}},
        {"C2 +7,8,0,3", C, 0, 1, plus(c2, {7, 8, 0, 3}), {0, -8, -16, -15}, {0, 1, 2, -6}, 2,
         {"cas39.png", "cas389.png", "cas379.png"}},
        {"C2 +7,8,0,3 0.1", C, 0, 0, plus(c2, {7, 8, 0, 3}), {}, {}, 2,
         {"cas39.png", "cas3809.png", "cas3709.png"}},
        {"C2 +7,8,0,3,6", C, 0, 1, plus(c2, {7, 8, 0, 3, 6}), {}, {}, 2, columnPlain},
        {"C3", C, 0, 1, c3, {0, -8, -16, -24, -23, -22}, {0, 1, 2, 3, -5, -13}, 4,
         {"cas39.png", "cas381.png", "cas371.png"}},
        {"C3 +13", C, 0, 1, plus(c3, {13}), {}, {}, 4, {"cas393.png", "cas38.png", "cas373.png"}},
        {"C3 +13,14", C, 0, 1, plus(c3, {13, 14}), {0, -8, -16, -24, -23, -22, -30},
         {0, 1, 2, 3, -5, -13, -12}, 5, columnPlain},
        {"C4", C, 0, 1, c4, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 3,
         {"cas391.png", "cas38.png", "cas37.png"}},
        {"C4 0.1", C, 0, 0, c4, {}, {}, 3, {"cas3901.png", "cas38.png", "cas37.png"}},
        {"C4 +0", C, 0, 1, plus(c4, {0}), {}, {}, 3, {"cas391.png", "cas38.png", "cas37.png"}},
        {"C4 +0 0.1", C, 0, 0, plus(c4, {0}), {}, {}, 3, {"cas3901.png", "cas38.png", "cas37.png"}},
        {"C4 +0,33", C, 0, 1, plus(c4, {0, 33}), {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, -4}, 4,
         columnPlain},
    };
    return all;
}

bool showsStake(const ThreeWayGame &game)
{
    return !game.allPlain();
}

// What every run shows, whatever the game: the reset from value 3 down to
// value 1 first, then three writes (all three cells) per firing index, and
// one base-bet read exactly when a stake is left on screen.
void checkRunShape(const ThreeWayGame &game)
{
    const auto &writes = game.view.writes;
    QVERIFY(writes.size() >= 3);
    for (int w = 0; w < 3; ++w) {
        const int cell = game.cells[2 - w];
        QCOMPARE(writes[w].cell, cell);
        QCOMPARE(writes[w].picture, plainPicture(cell));
    }
    QCOMPARE(writes.size() % 3, std::size_t(0));
    for (std::size_t first = 3; first < writes.size(); first += 3) {
        std::vector<int> cells{writes[first].cell, writes[first + 1].cell, writes[first + 2].cell};
        std::sort(cells.begin(), cells.end());
        std::vector<int> family(game.cells.begin(), game.cells.end());
        std::sort(family.begin(), family.end());
        QCOMPARE(cells, family);
    }
    QCOMPARE(game.view.baseBetReads, showsStake(game) ? 1 : 0);
}

} // namespace

class TestThreeWayGames : public QObject {
    Q_OBJECT
private slots:
    void wholeGame_data();
    void wholeGame();
    void example_data();
    void example();
    void switchOffAndOnAgain_data();
    void switchOffAndOnAgain();
    void changedBaseBetShowsAtNextRun();
};

void TestThreeWayGames::wholeGame_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("baseBet");
    QTest::addColumn<int>("spins");
    for (int spin = 1; spin <= int(dozenGame().size()); ++spin)
        QTest::addRow("Dozen spin %d", spin) << familyIndex(Family::Dozen) << 1 << spin;
    for (int spin = 1; spin <= int(columnGame().size()); ++spin)
        QTest::addRow("Column spin %d", spin) << familyIndex(Family::Column) << 0 << spin;
}

void TestThreeWayGames::wholeGame()
{
    QFETCH(int, family);
    QFETCH(int, baseBet);
    QFETCH(int, spins);
    const auto &rows = family == familyIndex(Family::Dozen) ? dozenGame() : columnGame();

    ThreeWayGame game(static_cast<Family>(family));
    game.setBaseBet(baseBet);
    for (int s = 0; s < spins; ++s)
        game.spinValue(rows[s].value);

    const GameRow &row = rows[spins - 1];
    QCOMPARE(game.lastCompletePair(), row.lastPair);
    QCOMPARE(game.oppositeScore[row.lastPair], row.opposite);
    QCOMPARE(game.patternScore[row.lastPair], row.pattern);
    QCOMPARE(game.settledIndex, row.settled);
    QCOMPARE(game.threshold, 3);
    QCOMPARE(game.picturesByValue(), row.cells);
    QCOMPARE(game.view.writes.size() > 3, row.fired);
    checkRunShape(game);
}

void TestThreeWayGames::example_data()
{
    QTest::addColumn<int>("example");
    for (int e = 0; e < int(examples().size()); ++e)
        QTest::newRow(examples()[e].tag) << e;
}

void TestThreeWayGames::example()
{
    QFETCH(int, example);
    const Example &ex = examples()[example];

    ThreeWayGame game(ex.family);
    game.chanceIndex = ex.chanceIndex;
    game.setBaseBet(ex.baseBet);
    if (ex.numbers.empty())
        game.runChain();
    game.spinNumbers(ex.numbers);

    for (std::size_t k = 0; k < ex.opposite.size(); ++k) {
        QCOMPARE(game.oppositeScore[k], ex.opposite[k]);
        QCOMPARE(game.patternScore[k], ex.pattern[k]);
    }
    QCOMPARE(game.settledIndex, ex.settled);
    QCOMPARE(game.picturesByValue(), ex.cells);
    checkRunShape(game);
}

// Unticked, "Update Bets" leaves the cells plain and the settled index where
// it was; ticked again, the advice comes back.
void TestThreeWayGames::switchOffAndOnAgain_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<int>("settled");
    QTest::addColumn<Pictures>("advice");
    QTest::newRow("Dozen") << familyIndex(Family::Dozen)
                           << std::vector<int>{15, 4, 20, 9, 0, 11, 30, 30} << 2
                           << Pictures{"cas409.png", "cas41.png", "cas429.png"};
    QTest::newRow("Column") << familyIndex(Family::Column)
                            << std::vector<int>{1, 2, 3, 6, 9, 12, 15, 18} << 0
                            << Pictures{"cas391.png", "cas38.png", "cas37.png"};
}

void TestThreeWayGames::switchOffAndOnAgain()
{
    QFETCH(int, family);
    QFETCH(std::vector<int>, numbers);
    QFETCH(int, settled);
    QFETCH(Pictures, advice);

    ThreeWayGame game(static_cast<Family>(family));
    game.spinNumbers(numbers);
    QCOMPARE(game.picturesByValue(), advice);

    game.setChecked(false);
    game.runChain();
    QVERIFY(game.allPlain());
    QCOMPARE(game.settledIndex, settled);

    game.setChecked(true);
    game.runChain();
    QCOMPARE(game.picturesByValue(), advice);
    QCOMPARE(game.settledIndex, settled);
}

void TestThreeWayGames::changedBaseBetShowsAtNextRun()
{
    ThreeWayGame game(Family::Dozen);
    game.spinNumbers({15, 4, 20, 9, 0, 11, 30, 30});
    game.setBaseBet(0);
    QCOMPARE(game.picturesByValue(), (Pictures{"cas409.png", "cas41.png", "cas429.png"}));
    game.runChain();
    QCOMPARE(game.picturesByValue(), (Pictures{"cas4009.png", "cas41.png", "cas4209.png"}));
    QCOMPARE(game.settledIndex, 2);
}

QTEST_APPLESS_MAIN(TestThreeWayGames)
#include "tst_threewaygames.moc"
