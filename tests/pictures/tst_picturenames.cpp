#include "pictures/PictureNames.h"

#include <QTest>

#include <set>

class TestPictureNames : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void catalogueHasEachNameOnce();
    void catalogueCoversEveryAdvisorPicture();
    void historyPictures();
};

void TestPictureNames::names_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *tag, const std::string &actual, const char *expected) {
        QTest::newRow(tag) << QString::fromStdString(actual) << QString::fromLatin1(expected);
    };
    row("plain 0", plainPicture(0), "cas0.png");
    row("plain 7 has no leading zero", plainPicture(7), "cas7.png");
    row("plain 48", plainPicture(48), "cas48.png");
    row("stake red 1", stakePicture(45, 1), "cas451.png");
    row("stake black 32", stakePicture(46, 32), "cas4632.png");
    row("tenth red 16", tenthStakePicture(45, 16), "cas45016.png");
    row("tenth black 32", tenthStakePicture(46, 32), "cas46032.png");
    row("three-way 3", stakePicture(42, 3), "cas423.png");
    row("three-way tenth 3", tenthStakePicture(42, 3), "cas4203.png");
    row("full num number", fullNumStakePicture(17, false), "cas111.png");
    row("full num zero", fullNumStakePicture(0, false), "cas011.png");
    row("full num number tenth", fullNumStakePicture(36, true), "cas1110.png");
    row("full num zero tenth", fullNumStakePicture(0, true), "cas0110.png");
}

void TestPictureNames::names()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestPictureNames::catalogueHasEachNameOnce()
{
    std::set<std::string> seen;
    for (const PictureEntry &entry : pictureCatalogue())
        QVERIFY2(seen.insert(entry.name).second, entry.name.c_str());
    // 49 plain, 6 x 5 x 2 three-way, 6 x 6 x 2 even-chance, 4 Full Num, 37 strip.
    QCOMPARE(int(seen.size()), 49 + 60 + 72 + 4 + 37);
}

void TestPictureNames::catalogueCoversEveryAdvisorPicture()
{
    for (int cell = 37; cell <= 42; ++cell)
        for (int units : {1, 2, 3, 9, 27}) {
            QVERIFY(isKnownPicture(stakePicture(cell, units)));
            QVERIFY(isKnownPicture(tenthStakePicture(cell, units)));
        }
    for (int cell = 43; cell <= 48; ++cell)
        for (int units : {1, 2, 4, 8, 16, 32}) {
            QVERIFY(isKnownPicture(stakePicture(cell, units)));
            QVERIFY(isKnownPicture(tenthStakePicture(cell, units)));
        }
    QVERIFY(!isKnownPicture("cas455.png"));
    QVERIFY(!isKnownPicture(""));
}

void TestPictureNames::historyPictures()
{
    QCOMPARE(QString::fromStdString(historyPicture(1)), QStringLiteral("n1.png"));
    QCOMPARE(QString::fromStdString(historyPicture(36)), QStringLiteral("n36.png"));
    QCOMPARE(QString::fromStdString(historyPicture(37)), QStringLiteral("n0.png"));
    QVERIFY(historyPicture(0).empty());
    QVERIFY(historyPicture(40).empty());
}

QTEST_APPLESS_MAIN(TestPictureNames)
#include "tst_picturenames.moc"
