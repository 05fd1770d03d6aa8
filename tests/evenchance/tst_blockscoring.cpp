#include "EvenChanceChain.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// A history from spin letters (R/B or any family's letters, Z zero, '-' a
// removed spin, '.' an entry never spun); spaces only group blocks.
std::vector<int> historyOf(const char *letters, std::size_t size = historySize)
{
    std::vector<int> history(size, 0);
    std::size_t i = 0;
    for (const char *c = letters; *c; ++c) {
        if (*c == ' ')
            continue;
        history[i++] = *c == '-' ? removedMark : outcomeOfLetter(*c);
    }
    return history;
}

// Scores that nothing has written yet carry a recognisable filler.
constexpr int untouched = 555;

std::vector<int> filledScore()
{
    return std::vector<int>(blockScoreSize, untouched);
}

} // namespace

class TestBlockScoring : public QObject {
    Q_OBJECT
private slots:
    void completeBlocks_data();
    void completeBlocks();
    void unusableReferenceWritesOnlyEntryZero_data();
    void unusableReferenceWritesOnlyEntryZero();
    void noValueMarkStaysUntilTheBlockIsCompleteAgain();
    void lastBlockEndsAtTheLastEntry();
};

void TestBlockScoring::completeBlocks_data()
{
    QTest::addColumn<QString>("spins");
    QTest::addColumn<std::vector<int>>("pattern");
    QTest::addColumn<std::vector<int>>("opposite");

    // Entries past the last complete block keep the filler.
    const int u = untouched;
    QTest::newRow("reference only") << "RRB" << std::vector{0, u} << std::vector{0, u};
    QTest::newRow("block won at its first spin on both sides")
        << "RRB RBR" << std::vector{0, 1, u} << std::vector{0, 1, u};
    QTest::newRow("the reference itself: opposite loses all three")
        << "RRB RRB" << std::vector{0, 1, u} << std::vector{0, -7, u};
    QTest::newRow("the mirror: pattern loses all three")
        << "RRB BBR" << std::vector{0, -7, u} << std::vector{0, 1, u};
    QTest::newRow("a zero matches neither side")
        << "RRB ZZZ ZRZ ZZR" << std::vector{0, -7, -6, -13, u} << std::vector{0, -7, -14, -13, u};
    QTest::newRow("open block is not scored")
        << "RRB BBR BB" << std::vector{0, -7, u} << std::vector{0, 1, u};
    QTest::newRow("removed spin leaves the block open")
        << "RRB BBR BB-" << std::vector{0, -7, u} << std::vector{0, 1, u};
    QTest::newRow("sample game, pattern wins")
        << "RRB RBR RRR RZB BBB RBR" << std::vector{0, 1, 2, 3, 4, 5, u}
        << std::vector{0, 1, 2, -5, -4, -3, u};
    QTest::newRow("sample game, opposite wins")
        << "RRB BBR BBB RZR BBB BRB" << std::vector{0, -7, -6, -5, -4, -3, u}
        << std::vector{0, 1, 2, 3, 4, 5, u};
}

void TestBlockScoring::completeBlocks()
{
    QFETCH(QString, spins);
    QFETCH(std::vector<int>, pattern);
    QFETCH(std::vector<int>, opposite);

    const std::vector<int> history = historyOf(spins.toLatin1().constData());
    std::vector<int> patternScore = filledScore();
    std::vector<int> oppositeScore = filledScore();
    blockScoring(history, patternScore, oppositeScore);

    QCOMPARE(std::vector<int>(patternScore.begin(), patternScore.begin() + pattern.size()), pattern);
    QCOMPARE(std::vector<int>(oppositeScore.begin(), oppositeScore.begin() + opposite.size()),
             opposite);
}

void TestBlockScoring::unusableReferenceWritesOnlyEntryZero_data()
{
    QTest::addColumn<QString>("spins");
    QTest::newRow("no spin") << "";
    QTest::newRow("two spins") << "RR";
    QTest::newRow("zero first") << "ZRB RRB BBB";
    QTest::newRow("zero second") << "RZB RRB BBB";
    QTest::newRow("zero third") << "RRZ RRB BBB";
    QTest::newRow("third spin removed") << "RR-";
}

void TestBlockScoring::unusableReferenceWritesOnlyEntryZero()
{
    QFETCH(QString, spins);

    const std::vector<int> history = historyOf(spins.toLatin1().constData());
    std::vector<int> patternScore = filledScore();
    std::vector<int> oppositeScore = filledScore();
    blockScoring(history, patternScore, oppositeScore);

    std::vector<int> expected = filledScore();
    expected[0] = 0;
    QCOMPARE(patternScore, expected);
    QCOMPARE(oppositeScore, expected);
}

void TestBlockScoring::noValueMarkStaysUntilTheBlockIsCompleteAgain()
{
    std::vector<int> history = historyOf("RRB RBR RR-");
    std::vector<int> patternScore(blockScoreSize, 0);
    std::vector<int> oppositeScore(blockScoreSize, 0);
    patternScore[2] = noValueMark;
    oppositeScore[2] = noValueMark;

    blockScoring(history, patternScore, oppositeScore);
    QCOMPARE(patternScore[1], 1);
    QCOMPARE(patternScore[2], noValueMark);
    QCOMPARE(oppositeScore[2], noValueMark);

    history[8] = outcomeOfLetter('B');
    blockScoring(history, patternScore, oppositeScore);
    QCOMPARE(patternScore[2], 2);
    QCOMPARE(oppositeScore[2], -6);
}

void TestBlockScoring::lastBlockEndsAtTheLastEntry()
{
    // Every block repeats the reference: the pattern score climbs by one a block.
    std::vector<int> history(historySize, 0);
    for (int i = 0; i < historySize; ++i)
        history[i] = i % 3 == 2 ? 2 : 1;
    std::vector<int> patternScore(blockScoreSize, 0);
    std::vector<int> oppositeScore(blockScoreSize, 0);
    blockScoring(history, patternScore, oppositeScore);
    QCOMPARE(patternScore[blockScoreSize - 1], blockScoreSize - 1);
    QCOMPARE(oppositeScore[blockScoreSize - 1], -7 * (blockScoreSize - 1));

    // Until the last entry holds a spin, the last block stays unscored.
    history[historySize - 1] = 0;
    patternScore.back() = 0;
    blockScoring(history, patternScore, oppositeScore);
    QCOMPARE(patternScore.back(), 0);
    QCOMPARE(patternScore[blockScoreSize - 2], blockScoreSize - 2);
}

QTEST_APPLESS_MAIN(TestBlockScoring)
#include "tst_blockscoring.moc"
