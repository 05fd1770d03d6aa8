// The advice engine on hand-made scores: entry, scan range, what each class
// plays for each advisor, and the order of picture writes and base-bet reads.

#include "EvenChanceChain.h"

#include <QStringList>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(Side)

namespace {

// Logs every picture write as "cell:picture" and every base-bet read as
// "base bet", in the order they happen.
class LoggingView : public RecordingView {
public:
    void setCellPicture(int cell, const std::string &picture) override
    {
        RecordingView::setCellPicture(cell, picture);
        log << QStringLiteral("%1:%2").arg(cell).arg(QString::fromStdString(picture));
    }
    int baseBetIndex(Family family) const override
    {
        log << QStringLiteral("base bet");
        return RecordingView::baseBetIndex(family);
    }
    mutable QStringList log;
};

// One family's history and scores, set by hand rather than by scoring.
struct Board {
    Family family = Family::Color;
    int threshold = 2;
    int settledIndex = 0;
    std::vector<int> history = std::vector<int>(historySize, 0);
    std::vector<int> patternScore = std::vector<int>(blockScoreSize, 0);
    std::vector<int> oppositeScore = std::vector<int>(blockScoreSize, 0);

    // Spin letters from entry `first` on; '-' is a removed spin, '.' skips an
    // entry, spaces only group blocks.
    void put(int first, const char *letters)
    {
        for (const char *c = letters; *c; ++c) {
            if (*c == ' ')
                continue;
            if (*c != '.')
                history[first] = *c == '-' ? removedMark : outcomeOfLetter(*c);
            ++first;
        }
    }

    void run(AdvisorView &view, Side side)
    {
        EvenChanceAdvisor(familyBinding(family, history, patternScore, oppositeScore,
                                            threshold, settledIndex),
                          side)
            .run(view);
    }
};

QStringList entryWrites(Family family)
{
    const EvenChanceCells cells = evenChanceCells(family);
    return {QStringLiteral("%1:cas%1.png").arg(cells.value1Cell),
            QStringLiteral("%1:cas%1.png").arg(cells.value2Cell)};
}

} // namespace

class TestEvenChanceAdvisor : public QObject {
    Q_OBJECT
private slots:
    void familyCells_data();
    void familyCells();
    void switchedOff_data();
    void switchedOff();
    void unusableReference_data();
    void unusableReference();
    void writeOrder_data();
    void writeOrder();
    void stopClass_data();
    void stopClass();
    void sidesPerClass_data();
    void sidesPerClass();
    void noValueMarkNeverBetsOrSettles();
    void lastIndexes();
    void fullHistoryLastBlock_data();
    void fullHistoryLastBlock();
    void indexZeroIsNeverAdvised_data();
    void indexZeroIsNeverAdvised();
};

void TestEvenChanceAdvisor::familyCells_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("value1Cell");
    QTest::addColumn<int>("value2Cell");
    QTest::newRow("color: red, black") << Family::Color << 45 << 46;
    QTest::newRow("parity: even, odd") << Family::Parity << 44 << 47;
    QTest::newRow("18/36: 1-18, 19-36") << Family::LowHigh << 43 << 48;
}

void TestEvenChanceAdvisor::familyCells()
{
    QFETCH(Family, family);
    QFETCH(int, value1Cell);
    QFETCH(int, value2Cell);

    QVERIFY(isEvenChanceFamily(family));
    QCOMPARE(evenChanceCells(family).value1Cell, value1Cell);
    QCOMPARE(evenChanceCells(family).value2Cell, value2Cell);
    Board board;
    const FamilyBinding binding =
        familyBinding(family, board.history, board.patternScore, board.oppositeScore, 2,
                          board.settledIndex);
    QCOMPARE(binding.value1Cell, value1Cell);
    QCOMPARE(binding.value2Cell, value2Cell);
    QCOMPARE(&binding.settledIndex, &board.settledIndex);
}

void TestEvenChanceAdvisor::switchedOff_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<Side>("side");
    for (Family family : {Family::Color, Family::Parity, Family::LowHigh}) {
        for (Side side : {Side::Pattern, Side::Opposite}) {
            QTest::addRow("family %d, %s", familyIndex(family),
                          side == Side::Pattern ? "pattern" : "opposite")
                << family << side;
        }
    }
}

