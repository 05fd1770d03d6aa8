#include "ThreeWayGame.h"

#include <QTest>

#include <map>
#include <string>

namespace {

// The expected picture of each value's cell: plain, or a stake of whole units.
std::array<std::string, 3> expectedPictures(const std::array<int, 3> &cells,
                                            const std::array<int, 3> &unitsByValue)
{
    std::array<std::string, 3> pictures;
    for (int v = 0; v < 3; ++v)
        pictures[v] = unitsByValue[v] == 0 ? plainPicture(cells[v])
                                           : stakePicture(cells[v], unitsByValue[v]);
    return pictures;
}

// The units a side shows on the cells of values 1, 2, 3 when it bets `units`
// on `reference` (pattern side) or on the two values other than it.
std::array<int, 3> sideUnits(bool patternSide, int reference, int units)
{
    std::array<int, 3> result{};
    for (int value = 1; value <= 3; ++value)
        if ((value == reference) == patternSide)
            result[value - 1] = units;
    return result;
}

using ThreeScores = std::array<int, 3>;

} // namespace

// A view that notes how many pictures were written when the family switch
// was asked.
class SwitchWatchingView : public RecordingView {
public:
    bool isFamilyChecked(Family family) const override
    {
        writesAtSwitchReads.push_back(int(writes.size()));
        return RecordingView::isFamilyChecked(family);
    }
    mutable std::vector<int> writesAtSwitchReads;
};

class TestThreeWayAdvisor : public QObject {
    Q_OBJECT
private slots:
    void classOfIndex_data();
    void classOfIndex();
    void cellsOfReferencePair_data();
    void cellsOfReferencePair();
    void uncheckedSwitchOnlyResets();
    void switchAskedOnceAfterReset();
    void unusableReferencePair_data();
    void unusableReferencePair();
    void settledIndexAtUpperEnd();
    void lastOfSeveralOpenIndexesIsShown();
    void everyFiringIndexSetsAllThreeCells();
    void baseBetFormOfStake_data();
    void baseBetFormOfStake();
    void removedSpinsInNextPair();
};

// Behaviour of index 5 with scores set directly (settled index 4, so it is the
// only index scanned that can fire): the pictures with its next pair empty,
// after a first spin of zero (a loss for both sides), and whether the
// complete next pair settles it. Dozen, reference pair (1, 2).
void TestThreeWayAdvisor::classOfIndex_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<ThreeScores>("followed"); // S[3], S[4], S[5]
    QTest::addColumn<ThreeScores>("other");    // O[3], O[4], O[5]
    QTest::addColumn<int>("side");                    // 0 none, 1 pattern, 2 opposite
    QTest::addColumn<int>("firstStep");
    QTest::addColumn<int>("secondStep");
    QTest::addColumn<bool>("fires");

    enum { None, Pattern, Opposite };
    auto row = [](const char *name, int t, std::array<int, 3> s, std::array<int, 3> o, int side,
                  int s1, int s2, bool fires) {
        QTest::addRow("T=%d %s (S=%d)", t, name, s[2]) << t << s << o << side << s1 << s2 << fires;
    };
    // O steps into index 5, the last one and the one before it.
    auto otherSteps = [](int before, int last) { return std::array<int, 3>{0, before, before + last}; };
    auto followedSteps = [](int value, int before, int last) {
        return std::array<int, 3>{value - last - before, value - last, value};
    };

    // The bands of every threshold, at their edges.
    for (int t : {3, 4, 5, 6, 7, 8, 9, 10, 12, 14}) {
        row("AtThreshold", t, {0, 0, t}, {0, 0, 0}, Pattern, 1, 1, true);
        row("AboveFlat", t, {0, 0, t + 1}, otherSteps(1, 1), Pattern, 1, 1, true);
        row("Neutral top", t, {0, 0, t - 1}, otherSteps(1, 1), None, 0, 0, false);
        row("Neutral bottom", t, followedSteps(1 - t, 1, 1), {0, 0, 0}, None, 0, 0, false);
        row("Below top", t, {0, 0, -t}, {0, 0, 0}, Opposite, 1, 3, true);
        row("Below bottom", t, followedSteps(-7 - t, 1, 1), {0, 0, 0}, Opposite, 1, 3, true);
        row("DeepFlat", t, followedSteps(-8 - t, 1, 1), {0, 0, 0}, Opposite, 1, 3, true);
    }

    // The step tests at the lowest and the highest threshold.
    for (int t : {3, 14}) {
        const int above = t + 1;
        const int deep = -8 - t;
        row("AboveFlat", t, {0, 0, above}, otherSteps(0, 1), Pattern, 1, 1, true);
        row("AboveFlat after +2", t, {0, 0, above}, otherSteps(2, 1), Pattern, 1, 1, true);
        row("AboveRecovery", t, {0, 0, above}, otherSteps(-8, 1), Pattern, 2, 3, true);
        row("AboveStop", t, {0, 0, above}, otherSteps(1, -8), None, 0, 0, true);
        row("Above step 0", t, {0, 0, above}, otherSteps(1, 0), None, 0, 0, false);
        row("Above step +2", t, {0, 0, above}, otherSteps(1, 2), None, 0, 0, false);
        row("Above step -7", t, {0, 0, above}, otherSteps(1, -7), None, 0, 0, false);
        row("DeepFlat after +2", t, followedSteps(deep, 2, 1), {0, 0, 0}, Opposite, 1, 3, true);
        row("DeepRecovery", t, followedSteps(deep, -8, 1), {0, 0, 0}, Opposite, 9, 27, true);
        row("DeepStop", t, followedSteps(deep, 1, -8), {0, 0, 0}, None, 0, 0, true);
        row("Deep step 0", t, followedSteps(deep, 1, 0), {0, 0, 0}, None, 0, 0, false);
        row("Deep step +2", t, followedSteps(deep, 1, 2), {0, 0, 0}, None, 0, 0, false);
        row("Deep step -7", t, followedSteps(deep, 1, -7), {0, 0, 0}, None, 0, 0, false);
        row("noValueMark", t, {-16, -15, noValueMark}, {-6, -5, noValueMark}, None, 0, 0, false);
        row("noValueMark after noValueMark", t, {0, noValueMark, noValueMark},
            {0, noValueMark, noValueMark}, None, 0, 0, false);
    }
}

