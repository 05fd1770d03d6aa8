// The Column and Dozen chains of the window: pair scoring, the threshold from
// the family's Win's Chance selector, then the family's advisor.
#include "app/MaFenetre.h"

#include "advisors/threeway/PairScoring.h"
#include "advisors/threeway/ThreeWayAdvisor.h"
#include "advisors/threeway/ThreeWayCells.h"
#include "advisors/threeway/ThreeWayThreshold.h"

#include <QComboBox>

void MaFenetre::updateColumnScores()
{
    pairScoring(columnHistory, columnOppositeScore, columnPatternScore);
    updateColumnThreshold();
}

void MaFenetre::updateDozenScores()
{
    pairScoring(dozenHistory, dozenOppositeScore, dozenPatternScore);
    updateDozenThreshold();
}

void MaFenetre::updateColumnThreshold()
{
    columnThreshold = threeWayThreshold(columnChanceCombo->currentIndex(), columnThreshold);
    adviseColumn();
}

void MaFenetre::updateDozenThreshold()
{
    dozenThreshold = threeWayThreshold(dozenChanceCombo->currentIndex(), dozenThreshold);
    adviseDozen();
}

void MaFenetre::adviseColumn()
{
    ThreeWayAdvisor({Family::Column, columnHistory, columnOppositeScore, columnPatternScore,
                     columnThreshold, columnSettledIndex, threeWayCells(Family::Column)})
        .run(board);
}

void MaFenetre::adviseDozen()
{
    ThreeWayAdvisor({Family::Dozen, dozenHistory, dozenOppositeScore, dozenPatternScore,
                     dozenThreshold, dozenSettledIndex, threeWayCells(Family::Dozen)})
        .run(board);
}
