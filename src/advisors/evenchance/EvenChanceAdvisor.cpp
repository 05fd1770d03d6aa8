#include "advisors/evenchance/EvenChanceAdvisor.h"

#include "advisors/evenchance/BlockScoring.h"
#include "advisors/evenchance/EvenChanceCells.h"
#include "advisors/evenchance/EvenChanceHistory.h"
#include "advisors/evenchance/StakeProgression.h"
#include "pictures/PictureNames.h"

#include <algorithm>
#include <cassert>

FamilyBinding familyBinding(Family family, std::span<const int> history,
                                    std::span<const int> patternScore,
                                    std::span<const int> oppositeScore, int threshold,
                                    int &settledIndex)
{
    const EvenChanceCells cells = evenChanceCells(family);
    return {family,    history,      patternScore,     oppositeScore,
            threshold, settledIndex, cells.value1Cell, cells.value2Cell};
}

EvenChanceAdvisor::EvenChanceAdvisor(const FamilyBinding &binding, Side side)
    : binding_(binding), side_(side)
{
    // The scan reads up to score entry lastAdvisedIndex and history entry
    // 3 * lastAdvisedIndex + 5, the last ones of full-size arrays.
    assert(binding_.history.size() >= std::size_t(historySize));
    assert(binding_.patternScore.size() >= std::size_t(blockScoreSize));
    assert(binding_.oppositeScore.size() >= std::size_t(blockScoreSize));
}

std::span<const int> EvenChanceAdvisor::followedScore() const
{
    return side_ == Side::Pattern ? binding_.patternScore : binding_.oppositeScore;
}

std::span<const int> EvenChanceAdvisor::otherScore() const
{
    return side_ == Side::Pattern ? binding_.oppositeScore : binding_.patternScore;
}

BetClass EvenChanceAdvisor::classify(int k) const
{
    return classifyIndex(followedScore(), otherScore(), k, binding_.threshold, blockLossStep);
}

Side EvenChanceAdvisor::betSide(BetClass betClass) const
{
    return playsOtherSide(betClass) ? otherSide(side_) : side_;
}

void EvenChanceAdvisor::run(AdvisorView &view) const
{
    showPlain(view);
    if (!view.isFamilyChecked(binding_.family))
        return;
    if (!isReferencePatternUsable(binding_.history))
        return;

    // Index 0 is the reference pattern itself and is never advised on, even
    // should the settled index ever be below 0.
    const int first = std::max(1, binding_.settledIndex + 1);
    for (int k = first; k <= lastAdvisedIndex; ++k) {
        const BetClass betClass = classify(k);
        if (betClass != BetClass::Neutral)
            advise(view, k, betClass);
    }
}

void EvenChanceAdvisor::advise(AdvisorView &view, int k, BetClass betClass) const
{
    const auto nextBlock = binding_.history.subspan(std::size_t(blockLength) * (k + 1)).first<3>();
    bool blockComplete = false;
    if (isStopClass(betClass)) {
        showPlain(view);
        blockComplete = isBlockComplete(nextBlock);
    } else {
        const auto &h = binding_.history;
        const bool bettingPattern = betSide(betClass) == Side::Pattern;
        const int sideValues[blockLength] = {
            bettingPattern ? h[0] : otherOutcome(h[0]),
            bettingPattern ? h[1] : otherOutcome(h[1]),
            bettingPattern ? h[2] : otherOutcome(h[2]),
        };
        const StakeWalk walk = stakeProgression(sideValues, stakeUnit(betClass), nextBlock);
        for (const StakeState &state : walk.passedStates()) {
            if (state.isBet())
                showStake(view, state.value, state.units);
            else
                showPlain(view);
        }
        blockComplete = walk.blockComplete;
    }
    if (blockComplete)
        binding_.settledIndex = k;
}

void EvenChanceAdvisor::showPlain(AdvisorView &view) const
{
    view.setCellPicture(binding_.value1Cell, plainPicture(binding_.value1Cell));
    view.setCellPicture(binding_.value2Cell, plainPicture(binding_.value2Cell));
}

// The cell not bet on goes plain first; the stake is set in whole units and
// replaced by its tenths picture when the base bet reads "0.1" right after.
void EvenChanceAdvisor::showStake(AdvisorView &view, int value, int units) const
{
    const int betCell = cellOf(value);
    const int otherCell = cellOf(otherOutcome(value));
    view.setCellPicture(otherCell, plainPicture(otherCell));
    view.setCellPicture(betCell, stakePicture(betCell, units));
    if (view.baseBetIndex(binding_.family) == 0)
        view.setCellPicture(betCell, tenthStakePicture(betCell, units));
}

int EvenChanceAdvisor::cellOf(int value) const
{
    return value == 1 ? binding_.value1Cell : binding_.value2Cell;
}
