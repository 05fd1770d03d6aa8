#include "advisors/threeway/ThreeWayThreshold.h"

#include <QTest>

class TestThreeWayThreshold : public QObject {
    Q_OBJECT
private slots:
    void threshold_data();
    void threshold();
};

void TestThreeWayThreshold::threshold_data()
{
    QTest::addColumn<int>("chanceIndex");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");

    const int table[] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14};
    for (int index = 0; index < 10; ++index) {
        QTest::addRow("%d/100", 90 + index) << index << 0 << table[index];
        QTest::addRow("%d/100 over an old value", 90 + index) << index << 12 << table[index];
    }
    QTest::newRow("no selection keeps 0") << -1 << 0 << 0;
    QTest::newRow("no selection keeps 7") << -1 << 7 << 7;
    QTest::newRow("index 10 keeps 14") << 10 << 14 << 14;
    QTest::newRow("index 99 keeps 5") << 99 << 5 << 5;
}

void TestThreeWayThreshold::threshold()
{
    QFETCH(int, chanceIndex);
    QFETCH(int, current);
    QFETCH(int, expected);
    QCOMPARE(threeWayThreshold(chanceIndex, current), expected);
}

QTEST_APPLESS_MAIN(TestThreeWayThreshold)
#include "tst_threewaythreshold.moc"