void TestEvenChanceAdvisor::switchedOff()
{
    QFETCH(Family, family);
    QFETCH(Side, side);

    // Index 1 would bet Below on either side and settle: block 2 is complete.
    Board board;
    board.family = family;
    board.put(0, "RRB BBR BBB");
    board.patternScore[1] = -7;
    board.oppositeScore[1] = -7;
    board.settledIndex = 0;
    LoggingView view;
    view.checked[familyIndex(family)] = false;
    // Whatever the cells showed before, the run leaves them plain.
    const EvenChanceCells cells = evenChanceCells(family);
    view.cells[cells.value1Cell] = "stale";
    view.cells[cells.value2Cell] = "stale";

    board.run(view, side);
    QCOMPARE(view.log, entryWrites(family));
    QCOMPARE(view.baseBetReads, 0);
    QCOMPARE(board.settledIndex, 0);
}

void TestEvenChanceAdvisor::unusableReference_data()
{
    QTest::addColumn<QString>("reference");
    QTest::newRow("no spin") << "...";
    QTest::newRow("two spins") << "RR.";
    QTest::newRow("zero first") << "ZRB";
    QTest::newRow("zero second") << "RZB";
    QTest::newRow("zero third") << "RRZ";
    QTest::newRow("third spin removed") << "RR-";
}

void TestEvenChanceAdvisor::unusableReference()
{
    QFETCH(QString, reference);

    Board board;
    board.put(0, reference.toLatin1().constData());
    board.put(3, "BBR BBB");
    board.patternScore[1] = -7;
    board.oppositeScore[1] = -7;
    for (Side side : {Side::Pattern, Side::Opposite}) {
        LoggingView view;
        board.run(view, side);
        QCOMPARE(view.log, entryWrites(Family::Color));
        QCOMPARE(board.settledIndex, 0);
    }
}

void TestEvenChanceAdvisor::writeOrder_data()
{
    QTest::addColumn<QString>("nextBlock");
    QTest::addColumn<int>("baseBet");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<int>("settled");

    // Reference red, red, black; index 1 is Below on the pattern side, so
    // block 2 bets red, red, black. After the entry come the states the walk
    // passes: the cell not bet on goes plain, the stake is set, the base bet
    // is read, and "0.1" replaces the stake by its tenths.
    const QStringList plain{"45:cas45.png", "46:cas46.png"};
    QTest::newRow("nothing spun")
        << "..." << 1 << QStringList{"46:cas46.png", "45:cas451.png", "base bet"} << 0;
    QTest::newRow("nothing spun, tenths")
        << "..." << 0 << QStringList{"46:cas46.png", "45:cas451.png", "base bet", "45:cas4501.png"}
        << 0;
    QTest::newRow("first lost, tenths")
        << "B.." << 0 << QStringList{"46:cas46.png", "45:cas452.png", "base bet", "45:cas4502.png"}
        << 0;
    QTest::newRow("two lost: second step, then third")
        << "BZ." << 1
        << QStringList{"46:cas46.png", "45:cas452.png", "base bet",
                       "45:cas45.png", "46:cas464.png", "base bet"}
        << 0;
    QTest::newRow("won at once: plain after each spin") << "RB." << 1 << plain + plain << 0;
    QTest::newRow("lost, then won") << "BR." << 1
        << QStringList{"46:cas46.png", "45:cas452.png", "base bet"} + plain << 0;
    QTest::newRow("complete block: both spins, then plain, and settle")
        << "BZR" << 1
        << QStringList{"46:cas46.png", "45:cas452.png", "base bet",
                       "45:cas45.png", "46:cas464.png", "base bet"} + plain
        << 1;
    QTest::newRow("removed spin is not spun")
        << "B-." << 1 << QStringList{"46:cas46.png", "45:cas452.png", "base bet"} << 0;
}

void TestEvenChanceAdvisor::writeOrder()
{
    QFETCH(QString, nextBlock);
    QFETCH(int, baseBet);
    QFETCH(QStringList, writes);
    QFETCH(int, settled);

    Board board;
    board.put(0, "RRB BBR");
    board.put(6, nextBlock.toLatin1().constData());
    board.patternScore[1] = -7;
    LoggingView view;
    view.baseBets[familyIndex(Family::Color)] = baseBet;

    board.run(view, Side::Pattern);
    QCOMPARE(view.log, entryWrites(Family::Color) + writes);
    QCOMPARE(board.settledIndex, settled);
}

void TestEvenChanceAdvisor::stopClass_data()
{
    QTest::addColumn<QString>("nextBlock");
    QTest::addColumn<int>("settled");
    QTest::newRow("open block: no settle") << "BB." << 0;
    QTest::newRow("complete block: settle") << "BBR" << 2;
}

