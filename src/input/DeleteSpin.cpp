// "Delete": takes the newest spin back out of every history and reruns the
// chains on what is left.
#include "app/MaFenetre.h"

#include "input/SettledIndexCorrection.h"
#include "input/SpinEncoding.h"
#include "pictures/PictureNames.h"

#include <QPushButton>

namespace {

// Marks the removed spin of an even-chance family and reopens its block.
// Returns the removed index.
int removeEvenChanceSpin(MaFenetre::History &history, MaFenetre::BlockScore &patternScore,
                         MaFenetre::BlockScore &oppositeScore, int &settledIndex)
{
    const int x = storedEvenChanceSpins(history) - 1;
    history[x] = removedMark;
    patternScore[x / 3] = noValueMark;
    oppositeScore[x / 3] = noValueMark;
    // Both advisors of the family settle into one index, so both scores count.
    settledIndex = settledIndexCorrection(patternScore, history, 3, 998, settledIndex);
    settledIndex = settledIndexCorrection(oppositeScore, history, 3, 998, settledIndex);
    return x;
}

// Marks the removed spin of Column or Dozen and reopens its pair. Their one
// advisor follows the opposite score, so only that score is looked at.
int removeThreeWaySpin(MaFenetre::History &history, MaFenetre::PairScore &oppositeScore,
                       MaFenetre::PairScore &patternScore, int &settledIndex)
{
    const int x = storedThreeWaySpins(history) - 1;
    history[x] = removedMark;
    oppositeScore[x / 2] = noValueMark;
    patternScore[x / 2] = noValueMark;
    settledIndex = settledIndexCorrection(oppositeScore, history, 2, 1496, settledIndex);
    return x;
}

} // namespace

void MaFenetre::bdel()
{
    const int count = storedSpins(numberHistory);
    if (count == 0)
        return;
    for (int k = 0; k <= 36; ++k)
        setPlainPicture(k);

    lastSpinIndex = count - 1;
    const int removed = numberHistory[lastSpinIndex];
    --numberHits[removed == 37 ? 0 : removed];

    lastNumberIndex = count - 1;
    numberHistory[lastNumberIndex] = 0;
    if (lastNumberIndex <= 9)
        historyButtons[lastNumberIndex]->setGeometry(0, 0, 0, 0);
    updateFullNumThreshold();

    lastColorIndex = removeEvenChanceSpin(colorHistory, colorPatternScore, colorOppositeScore,
                                          colorSettledIndex);
    setPlainPicture(45);
    setPlainPicture(46);
    showHistoryStrip();
    updateColorScores();

    lastLowHighIndex = removeEvenChanceSpin(lowHighHistory, lowHighPatternScore,
                                            lowHighOppositeScore, lowHighSettledIndex);
    setPlainPicture(43);
    setPlainPicture(48);
    showHistoryStrip();
    updateLowHighScores();

    lastParityIndex = removeEvenChanceSpin(parityHistory, parityPatternScore, parityOppositeScore,
                                           paritySettledIndex);
    setPlainPicture(44);
    setPlainPicture(47);
    showHistoryStrip();
    updateParityScores();

    // Column and Dozen put their cells back to plain before the spin is marked.
    setPlainPicture(37);
    setPlainPicture(38);
    setPlainPicture(39);
    lastColumnIndex = removeThreeWaySpin(columnHistory, columnOppositeScore, columnPatternScore,
                                         columnSettledIndex);
    updateColumnScores();

    setPlainPicture(40);
    setPlainPicture(41);
    setPlainPicture(42);
    lastDozenIndex = removeThreeWaySpin(dozenHistory, dozenOppositeScore, dozenPatternScore,
                                        dozenSettledIndex);
    updateDozenScores();
}
