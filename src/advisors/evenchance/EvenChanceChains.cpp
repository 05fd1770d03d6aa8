// The Color, Parity and 18/36 chains of the window: block scoring, then the
// family's pattern advisor and its opposite advisor, whose pictures stay.
#include "app/MaFenetre.h"

#include "advisors/evenchance/BlockScoring.h"
#include "advisors/evenchance/EvenChanceAdvisor.h"

namespace {

FamilyBinding colorBinding(MaFenetre &w)
{
    return familyBinding(Family::Color, w.colorHistory, w.colorPatternScore,
                             w.colorOppositeScore, w.colorThreshold, w.colorSettledIndex);
}

FamilyBinding parityBinding(MaFenetre &w)
{
    return familyBinding(Family::Parity, w.parityHistory, w.parityPatternScore,
                             w.parityOppositeScore, w.parityThreshold, w.paritySettledIndex);
}

FamilyBinding lowHighBinding(MaFenetre &w)
{
    return familyBinding(Family::LowHigh, w.lowHighHistory, w.lowHighPatternScore,
                             w.lowHighOppositeScore, w.lowHighThreshold, w.lowHighSettledIndex);
}

} // namespace

void MaFenetre::updateColorScores()
{
    blockScoring(colorHistory, colorPatternScore, colorOppositeScore);
    adviseColorPattern();
    adviseColorOpposite();
}

void MaFenetre::updateParityScores()
{
    blockScoring(parityHistory, parityPatternScore, parityOppositeScore);
    adviseParityPattern();
    adviseParityOpposite();
}

void MaFenetre::updateLowHighScores()
{
    blockScoring(lowHighHistory, lowHighPatternScore, lowHighOppositeScore);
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
