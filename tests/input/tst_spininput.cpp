#include "app/ApplicationLook.h"
#include "app/ButtonPicture.h"
#include "app/InformationBox.h"
#include "app/MaFenetre.h"
#include "advisors/BetClass.h"
#include "advisors/evenchance/BlockScoring.h"
#include "input/EvenChanceThreshold.h"
#include "input/SettledIndexCorrection.h"
#include "input/SpinEncoding.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

const QString zeroMessage =
    QStringLiteral("The software does not Work With a 0 on the First Three Spins,\n So Please Restart");
const QString limitMessage =
    QStringLiteral("The Maximum Number of Turns is Reached.\nPlease Restart the Software");

template <typename Array>
int countOf(const Array &array, int value)
{
    return int(std::count(array.begin(), array.end(), value));
}

} // namespace

class TestSpinInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*qApp); }
    void init();
    void cleanup();

    void encodings_data();
    void encodings();
    void spinIndexAfterDeletes();
    void thresholds_data();
    void thresholds();
    void thresholdFollowsSelectorOnlyAtSpinOrUpdate();
    void stripShowsLastTenSpins_data();
    void stripShowsLastTenSpins();
    void stripAfterFullHistory();
    void deleteHidesTheRightStripButton_data();
    void deleteHidesTheRightStripButton();
    void deleteOnEmptyHistoryChangesNothing();
    void deleteOfOneSpinAndOfAZero();
    void settledIndexCorrection_data();
    void settledIndexCorrection();
    void allDeleteAndRestartLeaveTheSameCleanState();
    void removeBetsChangesPicturesOnly();
    void zeroMessageAtEveryChainRun();
    void zeroAsFourthSpinShowsNothing();
    void limitMessageAtExactly2997();
    void pastTheFullHistory();
    void adviceAfterDeletesPastTheFullHistory_data();
    void adviceAfterDeletesPastTheFullHistory();
    void updateBetsOnEmptyHistory();

private:
    void spin(int number) { window->cell(number)->click(); }
    void spins(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            spin(n);
    }
    std::unique_ptr<MaFenetre> window;
    QStringList messages;
};

void TestSpinInput::init()
{
    messages.clear();
    InformationBox::setHandler([this](QWidget *, const QString &title, const QString &text) {
        QCOMPARE(title, QStringLiteral("Information"));
        messages << text;
    });
    window = std::make_unique<MaFenetre>();
}

void TestSpinInput::cleanup()
{
    window.reset();
    InformationBox::setHandler({});
}

void TestSpinInput::encodings_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("codes");  // number, color, 18/36, parity, column, dozen
    const QList<int> reds = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    QTest::newRow("0") << 0 << QList<int>{37, 3, 3, 3, 4, 4};
    for (int n = 1; n <= 36; ++n) {
        QTest::newRow(qPrintable(QString::number(n)))
            << n
            << QList<int>{n, reds.contains(n) ? 1 : 2, n <= 18 ? 1 : 2, n % 2 == 0 ? 1 : 2,
                          (n - 1) % 3 + 1, (n - 1) / 12 + 1};
    }
}

void TestSpinInput::encodings()
{
    QFETCH(int, number);
    QFETCH(QList<int>, codes);
    spin(number);
    const QList<int> stored = {window->numberHistory[0], window->colorHistory[0], window->lowHighHistory[0],
                               window->parityHistory[0], window->columnHistory[0], window->dozenHistory[0]};
    QCOMPARE(stored, codes);
    QCOMPARE(window->numberHits[number], 1);
    QCOMPARE(std::accumulate(window->numberHits.begin(), window->numberHits.end(), 0), 1);
    QCOMPARE(window->numberHistory[1], 0);
}

