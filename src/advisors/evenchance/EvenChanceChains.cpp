// The Color, Parity and 18/36 chains of the window: block scoring, then the
// family's pattern advisor and its opposite advisor, whose pictures stay.
#include "app/MaFenetre.h"

#include "advisors/evenchance/BlockScoring.h"
#include "advisors/evenchance/EvenChanceAdvisor.h"

namespace {

EvenChanceBinding colorBinding(MaFenetre &w)
{
    return evenChanceBinding(Family::Color, w.colorHistory, w.colorPatternScore,
                             w.colorOppositeScore, w.colorThreshold, w.colorSettledIndex);
}

EvenChanceBinding parityBinding(MaFenetre &w)
{
    return evenChanceBinding(Family::Parity, w.parityHistory, w.parityPatternScore,
                             w.parityOppositeScore, w.parityThreshold, w.paritySettledIndex);
}

EvenChanceBinding lowHighBinding(MaFenetre &w)
{
    return evenChanceBinding(Family::LowHigh, w.lowHighHistory, w.lowHighPatternScore,
                             w.lowHighOppositeScore, w.lowHighThreshold, w.lowHighSettledIndex);
}

} // namespace

void MaFenetre::updateColorScores()
{
    scoreBlocks(colorHistory, colorPatternScore, colorOppositeScore);
    adviseColorPattern();
    adviseColorOpposite();
}

void MaFenetre::updateParityScores()
{
    scoreBlocks(parityHistory, parityPatternScore, parityOppositeScore);
    adviseParityPattern();
    adviseParityOpposite();
}

void MaFenetre::updateLowHighScores()
{
    scoreBlocks(lowHighHistory, lowHighPatternScore, lowHighOppositeScore);
    adviseLowHighPattern();
    adviseLowHighOpposite();
}

void MaFenetre::adviseColorPattern()
{
    EvenChanceAdvisor(colorBinding(*this), Side::Pattern).run(board);
}

// The Color advice the player sees; the last step of every Color chain run
// is the spin-limit check, whichever way the advice ended.
void MaFenetre::adviseColorOpposite()
{
    EvenChanceAdvisor(colorBinding(*this), Side::Opposite).run(board);
    checkSpinLimits();
}

void MaFenetre::adviseParityPattern()
{
    EvenChanceAdvisor(parityBinding(*this), Side::Pattern).run(board);
}

void MaFenetre::adviseParityOpposite()
{
    EvenChanceAdvisor(parityBinding(*this), Side::Opposite).run(board);
}

void MaFenetre::adviseLowHighPattern()
{
    EvenChanceAdvisor(lowHighBinding(*this), Side::Pattern).run(board);
}

void MaFenetre::adviseLowHighOpposite()
{
    EvenChanceAdvisor(lowHighBinding(*this), Side::Opposite).run(board);
}
