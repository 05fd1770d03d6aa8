#include "advisors/fullnum/FullNumSettings.h"
#include "advisors/fullnum/FullNumThreshold.h"

#include <QTest>

class TestFullNumThreshold : public QObject {
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void everyPairFollowsTheRowRule();
    void countsOfATotalBetsIndex_data();
    void countsOfATotalBetsIndex();
    void indexRanges();
};

void TestFullNumThreshold::table_data()
{
    QTest::addColumn<int>("totalIndex");
    QTest::addColumn<int>("chanceIndex");
    QTest::addColumn<int>("threshold");
    struct Row {
        const char *total;
        int i;
        int values[4]; // "90/100", "91/100", "95/100", "99/100"
    };
    const Row rows[] = {
        {"6", 0, {21, 27, 51, 75}},     {"7", 1, {24, 30, 54, 78}},
        {"8", 2, {27, 34, 62, 90}},     {"20", 14, {63, 76, 128, 180}},
        {"21", 15, {66, 79, 131, 183}}, {"34", 28, {105, 125, 205, 285}},
        {"35", 29, {108, 128, 208, 288}},
    };
    const int chances[] = {0, 1, 5, 9};
    for (const Row &row : rows) {
        for (int c = 0; c < 4; ++c) {
            const QByteArray tag = QByteArray(row.total) + " at 9" + QByteArray::number(chances[c]) + "/100";
            QTest::newRow(tag.constData()) << row.i << chances[c] << row.values[c];
        }
    }
}

void TestFullNumThreshold::table()
{
    QFETCH(int, totalIndex);
    QFETCH(int, chanceIndex);
    QFETCH(int, threshold);
    QCOMPARE(fullNumThreshold(totalIndex, chanceIndex), threshold);
}

// Row i starts at 3 x (m + 1) and grows by 3 + m / 2 per Win's Chance step;
// the same as 21 + 3i + w x (6 + i / 2).
void TestFullNumThreshold::everyPairFollowsTheRowRule()
{
    for (int i = 0; i < fullNumTotalItemCount; ++i) {
        const int m = 6 + i;
        QCOMPARE(fullNumThreshold(i, 0), 3 * (m + 1));
        for (int w = 1; w < fullNumChanceItemCount; ++w) {
            QCOMPARE(fullNumThreshold(i, w) - fullNumThreshold(i, w - 1), 3 + m / 2);
            QCOMPARE(fullNumThreshold(i, w), 21 + 3 * i + w * (6 + i / 2));
        }
    }
    QCOMPARE(fullNumThreshold(0, 0), 21);
    QCOMPARE(fullNumThreshold(29, 9), 288);
}

void TestFullNumThreshold::countsOfATotalBetsIndex_data()
{
    QTest::addColumn<int>("totalIndex");
    QTest::addColumn<int>("marked");
    QTest::addColumn<int>("hot");
    QTest::newRow("\"6\"") << 0 << 6 << 31;
    QTest::newRow("\"21\"") << 15 << 21 << 16;
    QTest::newRow("\"35\"") << 29 << 35 << 2;
}

void TestFullNumThreshold::countsOfATotalBetsIndex()
{
    QFETCH(int, totalIndex);
    QFETCH(int, marked);
    QFETCH(int, hot);
    QCOMPARE(markedNumberCount(totalIndex), marked);
    QCOMPARE(hotNumberCount(totalIndex), hot);
    QCOMPARE(marked + hot, 37);
}

void TestFullNumThreshold::indexRanges()
{
    QVERIFY(isFullNumTotalIndex(0));
    QVERIFY(isFullNumTotalIndex(29));
    QVERIFY(!isFullNumTotalIndex(-1));
    QVERIFY(!isFullNumTotalIndex(30));
    QVERIFY(isFullNumChanceIndex(0));
    QVERIFY(isFullNumChanceIndex(9));
    QVERIFY(!isFullNumChanceIndex(-1));
    QVERIFY(!isFullNumChanceIndex(10));
}

QTEST_APPLESS_MAIN(TestFullNumThreshold)
#include "tst_fullnumthreshold.moc"