void TestSpinInput::spinIndexAfterDeletes()
{
    spins({5, 17, 8, 20});
    window->deleteButton->click();
    QCOMPARE(window->numberHistory[3], 0);
    for (const auto *history : {&window->colorHistory, &window->lowHighHistory, &window->parityHistory,
                                &window->columnHistory, &window->dozenHistory})
        QCOMPARE((*history)[3], removedMark);
    window->deleteButton->click();
    QCOMPARE(window->colorHistory[2], removedMark);
    QCOMPARE(window->colorHistory[3], removedMark);
    QCOMPARE(window->numberHits[8], 0);
    QCOMPARE(window->numberHits[20], 0);

    // The next spin lands on the lower removed index and overwrites the mark.
    spin(36);
    QCOMPARE(window->numberHistory[2], 36);
    const QList<int> atTwo = {window->colorHistory[2], window->lowHighHistory[2], window->parityHistory[2],
                              window->columnHistory[2], window->dozenHistory[2]};
    QCOMPARE(atTwo, (QList<int>{1, 2, 1, 3, 3}));
    QCOMPARE(window->colorHistory[3], removedMark);
    spin(1);
    QCOMPARE(window->numberHistory[3], 1);
    QCOMPARE(window->columnHistory[3], 1);
}

void TestSpinInput::thresholds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("threshold");
    const int table[10] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 13};
    for (int i = 0; i < 10; ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1/100").arg(90 + i))) << i << table[i];
}

void TestSpinInput::thresholds()
{
    QFETCH(int, index);
    QFETCH(int, threshold);
    QCOMPARE(evenChanceThreshold(index, -5), threshold);
    window->colorChanceCombo->setCurrentIndex(index);
    window->parityChanceCombo->setCurrentIndex(9 - index);
    spin(7);
    QCOMPARE(window->colorThreshold, threshold);
    QCOMPARE(window->parityThreshold, evenChanceThreshold(9 - index, 0));
    QCOMPARE(window->lowHighThreshold, 3);
    // An index outside the table keeps the threshold.
    QCOMPARE(evenChanceThreshold(10, threshold), threshold);
    QCOMPARE(evenChanceThreshold(-1, threshold), threshold);
}

void TestSpinInput::thresholdFollowsSelectorOnlyAtSpinOrUpdate()
{
    spins({1, 2, 3});
    QCOMPARE(window->colorThreshold, 3);
    window->colorChanceCombo->setCurrentIndex(9);
    QCOMPARE(window->colorThreshold, 3);
    window->deleteButton->click();
    QCOMPARE(window->colorThreshold, 3);
    window->updateBetsButton->click();
    QCOMPARE(window->colorThreshold, 13);
    window->defaultSettingsAction->trigger();
    window->deleteButton->click();
    QCOMPARE(window->colorThreshold, 13);
    spin(4);
    QCOMPARE(window->colorThreshold, 3);
}

void TestSpinInput::stripShowsLastTenSpins_data()
{
    QTest::addColumn<QList<int>>("spins");
    QTest::addColumn<QStringList>("pictures");  // positions 0 up; "" for a button never drawn
    QTest::newRow("one spin") << QList<int>{17}
                              << QStringList{"n17.png", "", "", "", "", "", "", "", "", ""};
    QTest::newRow("three with a zero") << QList<int>{5, 0, 12}
                                       << QStringList{"n12.png", "n0.png", "n5.png", "", "", "", "", "", "", ""};
    QList<int> twelve;
    QStringList newestTen;
    for (int n = 1; n <= 12; ++n)
        twelve << n;
    for (int n = 12; n >= 3; --n)
        newestTen << QStringLiteral("n%1.png").arg(n);
    QTest::newRow("twelve spins") << twelve << newestTen;
    QTest::newRow("36 and zero") << QList<int>{36, 0, 36}
                                 << QStringList{"n36.png", "n0.png", "n36.png", "", "", "", "", "", "", ""};
}