void TestThreeWayAdvisor::classOfIndex()
{
    QFETCH(int, threshold);
    QFETCH(ThreeScores, followed);
    QFETCH(ThreeScores, other);
    QFETCH(int, side);
    QFETCH(int, firstStep);
    QFETCH(int, secondStep);
    QFETCH(bool, fires);

    ThreeWayGame game(Family::Dozen);
    // Pairs 0 to 5 complete; pair 6 (entries 12, 13) is the next pair of index 5.
    std::fill(game.history.begin(), game.history.begin() + 12, 3);
    game.history[0] = 1;
    game.history[1] = 2;
    for (int j = 0; j < 3; ++j) {
        game.oppositeScore[3 + j] = followed[j];
        game.patternScore[3 + j] = other[j];
    }
    game.threshold = threshold;

    const bool patternSide = side == 1;
    const std::array<int, 3> none{};
    auto runFrom4 = [&game] {
        game.settledIndex = 4;
        game.runAdvisor();
    };

    runFrom4();
    QCOMPARE(game.picturesByValue(),
             expectedPictures(game.cells, side ? sideUnits(patternSide, 1, firstStep) : none));
    QCOMPARE(int(game.view.writes.size()), fires ? 6 : 3);

    game.history[12] = threeWayZero;
    runFrom4();
    QCOMPARE(game.picturesByValue(),
             expectedPictures(game.cells, side ? sideUnits(patternSide, 2, secondStep) : none));
    QCOMPARE(game.settledIndex, 4);

    game.history[13] = 3;
    runFrom4();
    QVERIFY(game.allPlain());
    QCOMPARE(game.settledIndex, fires ? 5 : 4);
    QCOMPARE(game.view.baseBetReads, 0);
}

