#include "EvenChanceChain.h"
#include "advisors/evenchance/StakeProgression.h"

#include <QStringList>
#include <QTest>

namespace {

// "red 2, black 4, none": each state the walk passes, in order.
QString describe(std::span<const StakeState> states)
{
    QStringList parts;
    for (const StakeState &state : states) {
        if (!state.isBet())
            parts << QStringLiteral("none");
        else
            parts << QStringLiteral("%1 %2").arg(state.value == 1 ? "red" : "black").arg(state.units);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestStakeProgression : public QObject {
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
    void units();
};

void TestStakeProgression::walk_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("states");
    QTest::addColumn<bool>("complete");

    // The side bets red, red, black ('.' never spun, '-' removed).
    QTest::newRow("nothing spun: first stake") << 1 << "..." << "red 1" << false;
    QTest::newRow("first spin won") << 1 << "R.." << "none" << false;
    QTest::newRow("first spin lost") << 1 << "B.." << "red 2" << false;
    QTest::newRow("a zero loses") << 1 << "Z.." << "red 2" << false;
    QTest::newRow("won, then any spin") << 1 << "RB." << "none, none" << false;
    QTest::newRow("lost, then won") << 1 << "BR." << "red 2, none" << false;
    QTest::newRow("two lost: both steps in order")
        << 1 << "BZ." << "red 2, black 4" << false;
    QTest::newRow("three lost: the block ends the bet")
        << 1 << "BBR" << "red 2, black 4, none" << true;
    QTest::newRow("won at the third spin")
        << 1 << "BBB" << "red 2, black 4, none" << true;
    QTest::newRow("won at the first spin, block complete") << 1 << "RBB" << "none, none, none" << true;
    QTest::newRow("removed second spin counts as not spun")
        << 1 << "B-." << "red 2" << false;
    QTest::newRow("removed first spin counts as not spun") << 1 << "-.." << "red 1" << false;
    // At a full history the third entry can hold a spin while an entry before
    // it was taken back: the block is over all the same.
    QTest::newRow("full history: removed, removed, spin")
        << 1 << "--B" << "none" << true;
    QTest::newRow("full history: lost, removed, spin")
        << 1 << "B-R" << "red 2, none" << true;
    QTest::newRow("full history: won, removed, spin")
        << 1 << "R-B" << "none, none" << true;
    QTest::newRow("full history: recovery, removed, removed, zero")
        << 8 << "--Z" << "none" << true;
    QTest::newRow("recovery: first stake") << 8 << "..." << "red 8" << false;
    QTest::newRow("recovery: two lost")
        << 8 << "ZB." << "red 16, black 32" << false;
}

void TestStakeProgression::walk()
{
    QFETCH(int, unit);
    QFETCH(QString, block);
    QFETCH(QString, states);
    QFETCH(bool, complete);

    const int sideValues[3] = {1, 1, 2};
    int entries[3];
    for (int i = 0; i < 3; ++i) {
        const char c = block.at(i).toLatin1();
        entries[i] = c == '-' ? removedMark : outcomeOfLetter(c);
    }
    const StakeWalk walk = stakeProgression(sideValues, unit, entries);
    QCOMPARE(describe(walk.passedStates()), states);
    QCOMPARE(describe(std::span(&walk.states[walk.stateCount - 1], 1)),
             states.section(QStringLiteral(", "), -1));
    QCOMPARE(walk.blockComplete, complete);
}

void TestStakeProgression::units()
{
    QCOMPARE(stakeUnit(BetClass::AtThreshold), 1);
    QCOMPARE(stakeUnit(BetClass::AboveFlat), 1);
    QCOMPARE(stakeUnit(BetClass::Below), 1);
    QCOMPARE(stakeUnit(BetClass::DeepFlat), 1);
    QCOMPARE(stakeUnit(BetClass::AboveRecovery), 8);
    QCOMPARE(stakeUnit(BetClass::DeepRecovery), 8);
}

QTEST_APPLESS_MAIN(TestStakeProgression)
#include "tst_stakeprogression.moc"
