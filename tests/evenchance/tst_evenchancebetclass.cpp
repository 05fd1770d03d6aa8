// The class of a block score index, with the even-chance loss step.

#include "advisors/BetClass.h"
#include "advisors/Markers.h"
#include "advisors/evenchance/BlockScoring.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(BetClass)

namespace {

// Scores at indexes 0, 1, 2 that end at `last` with the given two steps.
std::vector<int> scoreEndingAt(int last, int lastStep, int stepBefore)
{
    return {last - lastStep - stepBefore, last - lastStep, last};
}

} // namespace

class TestEvenChanceBetClass : public QObject {
    Q_OBJECT
private slots:
    void classes_data();
    void classes();
    void firstIndex_data();
    void firstIndex();
};

void TestEvenChanceBetClass::classes_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("s1");
    QTest::addColumn<int>("s2");
    QTest::addColumn<int>("o1");
    QTest::addColumn<int>("o2");
    QTest::addColumn<BetClass>("expected");

    using C = BetClass;
    // At T = 2: Above from 3, At 2, Neutral -1..1, Below -8..-2, Deep from -9.
    QTest::newRow("T2 above, other lost") << 2 << 3 << 1 << 1 << -7 << 1 << C::AboveStop;
    QTest::newRow("T2 above, other won after a loss") << 2 << 3 << 1 << 1 << 1 << -7 << C::AboveRecovery;
    QTest::newRow("T2 above, other won twice") << 2 << 3 << 1 << 1 << 1 << 1 << C::AboveFlat;
    QTest::newRow("T2 above, other step 0") << 2 << 3 << 1 << 1 << 0 << -7 << C::Neutral;
    QTest::newRow("T2 above, other step -8") << 2 << 3 << 1 << 1 << -8 << 1 << C::Neutral;
    QTest::newRow("T2 above, own steps do not matter") << 2 << 40 << -7 << -7 << 1 << 1 << C::AboveFlat;
    QTest::newRow("T2 at threshold, other lost") << 2 << 2 << -7 << 1 << -7 << -7 << C::AtThreshold;
    QTest::newRow("T2 at threshold, odd steps") << 2 << 2 << 0 << 0 << 5 << 0 << C::AtThreshold;
    QTest::newRow("T2 1 is neutral") << 2 << 1 << 1 << -7 << 1 << -7 << C::Neutral;
    QTest::newRow("T2 0 is neutral") << 2 << 0 << 1 << 1 << 1 << 1 << C::Neutral;
    QTest::newRow("T2 -1 is neutral") << 2 << -1 << -7 << 1 << -7 << 1 << C::Neutral;
    QTest::newRow("T2 -2 is below") << 2 << -2 << 1 << -7 << -7 << 1 << C::Below;
    QTest::newRow("T2 -8 is below") << 2 << -8 << -7 << -7 << 0 << 0 << C::Below;
    QTest::newRow("T2 deep, own lost") << 2 << -9 << -7 << 1 << 1 << 1 << C::DeepStop;
    QTest::newRow("T2 deep, own won after a loss") << 2 << -9 << 1 << -7 << 1 << 1 << C::DeepRecovery;
    QTest::newRow("T2 deep, own won, step before 0") << 2 << -9 << 1 << 0 << 1 << 1 << C::DeepFlat;
    QTest::newRow("T2 deep, own step -8") << 2 << -9 << -8 << 1 << 1 << 1 << C::Neutral;
    QTest::newRow("T2 deep, other steps do not matter") << 2 << -30 << 1 << 1 << -7 << -7 << C::DeepFlat;
    // Only a step before of exactly -7 makes a recovery.
    QTest::newRow("T2 above, other step before -8") << 2 << 3 << 1 << 1 << 1 << -8 << C::AboveFlat;
    QTest::newRow("T2 above, other step before +2") << 2 << 3 << 1 << 1 << 1 << 2 << C::AboveFlat;
    QTest::newRow("T2 above, other step before 0") << 2 << 3 << 1 << 1 << 1 << 0 << C::AboveFlat;
    QTest::newRow("T2 deep, own step before -8") << 2 << -9 << 1 << -8 << 1 << 1 << C::DeepFlat;
    QTest::newRow("T2 deep, own step before +2") << 2 << -9 << 1 << 2 << 1 << 1 << C::DeepFlat;
    QTest::newRow("T2 deep, own step before 0") << 2 << -9 << 1 << 0 << 1 << 1 << C::DeepFlat;

    // At T = 13: Above from 14, At 13, Neutral -12..12, Below -19..-13, Deep from -20.
    QTest::newRow("T13 14, other won") << 13 << 14 << 1 << 1 << 1 << 1 << C::AboveFlat;
    QTest::newRow("T13 14, other won after a loss") << 13 << 14 << 1 << 1 << 1 << -7 << C::AboveRecovery;
    QTest::newRow("T13 14, other lost") << 13 << 14 << 1 << 1 << -7 << 1 << C::AboveStop;
    QTest::newRow("T13 13") << 13 << 13 << 1 << 1 << -7 << 1 << C::AtThreshold;
    QTest::newRow("T13 12") << 13 << 12 << 1 << 1 << 1 << -7 << C::Neutral;
    QTest::newRow("T13 2 is neutral") << 13 << 2 << 1 << 1 << 1 << 1 << C::Neutral;
    QTest::newRow("T13 -12") << 13 << -12 << -7 << 1 << 1 << 1 << C::Neutral;
    QTest::newRow("T13 -13") << 13 << -13 << -7 << 1 << 1 << 1 << C::Below;
    QTest::newRow("T13 -19") << 13 << -19 << 1 << -7 << 1 << 1 << C::Below;
    QTest::newRow("T13 -20, own won") << 13 << -20 << 1 << 1 << 1 << 1 << C::DeepFlat;
    QTest::newRow("T13 -20, own won after a loss") << 13 << -20 << 1 << -7 << 1 << 1 << C::DeepRecovery;
    QTest::newRow("T13 -20, own lost") << 13 << -20 << -7 << 1 << 1 << 1 << C::DeepStop;
    QTest::newRow("T13 -20, own step before -8") << 13 << -20 << 1 << -8 << 1 << 1 << C::DeepFlat;

    // "Delete" leaves the no-value mark in both scores: no step into it is
    // +1 or -7, whatever the scores before it.
    for (int before : {5, 0, -7, -40, 999}) {
        const int step = noValueMark - before;
        QTest::newRow(qPrintable(QStringLiteral("no-value mark after %1").arg(before)))
            << 2 << noValueMark << step << 1 << step << 1 << C::Neutral;
    }
    QTest::newRow("no-value mark at T13") << 13 << noValueMark << 1815 << 1 << 1815 << 1 << C::Neutral;
}