// The cells of both steps of both sides for all nine reference pairs, as the
// player sees them on each family's layout.
void TestThreeWayAdvisor::cellsOfReferencePair_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<std::vector<int>>("patternFirst");
    QTest::addColumn<std::vector<int>>("patternSecond");
    QTest::addColumn<std::vector<int>>("oppositeFirst");
    QTest::addColumn<std::vector<int>>("oppositeSecond");

    using V = std::vector<int>;
    struct Row {
        int a, b;
        V pf, ps, of, os;
    };
    const Row dozen[] = {
        {1, 1, {40}, {40}, {41, 42}, {41, 42}}, {1, 2, {40}, {41}, {41, 42}, {40, 42}},
        {1, 3, {40}, {42}, {41, 42}, {40, 41}}, {2, 1, {41}, {40}, {40, 42}, {41, 42}},
        {2, 2, {41}, {41}, {40, 42}, {40, 42}}, {2, 3, {41}, {42}, {40, 42}, {40, 41}},
        {3, 1, {42}, {40}, {40, 41}, {41, 42}}, {3, 2, {42}, {41}, {40, 41}, {40, 42}},
        {3, 3, {42}, {42}, {40, 41}, {40, 41}},
    };
    const Row column[] = {
        {1, 1, {39}, {39}, {38, 37}, {38, 37}}, {1, 2, {39}, {38}, {38, 37}, {39, 37}},
        {1, 3, {39}, {37}, {38, 37}, {39, 38}}, {2, 1, {38}, {39}, {39, 37}, {38, 37}},
        {2, 2, {38}, {38}, {39, 37}, {39, 37}}, {2, 3, {38}, {37}, {39, 37}, {39, 38}},
        {3, 1, {37}, {39}, {39, 38}, {38, 37}}, {3, 2, {37}, {38}, {39, 38}, {39, 37}},
        {3, 3, {37}, {37}, {39, 38}, {39, 38}},
    };
    for (const Row &r : dozen)
        QTest::addRow("Dozen (%d,%d)", r.a, r.b)
            << familyIndex(Family::Dozen) << r.a << r.b << r.pf << r.ps << r.of << r.os;
    for (const Row &r : column)
        QTest::addRow("Column (%d,%d)", r.a, r.b)
            << familyIndex(Family::Column) << r.a << r.b << r.pf << r.ps << r.of << r.os;
}

void TestThreeWayAdvisor::cellsOfReferencePair()
{
    QFETCH(int, family);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(std::vector<int>, patternFirst);
    QFETCH(std::vector<int>, patternSecond);
    QFETCH(std::vector<int>, oppositeFirst);
    QFETCH(std::vector<int>, oppositeSecond);

    // Index 1 at the threshold plays the pattern side 1 then 1; at -T it is
    // Below and plays the opposite side 1 then 3.
    auto check = [&](int followedScore, const std::vector<int> &firstCells,
                     const std::vector<int> &secondCells, int secondUnits, bool patternSide) {
        ThreeWayGame game(static_cast<Family>(family));
        game.threshold = 3;
        game.history[0] = a;
        game.history[1] = b;
        game.history[2] = 4;
        game.history[3] = 4;
        game.oppositeScore[1] = followedScore;

        auto picturesOn = [&game](const std::vector<int> &staked, int units) {
            std::array<std::string, 49> expected = game.view.cells;
            for (int cell : game.cells)
                expected[cell] = plainPicture(cell);
            for (int cell : staked)
                expected[cell] = stakePicture(cell, units);
            return expected;
        };

        game.runAdvisor();
        QCOMPARE(game.view.cells, picturesOn(firstCells, 1));

        // Zero, and for the opposite side also a, lose the first step.
        std::vector<int> losingFirstSpins{threeWayZero};
        for (int value = 1; value <= 3; ++value)
            if ((value == a) != patternSide)
                losingFirstSpins.push_back(value);
        for (int first = 1; first <= 4; ++first) {
            game.history[4] = first;
            game.runAdvisor();
            const bool lost = std::find(losingFirstSpins.begin(), losingFirstSpins.end(), first)
                != losingFirstSpins.end();
            QCOMPARE(game.view.cells, lost ? picturesOn(secondCells, secondUnits)
                                           : picturesOn({}, 0));
            QCOMPARE(game.settledIndex, 0);
        }
    };
    check(3, patternFirst, patternSecond, 1, true);
    check(-3, oppositeFirst, oppositeSecond, 3, false);
}

void TestThreeWayAdvisor::uncheckedSwitchOnlyResets()
{
    ThreeWayGame game(Family::Dozen);
    game.spinNumbers({15, 4, 20, 9, 0, 11, 30, 30});
    QCOMPARE(game.settledIndex, 2);
    QVERIFY(!game.allPlain());

    game.setChecked(false);
    game.runChain();
    const std::vector<RecordingView::Write> reset{
        {42, "cas42.png"}, {41, "cas41.png"}, {40, "cas40.png"}};
    QCOMPARE(game.view.writes, reset);
    QCOMPARE(game.settledIndex, 2);
    QCOMPARE(game.view.baseBetReads, 0);

    ThreeWayGame column(Family::Column);
    column.spinNumbers({1, 2, 3, 6, 9, 12, 15, 18});
    column.setChecked(false);
    column.runChain();
    const std::vector<RecordingView::Write> columnReset{
        {37, "cas37.png"}, {38, "cas38.png"}, {39, "cas39.png"}};
    QCOMPARE(column.view.writes, columnReset);
    QCOMPARE(column.settledIndex, 0);
}