void TestSpinInput::stripShowsLastTenSpins()
{
    QFETCH(QList<int>, spins);
    QFETCH(QStringList, pictures);
    for (int n : spins)
        spin(n);
    for (int p = 0; p < 10; ++p) {
        QPushButton *button = window->historyButton(p);
        QCOMPARE(buttonPicture(button), pictures[p]);
        if (pictures[p].isEmpty()) {
            QCOMPARE(button->geometry(), QRect(0, 0, 0, 0));
        } else {
            QCOMPARE(button->geometry(), QRect(316 - 32 * p, 314, 31, 31));
            QCOMPARE(button->iconSize(), QSize(31, 31));
        }
    }
    // Drawing again changes nothing.
    window->updateBetsButton->click();
    for (int p = 0; p < 10; ++p)
        QCOMPARE(buttonPicture(window->historyButton(p)), pictures[p]);
}

void TestSpinInput::stripAfterFullHistory()
{
    for (int i = 0; i < 2999; ++i)
        window->numberHistory[i] = i % 36 + 1;
    window->numberHistory[2999] = 37;  // never counted, never shown
    window->showHistoryStrip();
    for (int p = 0; p < 10; ++p) {
        const int entry = 2998 - p;
        QCOMPARE(buttonPicture(window->historyButton(p)), QStringLiteral("n%1.png").arg(entry % 36 + 1));
    }
}

void TestSpinInput::deleteHidesTheRightStripButton_data()
{
    QTest::addColumn<int>("stored");
    for (int c : {1, 2, 9, 10, 11, 25})
        QTest::newRow(qPrintable(QStringLiteral("%1 spins").arg(c))) << c;
}

void TestSpinInput::deleteHidesTheRightStripButton()
{
    QFETCH(int, stored);
    for (int i = 0; i < stored; ++i)
        spin(i % 36 + 1);
    window->deleteButton->click();
    const int left = stored - 1;
    for (int p = 0; p < 10; ++p) {
        QPushButton *button = window->historyButton(p);
        if (p < left) {
            QCOMPARE(button->geometry(), QRect(316 - 32 * p, 314, 31, 31));
            QCOMPARE(buttonPicture(button), QStringLiteral("n%1.png").arg((left - 1 - p) % 36 + 1));
        } else {
            QCOMPARE(button->geometry().size(), QSize(0, 0));
        }
    }
    if (stored <= 10)
        QCOMPARE(window->historyButton(stored - 1)->geometry(), QRect(0, 0, 0, 0));
}

void TestSpinInput::deleteOnEmptyHistoryChangesNothing()
{
    window->colorSettledIndex = 0;
    window->deleteButton->click();
    QVERIFY(messages.isEmpty());
    QCOMPARE(countOf(window->colorHistory, 0), 3000);
    QCOMPARE(countOf(window->colorPatternScore, 0), 1000);
    QCOMPARE(countOf(window->numberHits, 0), 37);
    for (int k = 0; k < 49; ++k)
        QCOMPARE(buttonPicture(window->cell(k)), QStringLiteral("cas%1.png").arg(k));
    for (int p = 0; p < 10; ++p)
        QCOMPARE(window->historyButton(p)->geometry(), QRect(0, 0, 0, 0));
}