void TestEvenChanceBetClass::classes()
{
    QFETCH(int, threshold);
    QFETCH(int, score);
    QFETCH(int, s1);
    QFETCH(int, s2);
    QFETCH(int, o1);
    QFETCH(int, o2);
    QFETCH(BetClass, expected);

    const std::vector<int> followed = scoreEndingAt(score, s1, s2);
    const std::vector<int> other = scoreEndingAt(17, o1, o2);
    const BetClass actual = classifyIndex(followed, other, 2, threshold, blockLossStep);
    QCOMPARE(betClassName(actual), betClassName(expected));
}

void TestEvenChanceBetClass::firstIndex_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("score");
    QTest::addColumn<BetClass>("expected");

    // Index 1 follows entry 0, which is always 0: it is Neutral or Below.
    QTest::newRow("won, T2") << 2 << 1 << BetClass::Neutral;
    QTest::newRow("lost, T2") << 2 << -7 << BetClass::Below;
    QTest::newRow("lost, T7") << 7 << -7 << BetClass::Below;
    QTest::newRow("lost, T8") << 8 << -7 << BetClass::Neutral;
    QTest::newRow("lost, T13") << 13 << -7 << BetClass::Neutral;
    QTest::newRow("no-value mark, T2") << 2 << noValueMark << BetClass::Neutral;
    QTest::newRow("no-value mark, T13") << 13 << noValueMark << BetClass::Neutral;
}

void TestEvenChanceBetClass::firstIndex()
{
    QFETCH(int, threshold);
    QFETCH(int, score);
    QFETCH(BetClass, expected);

    // Only entries 0 and 1 exist, so a look two steps back would leave the arrays.
    const std::vector<int> followed{0, score};
    const std::vector<int> other{0, score};
    QCOMPARE(betClassName(classifyIndex(followed, other, 1, threshold, blockLossStep)),
             betClassName(expected));
}

QTEST_APPLESS_MAIN(TestEvenChanceBetClass)
#include "tst_evenchancebetclass.moc"