void TestThreeWayAdvisor::switchAskedOnceAfterReset()
{
    for (bool checked : {true, false}) {
        ThreeWayGame game(Family::Column);
        game.spinNumbers({1, 2, 3, 6, 9, 12, 15, 18});
        SwitchWatchingView view;
        view.checked[familyIndex(Family::Column)] = checked;
        ThreeWayAdvisor(game.binding()).run(view);
        QCOMPARE(view.writesAtSwitchReads, std::vector<int>{3});
        QCOMPARE(view.cells[39], std::string(checked ? "cas391.png" : "cas39.png"));
    }
}

// A zero, an empty entry or a taken-back spin among the first two entries:
// the reset only, whatever the scores hold, however many spins follow.
void TestThreeWayAdvisor::unusableReferencePair_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("zero first") << threeWayZero << 2;
    QTest::newRow("zero second") << 1 << threeWayZero;
    QTest::newRow("no spin") << 0 << 0;
    QTest::newRow("one spin") << 2 << 0;
    QTest::newRow("second taken back") << 2 << removedMark;
}

void TestThreeWayAdvisor::unusableReferencePair()
{
    QFETCH(int, first);
    QFETCH(int, second);
    for (Family family : {Family::Dozen, Family::Column}) {
        ThreeWayGame game(family);
        game.history[0] = first;
        game.history[1] = second;
        game.threshold = 3;
        game.oppositeScore[1] = 3; // would fire with a usable pair
        game.oppositeScore[2] = -3;
        game.runAdvisor();
        QCOMPARE(int(game.view.writes.size()), 3);
        QVERIFY(game.allPlain());
        QCOMPARE(game.settledIndex, 0);
    }

    // Spun for real: with a zero in the reference pair the advice stays off
    // after every spin.
    if (first != threeWayZero && second != threeWayZero)
        return;
    for (Family family : {Family::Dozen, Family::Column}) {
        ThreeWayGame game(family);
        game.spinNumber(first == threeWayZero ? 0 : 13);
        game.spinNumber(second == threeWayZero ? 0 : 14);
        for (int number : {1, 2, 3, 6, 9, 12, 15, 18, 0, 5, 7, 25, 36, 14, 2, 2, 1, 33}) {
            game.spinNumber(number);
            QCOMPARE(int(game.view.writes.size()), 3);
            QVERIFY(game.allPlain());
        }
        QCOMPARE(game.settledIndex, 0);
    }
}

// The last index scanned is 1497, whose next pair is entries 2996 and 2997.
void TestThreeWayAdvisor::settledIndexAtUpperEnd()
{
    ThreeWayGame game(Family::Dozen);
    game.threshold = 3;
    std::fill(game.history.begin(), game.history.begin() + 2996, 2);
    game.oppositeScore[1497] = 3; // AtThreshold

    game.settledIndex = 1497;
    game.runAdvisor();
    QCOMPARE(int(game.view.writes.size()), 3);
    QCOMPARE(game.settledIndex, 1497);

    game.settledIndex = 1496;
    game.runAdvisor();
    QCOMPARE(game.view.cells[41], std::string("cas411.png"));
    QCOMPARE(game.settledIndex, 1496);

    game.history[2996] = 1;
    game.runAdvisor();
    QCOMPARE(game.view.cells[41], std::string("cas411.png")); // lost: second step on b = 2
    game.history[2997] = 3;
    game.oppositeScore[1498] = 3; // never evaluated
    game.runAdvisor();
    QVERIFY(game.allPlain());
    QCOMPARE(int(game.view.writes.size()), 6);
    QCOMPARE(game.settledIndex, 1497);
}

