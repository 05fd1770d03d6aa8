#include "advisors/fullnum/FullNumSettings.h"
#include "advisors/fullnum/HotNumbers.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <random>

namespace {

using Hits = std::array<int, 37>;
using HotList = std::array<int, hotNumberSlots>;

Hits hitsOfSpins(const QList<int> &spins)
{
    Hits hits{};
    for (int number : spins)
        ++hits[number];
    return hits;
}

// Entries left over from an earlier run, so that a missing reset shows.
HotList staleHotNumbers()
{
    HotList hot;
    hot.fill(7);
    return hot;
}

// What the selection must hold: the 37 numbers by hits, most first, at equal
// hits the higher number first, cut after n; nothing when fewer than n have hits.
QList<int> expectedHotNumbers(const Hits &hits, int n)
{
    if (std::ranges::count_if(hits, [](int h) { return h > 0; }) < n)
        return {};
    QList<int> order;
    for (int number = 0; number < 37; ++number)
        order.append(number);
    std::ranges::sort(order, [&hits](int a, int b) {
        return hits[a] != hits[b] ? hits[a] > hits[b] : a > b;
    });
    return order.first(n);
}

// Checks the return value and all 31 entries: the picks, then -1 to the end.
void verifySelection(const Hits &hits, int n, const QList<int> &expected)
{
    HotList hot = staleHotNumbers();
    const bool selected = selectHotNumbers(hits, n, hot);
    QCOMPARE(selected, !expected.isEmpty());
    for (int entry = 0; entry < hotNumberSlots; ++entry) {
        const int wanted = entry < expected.size() ? expected[entry] : noHotNumber;
        QVERIFY2(hot[entry] == wanted,
                 qPrintable(QStringLiteral("entry %1 holds %2, expected %3").arg(entry).arg(hot[entry]).arg(wanted)));
    }
}

} // namespace

class TestHotNumbers : public QObject {
    Q_OBJECT
private slots:
    void selection_data();
    void selection();
    void aroundTheNeededCount_data();
    void aroundTheNeededCount();
    void countOutsideOneToThirtyOneSelectsNothing_data();
    void countOutsideOneToThirtyOneSelectsNothing();
    void matchesTheOrderByHitsThenNumber();
};

void TestHotNumbers::selection_data()
{
    QTest::addColumn<QList<int>>("spins");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("expected");

    // Start settings: total bets "35", two hot numbers.
    QTest::newRow("5, 17") << QList<int>{5, 17} << 2 << QList<int>{17, 5};
    QTest::newRow("then 5") << QList<int>{5, 17, 5} << 2 << QList<int>{5, 17};
    QTest::newRow("then 20 beats 17 at equal hits") << QList<int>{5, 17, 5, 20} << 2 << QList<int>{5, 20};
    QTest::newRow("then zero") << QList<int>{5, 17, 5, 20, 0} << 2 << QList<int>{5, 20};
    QTest::newRow("first spin alone") << QList<int>{17} << 2 << QList<int>{};
    QTest::newRow("two spins of one number") << QList<int>{5, 5} << 2 << QList<int>{};
    QTest::newRow("empty history") << QList<int>{} << 2 << QList<int>{};
    QTest::newRow("empty history, total bets 6") << QList<int>{} << 31 << QList<int>{};

    // Four hits on 5, 17 and 20, fewer everywhere else.
    const QList<int> ties{5, 17, 20, 5, 17, 20, 5, 17, 20, 5, 17, 20, 36, 36, 36, 1, 1, 0};
    QTest::newRow("ties, three hot") << ties << 3 << QList<int>{20, 17, 5};
    QTest::newRow("ties, five hot") << ties << 5 << QList<int>{20, 17, 5, 36, 1};

    QTest::newRow("zero as the unique maximum")
        << QList<int>{0, 36, 0, 36, 0, 1} << 2 << QList<int>{0, 36};
    QTest::newRow("zero at a tie loses to every other number")
        << QList<int>{0, 36, 0, 36, 1} << 2 << QList<int>{36, 0};
}

void TestHotNumbers::selection()
{
    QFETCH(QList<int>, spins);
    QFETCH(int, n);
    QFETCH(QList<int>, expected);
    verifySelection(hitsOfSpins(spins), n, expected);
}

// c numbers have hits: two of them one hit each, the others two. With c = n the
// selection is exactly the numbers with hits; with c = n + 1 the lower of the two
// one-hit numbers is left out; with c = n - 1 nothing is selected.
void TestHotNumbers::aroundTheNeededCount_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("c");
    QTest::addColumn<QList<int>>("expected");
    for (int n : {2, 16, 31}) {
        for (int c : {n - 1, n, n + 1}) {
            Hits hits{};
            QList<int> withHits;
            for (int j = 0; j < c; ++j) {
                const int number = (5 + 7 * j) % 37; // c distinct numbers, zero among them for c >= 14
                hits[number] = j < 2 ? 1 : 2;
                withHits.append(number);
            }
            QList<int> expected;
            if (c >= n) {
                const QList<int> ones = withHits.first(2);
                QList<int> twos = withHits.mid(2);
                std::ranges::sort(twos, std::greater<>());
                expected = twos;
                if (c == n) {
                    expected.append(std::max(ones[0], ones[1]));
                    expected.append(std::min(ones[0], ones[1]));
                } else {
                    expected.append(std::max(ones[0], ones[1]));
                }
            }
            const QByteArray tag = "n " + QByteArray::number(n) + ", c " + QByteArray::number(c);
            QTest::newRow(tag.constData()) << n << c << expected;
        }
    }
}

void TestHotNumbers::aroundTheNeededCount()
{
    QFETCH(int, n);
    QFETCH(int, c);
    QFETCH(QList<int>, expected);
    Hits hits{};
    for (int j = 0; j < c; ++j)
        hits[(5 + 7 * j) % 37] = j < 2 ? 1 : 2;
    QCOMPARE(int(expected.size()), c >= n ? n : 0);
    verifySelection(hits, n, expected);
}

void TestHotNumbers::countOutsideOneToThirtyOneSelectsNothing_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("-1") << -1;
    QTest::newRow("0") << 0;
    QTest::newRow("32") << 32;
}

void TestHotNumbers::countOutsideOneToThirtyOneSelectsNothing()
{
    QFETCH(int, n);
    Hits hits;
    hits.fill(3);
    verifySelection(hits, n, {});
}

// Random hit counts, many with ties and zeros, at every n.
void TestHotNumbers::matchesTheOrderByHitsThenNumber()
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        Hits hits{};
        const int maxHits = 1 + round % 6;
        std::uniform_int_distribution<int> hitsOf(0, maxHits);
        for (int &h : hits)
            h = hitsOf(random) > maxHits / 2 ? hitsOf(random) : 0;
        for (int n = 1; n <= hotNumberSlots; ++n) {
            verifySelection(hits, n, expectedHotNumbers(hits, n));
            if (QTest::currentTestFailed())
                return;
        }
    }
}

QTEST_APPLESS_MAIN(TestHotNumbers)
#include "tst_hotnumbers.moc"