void TestEvenChanceAdvisor::stopClass()
{
    QFETCH(QString, nextBlock);
    QFETCH(int, settled);

    // Index 2: above the threshold while the other score just lost: AboveStop.
    Board board;
    board.put(0, "RRB RBR RRB");
    board.put(9, nextBlock.toLatin1().constData());
    board.patternScore = std::vector<int>(blockScoreSize, 0);
    board.patternScore[2] = 3;
    board.oppositeScore[1] = 1;
    board.oppositeScore[2] = -6;
    LoggingView view;
    board.run(view, Side::Pattern);
    QCOMPARE(view.log, entryWrites(Family::Color) + entryWrites(Family::Color));
    QCOMPARE(view.baseBetReads, 0);
    QCOMPARE(board.settledIndex, settled);
}

void TestEvenChanceAdvisor::sidesPerClass_data()
{
    QTest::addColumn<std::vector<int>>("followed");
    QTest::addColumn<std::vector<int>>("other");
    QTest::addColumn<QString>("patternAdvisor");
    QTest::addColumn<QString>("oppositeAdvisor");

    // Index 3 at T = 2 with the next block empty; the reference is red, red,
    // black, so the pattern side opens on red and the opposite side on black.
    // Each row gives the same followed and other scores to both advisors.
    const std::vector<int> flat{0, 1, 2, 3};
    QTest::newRow("AtThreshold: the other side")
        << std::vector{0, 1, 1, 2} << flat << "cas45.png cas461.png" << "cas451.png cas46.png";
    QTest::newRow("AboveFlat: the other side")
        << std::vector{0, 1, 2, 3} << flat << "cas45.png cas461.png" << "cas451.png cas46.png";
    QTest::newRow("AboveRecovery: the other side, recovery stake")
        << std::vector{0, 1, 2, 3} << std::vector{0, 1, -6, -5} << "cas45.png cas468.png"
        << "cas458.png cas46.png";
    QTest::newRow("AboveStop: no bet")
        << std::vector{0, 1, 2, 3} << std::vector{0, 1, 2, -5} << "cas45.png cas46.png"
        << "cas45.png cas46.png";
    QTest::newRow("Below: the own side")
        << std::vector{0, 1, 2, -5} << flat << "cas451.png cas46.png" << "cas45.png cas461.png";
    QTest::newRow("DeepFlat: the own side")
        << std::vector{0, -11, -10, -9} << flat << "cas451.png cas46.png" << "cas45.png cas461.png";
    QTest::newRow("DeepRecovery: the own side, recovery stake")
        << std::vector{0, -3, -10, -9} << flat << "cas458.png cas46.png" << "cas45.png cas468.png";
    QTest::newRow("DeepStop: no bet")
        << std::vector{0, -3, -2, -9} << flat << "cas45.png cas46.png" << "cas45.png cas46.png";
    QTest::newRow("Neutral: nothing")
        << std::vector{0, 1, 2, 1} << flat << "cas45.png cas46.png" << "cas45.png cas46.png";
}

void TestEvenChanceAdvisor::sidesPerClass()
{
    QFETCH(std::vector<int>, followed);
    QFETCH(std::vector<int>, other);
    QFETCH(QString, patternAdvisor);
    QFETCH(QString, oppositeAdvisor);

    for (Side side : {Side::Pattern, Side::Opposite}) {
        Board board;
        board.put(0, "RRB RBR RBR RBR");
        auto &followedScore = side == Side::Pattern ? board.patternScore : board.oppositeScore;
        auto &otherScore = side == Side::Pattern ? board.oppositeScore : board.patternScore;
        std::copy(followed.begin(), followed.end(), followedScore.begin());
        std::copy(other.begin(), other.end(), otherScore.begin());
        // Indexes 1 and 2 must stay out of the way: start the scan at 3.
        board.settledIndex = 2;

        RecordingView view;
        board.run(view, side);
        const QString shown = QStringLiteral("%1 %2").arg(QString::fromStdString(view.cells[45]),
                                                          QString::fromStdString(view.cells[46]));
        QCOMPARE(shown, side == Side::Pattern ? patternAdvisor : oppositeAdvisor);
        QCOMPARE(board.settledIndex, 2);
    }
}

void TestEvenChanceAdvisor::noValueMarkNeverBetsOrSettles()
{
    // Index 2 lost its block to "Delete"; block 3 after it is complete.
    Board board;
    board.put(0, "RRB RBR RBR RBR");
    board.patternScore[1] = 1;
    board.oppositeScore[1] = 1;
    board.patternScore[2] = noValueMark;
    board.oppositeScore[2] = noValueMark;
    board.settledIndex = 1;
    for (Side side : {Side::Pattern, Side::Opposite}) {
        LoggingView view;
        board.run(view, side);
        QCOMPARE(view.log, entryWrites(Family::Color));
        QCOMPARE(board.settledIndex, 1);
    }
}

