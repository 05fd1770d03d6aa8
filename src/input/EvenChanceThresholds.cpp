#include "app/MaFenetre.h"

#include "input/EvenChanceThreshold.h"

#include <QComboBox>

// Read only by a spin and "Update Bets": "Delete" reruns the chains with the
// thresholds of the last spin or update.
void MaFenetre::updateEvenChanceThresholds()
{
    colorThreshold = evenChanceThreshold(colorChanceCombo->currentIndex(), colorThreshold);
    parityThreshold = evenChanceThreshold(parityChanceCombo->currentIndex(), parityThreshold);
    lowHighThreshold = evenChanceThreshold(lowHighChanceCombo->currentIndex(), lowHighThreshold);
}