// Two indexes whose next pairs are both open: the later one is shown.
void TestThreeWayAdvisor::lastOfSeveralOpenIndexesIsShown()
{
    ThreeWayGame game(Family::Dozen);
    game.threshold = 3;
    game.history[0] = 1;
    game.history[1] = 2;
    game.history[2] = 3;
    game.history[3] = 3;
    game.oppositeScore[1] = 3;  // AtThreshold on pair 2
    game.oppositeScore[2] = -3; // Below on pair 3
    game.runAdvisor();
    QCOMPARE(int(game.view.writes.size()), 9);
    // Each firing index sets all three cells; their order within it is free.
    auto picturesOfIndex = [&game](int firstWrite) {
        std::map<int, std::string> pictures;
        for (int w = firstWrite; w < firstWrite + 3; ++w)
            pictures[game.view.writes[w].cell] = game.view.writes[w].picture;
        return pictures;
    };
    const std::map<int, std::string> atThreshold{
        {40, "cas401.png"}, {41, "cas41.png"}, {42, "cas42.png"}};
    const std::map<int, std::string> below{
        {40, "cas40.png"}, {41, "cas411.png"}, {42, "cas421.png"}};
    QCOMPARE(picturesOfIndex(3), atThreshold);
    QCOMPARE(picturesOfIndex(6), below);
    QCOMPARE(game.picturesByValue(),
             (std::array<std::string, 3>{"cas40.png", "cas411.png", "cas421.png"}));
    QCOMPARE(game.view.baseBetReads, 2);
    QCOMPARE(game.settledIndex, 0);
}

// A long game from settled index 0: every index that fires, settled or not,
// paints all three cells once.
void TestThreeWayAdvisor::everyFiringIndexSetsAllThreeCells()
{
    ThreeWayGame game(Family::Dozen);
    game.spinNumbers({15, 4, 20, 9, 0, 11, 30, 30, 13, 2});
    // Index 1 Below, 2 DeepStop, 3 DeepRecovery, 4 DeepStop fire; from 0 again:
    game.settledIndex = 0;
    game.runAdvisor();
    QCOMPARE(int(game.view.writes.size()), 3 + 4 * 3);
    for (std::size_t w = 3; w < game.view.writes.size(); ++w)
        QCOMPARE(game.view.writes[w].picture, plainPicture(game.view.writes[w].cell));
    QCOMPARE(game.settledIndex, 3);
    QCOMPARE(game.view.baseBetReads, 0);
}

void TestThreeWayAdvisor::baseBetFormOfStake_data()
{
    QTest::addColumn<int>("baseBet");
    QTest::addColumn<QString>("onCell40");
    QTest::addColumn<QString>("onCell42");
    QTest::newRow("0.1") << 0 << "cas4009.png" << "cas4209.png";
    QTest::newRow("1") << 1 << "cas409.png" << "cas429.png";
    QTest::newRow("any other index") << 5 << "cas409.png" << "cas429.png";
}

// One base-bet read covers both cells of an opposite-side step.
void TestThreeWayAdvisor::baseBetFormOfStake()
{
    QFETCH(int, baseBet);
    QFETCH(QString, onCell40);
    QFETCH(QString, onCell42);
    ThreeWayGame game(Family::Dozen);
    game.setBaseBet(baseBet);
    game.spinNumbers({15, 4, 20, 9, 0, 11, 30, 30});
    QCOMPARE(QString::fromStdString(game.view.cells[40]), onCell40);
    QCOMPARE(QString::fromStdString(game.view.cells[41]), QStringLiteral("cas41.png"));
    QCOMPARE(QString::fromStdString(game.view.cells[42]), onCell42);
    QCOMPARE(game.view.baseBetReads, 1);
}

// Taken-back spins of the next pair count as not made.
void TestThreeWayAdvisor::removedSpinsInNextPair()
{
    ThreeWayGame game(Family::Dozen);
    game.spinNumbers({15, 4, 20, 9, 0, 11, 30, 30, 13, 2});
    QCOMPARE(game.settledIndex, 3);

    // Second spin of pair 4 taken back: index 3 shows its second step again
    // and does not settle.
    game.takeBack();
    QCOMPARE(game.history[9], removedMark);
    QCOMPARE(game.oppositeScore[4], noValueMark);
    QCOMPARE(game.picturesByValue(),
             (std::array<std::string, 3>{"cas40.png", "cas4127.png", "cas4227.png"}));
    QCOMPARE(game.settledIndex, 2);

    // First spin taken back too: the first step is open again.
    game.takeBack();
    QCOMPARE(game.history[8], removedMark);
    QCOMPARE(game.picturesByValue(),
             (std::array<std::string, 3>{"cas409.png", "cas41.png", "cas429.png"}));
    QCOMPARE(game.settledIndex, 2);

    // A new spin overwrites the mark and wins the first step.
    game.spinNumber(5);
    QCOMPARE(game.history[8], 1);
    QVERIFY(game.allPlain());
}

QTEST_APPLESS_MAIN(TestThreeWayAdvisor)
#include "tst_threewayadvisor.moc"