void TestEvenChanceAdvisor::lastIndexes()
{
    // 2997 spins: block 998 is complete, block 999 (entries 2997 to 2999) empty.
    Board board;
    for (int i = 0; i < 2997; ++i)
        board.history[i] = i % 3 == 2 ? 2 : 1;
    board.patternScore[997] = 2;
    board.patternScore[998] = 2;

    // At 998 nothing is evaluated.
    board.settledIndex = lastAdvisedIndex;
    LoggingView idle;
    board.run(idle, Side::Pattern);
    QCOMPARE(idle.log, entryWrites(Family::Color));

    // At 997 only index 998 is: AtThreshold bets the opposite side, black first.
    board.settledIndex = 997;
    RecordingView view;
    board.run(view, Side::Pattern);
    QCOMPARE(view.cells[45], std::string("cas45.png"));
    QCOMPARE(view.cells[46], std::string("cas461.png"));
    QCOMPARE(board.settledIndex, 997);

    // The last entry completes block 999: index 998 settles and the scan is empty from then on.
    board.put(2997, "RRR");
    board.run(view, Side::Pattern);
    QCOMPARE(view.cells[45], std::string("cas45.png"));
    QCOMPARE(view.cells[46], std::string("cas46.png"));
    QCOMPARE(board.settledIndex, lastAdvisedIndex);
    LoggingView after;
    board.run(after, Side::Pattern);
    QCOMPARE(after.log, entryWrites(Family::Color));
}

void TestEvenChanceAdvisor::fullHistoryLastBlock_data()
{
    QTest::addColumn<QString>("lastBlock");
    QTest::addColumn<int>("patternScore");
    QTest::addColumn<int>("oppositeScore");
    // Past the full history new spins land on entry 2999 and Delete takes
    // back 2998 and 2997 before it, so block 999 can read like these.
    // Scores of index 998 after 1 at 997: 2 is AtThreshold on either side.
    QTest::newRow("bet classes: removed, removed, spin") << "--R" << 2 << 2;
    QTest::newRow("bet classes: spin, removed, spin") << "B-B" << 2 << 2;
    QTest::newRow("bet classes: removed, removed, zero") << "--Z" << 2 << 2;
    // 20 after 19 with the other score losing: AboveStop for the pattern
    // advisor, Below for the opposite one.
    QTest::newRow("stop class: removed, removed, spin") << "--R" << 20 << -7;
}

void TestEvenChanceAdvisor::fullHistoryLastBlock()
{
    QFETCH(QString, lastBlock);
    QFETCH(int, patternScore);
    QFETCH(int, oppositeScore);

    Board board;
    for (int i = 0; i < 2997; ++i)
        board.history[i] = i % 3 == 2 ? 2 : 1;
    board.patternScore[997] = patternScore - 1;
    board.patternScore[998] = patternScore;
    board.oppositeScore[997] = oppositeScore == -7 ? 0 : oppositeScore - 1;
    board.oppositeScore[998] = oppositeScore;
    board.put(2997, qPrintable(lastBlock));
    for (Side side : {Side::Pattern, Side::Opposite}) {
        const bool pattern = side == Side::Pattern;
        QVERIFY(classifyIndex(pattern ? board.patternScore : board.oppositeScore,
                              pattern ? board.oppositeScore : board.patternScore, 998,
                              board.threshold, blockLossStep)
                != BetClass::Neutral);
        RecordingView view;
        board.settledIndex = 997;
        board.run(view, side);
        QCOMPARE(view.cells[45], std::string("cas45.png"));
        QCOMPARE(view.cells[46], std::string("cas46.png"));
        QCOMPARE(board.settledIndex, lastAdvisedIndex);
    }
}

void TestEvenChanceAdvisor::indexZeroIsNeverAdvised_data()
{
    QTest::addColumn<int>("settledIndex");
    QTest::newRow("settled index 0") << 0;
    QTest::newRow("settled index below 0") << -4;
}

void TestEvenChanceAdvisor::indexZeroIsNeverAdvised()
{
    QFETCH(int, settledIndex);

    // Were index 0 looked at, its score at the threshold would bet block 1.
    Board board;
    board.put(0, "RRB R");
    board.patternScore[0] = 2;
    board.oppositeScore[0] = 2;
    board.settledIndex = settledIndex;
    for (Side side : {Side::Pattern, Side::Opposite}) {
        LoggingView view;
        board.run(view, side);
        QCOMPARE(view.log, entryWrites(Family::Color));
        QCOMPARE(board.settledIndex, settledIndex);
    }
}

QTEST_APPLESS_MAIN(TestEvenChanceAdvisor)
#include "tst_evenchanceadvisor.moc"