void TestSpinInput::deleteOfOneSpinAndOfAZero()
{
    spin(17);
    window->deleteButton->click();
    QCOMPARE(countOf(window->numberHistory, 0), 3000);
    QCOMPARE(window->numberHits[17], 0);
    QCOMPARE(window->historyButton(0)->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(window->colorPatternScore[0], 0);
    QCOMPARE(window->columnOppositeScore[0], 0);
    for (int k = 0; k < 49; ++k)
        QCOMPARE(buttonPicture(window->cell(k)), QStringLiteral("cas%1.png").arg(k));

    spins({4, 0});
    QCOMPARE(window->numberHits[0], 1);
    window->deleteButton->click();
    QCOMPARE(window->numberHits[0], 0);
    QCOMPARE(window->numberHits[4], 1);
    QCOMPARE(window->numberHistory[1], 0);
}

void TestSpinInput::settledIndexCorrection_data()
{
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("settled");
    QTest::addColumn<int>("expected");
    QTest::newRow("block, real score") << 3 << 2 << -5 << 3 << 2;
    QTest::newRow("block, never below 0") << 3 << 2 << 4 << 0 << 0;
    QTest::newRow("block, mark passed over") << 3 << 2 << noValueMark << 3 << 3;
    QTest::newRow("block, deep losing run") << 3 << 300 << -2100 << 300 << 299;
    QTest::newRow("pair, real score") << 2 << 798 << 99 << 798 << 797;
    QTest::newRow("pair, below -1800") << 2 << 460 << -1840 << 460 << 459;
    QTest::newRow("pair, far below") << 2 << 1400 << -11000 << 1400 << 1399;
    QTest::newRow("pair, mark passed over") << 2 << 5 << noValueMark << 5 << 5;
    QTest::newRow("pair, last index") << 2 << 1496 << 7 << 1496 << 1495;
}

void TestSpinInput::settledIndexCorrection()
{
    QFETCH(int, groupSize);
    QFETCH(int, j);
    QFETCH(int, score);
    QFETCH(int, settled);
    QFETCH(int, expected);
    std::vector<int> history(3000, 1);
    std::vector<int> scores(groupSize == 3 ? 1000 : 1500, noValueMark);
    history[groupSize * j + 2 * groupSize - 1] = removedMark;
    scores[j] = score;
    const int lastIndex = groupSize == 3 ? 998 : 1496;
    QCOMPARE(::settledIndexCorrection(scores, history, groupSize, lastIndex, settled), expected);
}

void TestSpinInput::allDeleteAndRestartLeaveTheSameCleanState()
{
    auto play = [this] {
        for (int i = 0; i < 40; ++i)
            spin((i * 7) % 37);
        window->deleteButton->click();
        window->deleteButton->click();
        spin(9);
        window->deleteButton->click();
    };
    auto snapshot = [this] {
        QList<int> all;
        for (const auto *h : {&window->numberHistory, &window->colorHistory, &window->lowHighHistory,
                              &window->parityHistory, &window->columnHistory, &window->dozenHistory})
            all += QList<int>(h->begin(), h->end());
        for (const auto *s : {&window->colorPatternScore, &window->colorOppositeScore, &window->parityPatternScore,
                              &window->parityOppositeScore, &window->lowHighPatternScore, &window->lowHighOppositeScore})
            all += QList<int>(s->begin(), s->end());
        for (const auto *s : {&window->columnOppositeScore, &window->columnPatternScore,
                              &window->dozenOppositeScore, &window->dozenPatternScore})
            all += QList<int>(s->begin(), s->end());
        all += QList<int>(window->numberHits.begin(), window->numberHits.end());
        all << window->colorSettledIndex << window->paritySettledIndex << window->lowHighSettledIndex
            << window->columnSettledIndex << window->dozenSettledIndex;
        for (int k = 0; k < 49; ++k)
            all << int(buttonPicture(window->cell(k)) == QStringLiteral("cas%1.png").arg(k));
        for (int p = 0; p < 10; ++p)
            all << int(window->historyButton(p)->geometry() == QRect(156, 314, 0, 0));
        return all;
    };
    play();
    QVERIFY(countOf(window->colorHistory, removedMark) > 0);
    window->colorBaseBetCombo->setCurrentIndex(0);
    window->allDeleteButton->click();
    const QList<int> afterAllDelete = snapshot();
    QVERIFY(!afterAllDelete.contains(removedMark));
    QVERIFY(!afterAllDelete.contains(noValueMark));
    QCOMPARE(std::count(afterAllDelete.begin(), afterAllDelete.end(), 0), qsizetype(afterAllDelete.size() - 59));
    QCOMPARE(window->colorBaseBetCombo->currentIndex(), 0);  // settings stay

    play();
    window->restartAction->trigger();
    QCOMPARE(snapshot(), afterAllDelete);

    spin(17);
    QCOMPARE(window->numberHistory[0], 17);
    QCOMPARE(window->numberHits[17], 1);
    QCOMPARE(window->historyButton(0)->geometry(), QRect(316, 314, 31, 31));
    QCOMPARE(buttonPicture(window->historyButton(0)), QStringLiteral("n17.png"));
}

void TestSpinInput::removeBetsChangesPicturesOnly()
{
    for (int i = 0; i < 30; ++i)
        spin((i * 11) % 36 + (i % 5 == 0));
    const auto history = window->colorHistory;
    const auto hits = window->numberHits;
    const int settled = window->colorSettledIndex;
    QList<QRect> strip;
    for (int p = 0; p < 10; ++p)
        strip << window->historyButton(p)->geometry();
    for (int k = 0; k < 49; ++k)
        setButtonPicture(window->cell(k), QStringLiteral("stake.png"));

    window->removeBetsButton->click();
    for (int k = 0; k < 49; ++k)
        QCOMPARE(buttonPicture(window->cell(k)), QStringLiteral("cas%1.png").arg(k));
    QVERIFY(window->colorHistory == history);
    QVERIFY(window->numberHits == hits);
    QCOMPARE(window->colorSettledIndex, settled);
    for (int p = 0; p < 10; ++p)
        QCOMPARE(window->historyButton(p)->geometry(), strip[p]);
    spin(3);
    QCOMPARE(window->numberHistory[30], 3);
}

void TestSpinInput::zeroMessageAtEveryChainRun()
{
    window->colorCheck->setChecked(false);
    spin(0);
    QCOMPARE(messages, QStringList{zeroMessage});
    for (int n : {5, 9, 14}) {
        messages.clear();
        spin(n);
        QCOMPARE(messages, QStringList{zeroMessage});
    }
    messages.clear();
    window->updateBetsButton->click();
    QCOMPARE(messages, QStringList{zeroMessage});
    messages.clear();
    window->deleteButton->click();
    QCOMPARE(messages, QStringList{zeroMessage});
    // Deleting down to the zero and then the zero itself ends the warnings.
    window->deleteButton->click();
    window->deleteButton->click();
    messages.clear();
    window->deleteButton->click();
    QVERIFY(messages.isEmpty());
    spin(3);
    QVERIFY(messages.isEmpty());
}

void TestSpinInput::zeroAsFourthSpinShowsNothing()
{
    spins({1, 2, 3, 0, 5});
    QVERIFY(messages.isEmpty());
}

void TestSpinInput::limitMessageAtExactly2997()
{
    for (int i = 0; i < 2996; ++i)
        window->numberHistory[i] = 1;
    window->numberHistory[1] = 37;  // a zero among the first three too
    spin(8);
    QCOMPARE(messages, (QStringList{zeroMessage, limitMessage}));

    window->numberHistory[1] = 2;
    messages.clear();
    window->updateBetsButton->click();
    QCOMPARE(messages, QStringList{limitMessage});
    messages.clear();
    spin(9);  // 2998 stored
    QVERIFY(messages.isEmpty());
    messages.clear();
    window->deleteButton->click();  // back to 2997
    QCOMPARE(messages, QStringList{limitMessage});
}

void TestSpinInput::pastTheFullHistory()
{
    for (int i = 0; i < 2999; ++i)
        spin(i % 37);
    QCOMPARE(window->numberHistory[2998], 2998 % 37 == 0 ? 37 : 2998 % 37);
    QCOMPARE(window->numberHistory[2999], 0);
    const int hitsOf5 = window->numberHits[5];
    spin(5);
    QCOMPARE(window->numberHistory[2999], 5);
    QCOMPARE(window->colorHistory[2999], 1);
    QCOMPARE(window->columnHistory[2999], 2);
    QCOMPARE(window->dozenHistory[2999], 1);
    spin(22);
    QCOMPARE(window->numberHistory[2999], 22);
    QCOMPARE(window->parityHistory[2999], 1);
    QCOMPARE(window->lowHighHistory[2999], 2);
    QCOMPARE(window->numberHits[5], hitsOf5 + 1);
    QCOMPARE(std::accumulate(window->numberHits.begin(), window->numberHits.end(), 0), 3001);
    // The strip never shows entry 2999.
    QCOMPARE(buttonPicture(window->historyButton(0)),
             QStringLiteral("n%1.png").arg(2998 % 37));
}

void TestSpinInput::adviceAfterDeletesPastTheFullHistory_data()
{
    QTest::addColumn<QList<int>>("respins");
    QTest::addColumn<int>("stored");
    // Entry 2999 keeps the last spin while Delete empties the entries before
    // it, so block 999 reads "removed, removed, spin" at 2997 stored spins and
    // "spin, removed, spin" at 2998.
    QTest::newRow("2997 stored") << QList<int>{1} << 2997;
    QTest::newRow("2998 stored") << QList<int>{1, 20} << 2998;
}

void TestSpinInput::adviceAfterDeletesPastTheFullHistory()
{
    QFETCH(QList<int>, respins);
    QFETCH(int, stored);

    // 1 is red, odd and 1-18, 20 black, even and 19-36. Against the reference
    // 1, 1, 1 every block 1, 20, 1 wins on both sides in all three families,
    // so both scores rise by 1 a block and every index from 3 on is
    // AboveFlat, a bet class that plays 1, 1, 1.
    for (int i = 0; i < 2999; ++i)
        spin(i >= 3 && i % 3 == 1 ? 20 : 1);
    spins({5, 9, 1});  // the 3,000th spin and two more, all on entry 2999
    // Three Deletes take back entries 2998 to 2996 and reopen index 997; the
    // spins after them complete block 998 again and fill block 999 from its
    // first entry, a 20 that loses the bet of index 998.
    for (int d = 0; d < 3; ++d)
        window->deleteButton->click();
    for (int number : respins)
        spin(number);
    QCOMPARE(storedSpins(window->numberHistory), stored);
    QCOMPARE(window->numberHistory[2999], 1);

    struct EvenChance {
        const char *name;
        const MaFenetre::BlockScore &patternScore;
        const MaFenetre::BlockScore &oppositeScore;
        int threshold;
        int settledIndex;
        int value1Cell;
        int value2Cell;
    };
    const EvenChance families[] = {
        {"Color", window->colorPatternScore, window->colorOppositeScore,
         window->colorThreshold, window->colorSettledIndex, 45, 46},
        {"Parity", window->parityPatternScore, window->parityOppositeScore,
         window->parityThreshold, window->paritySettledIndex, 44, 47},
        {"18/36", window->lowHighPatternScore, window->lowHighOppositeScore,
         window->lowHighThreshold, window->lowHighSettledIndex, 43, 48},
    };
    QStringList wrong;
    for (const EvenChance &family : families) {
        QVERIFY2(isBetClass(classifyIndex(family.oppositeScore, family.patternScore, 998,
                                          family.threshold, blockLossStep)),
                 family.name);
        // The third entry holds a spin: the bet of index 998 is over, both
        // cells are plain and the index settles.
        for (int cell : {family.value1Cell, family.value2Cell}) {
            const QString shown = buttonPicture(window->cell(cell));
            if (shown != QStringLiteral("cas%1.png").arg(cell))
                wrong << QStringLiteral("cell%1 shows %2").arg(cell).arg(shown);
        }
        if (family.settledIndex != 998)
            wrong << QStringLiteral("%1 settled at %2").arg(family.name).arg(family.settledIndex);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestSpinInput::updateBetsOnEmptyHistory()
{
    window->updateBetsButton->click();
    QVERIFY(messages.isEmpty());
    QCOMPARE(countOf(window->numberHistory, 0), 3000);
    QCOMPARE(window->colorThreshold, 3);
    for (int p = 0; p < 10; ++p)
        QCOMPARE(window->historyButton(p)->geometry(), QRect(0, 0, 0, 0));
}

QTEST_MAIN(TestSpinInput)
#include "tst_spininput.moc"
