// The Full Num chain of the window, on the hit counts and the history as they
// stand when it is called.
#include "app/MaFenetre.h"

#include "advisors/fullnum/FullNumAdvisor.h"

#include <QComboBox>

void MaFenetre::updateFullNumThreshold()
{
    runFullNumChain({numberHits, numberHistory, fullNumThresholds, hotNumbers,
                     fullNumTotalCombo->currentIndex(), fullNumChanceCombo->currentIndex()},
                    board);
}
