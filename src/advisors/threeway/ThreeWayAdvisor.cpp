#include "advisors/threeway/ThreeWayAdvisor.h"

#include "advisors/Markers.h"
#include "advisors/threeway/PairScoring.h"
#include "advisors/threeway/ThreeWayHistory.h"
#include "pictures/PictureNames.h"

#include <algorithm>
#include <cassert>

ThreeWayAdvisor::ThreeWayAdvisor(const ThreeWayBinding &binding)
    : binding_(binding)
{
    assert(binding_.history.size() >= std::size_t(historySize));
    assert(binding_.oppositeScore.size() >= std::size_t(pairScoreSize));
    assert(binding_.patternScore.size() >= std::size_t(pairScoreSize));
}

void ThreeWayAdvisor::run(AdvisorView &view) const
{
    // Reset from value 3 down to value 1, whatever follows.
    for (int value = 3; value >= 1; --value)
        view.setCellPicture(binding_.valueCells[value - 1],
                            plainPicture(binding_.valueCells[value - 1]));

    if (!view.isFamilyChecked(binding_.family))
        return;
    if (!isThreeWayValue(binding_.history[0]) || !isThreeWayValue(binding_.history[1]))
        return;

    // Read once: a settle during the scan moves the member, not this scan.
    // Index 0, the reference pair, is never evaluated.
    const int firstIndex = std::max(binding_.settledIndex + 1, 1);
    for (int index = firstIndex; index <= lastScannedIndex; ++index) {
        const BetClass betClass = classifyIndex(binding_.oppositeScore, binding_.patternScore,
                                                index, binding_.threshold, pairLossStep);
        if (betClass != BetClass::Neutral)
            walkStakes(view, index, betClass);
    }
}

void ThreeWayAdvisor::walkStakes(AdvisorView &view, int index, BetClass betClass) const
{
    const int a = binding_.history[0];
    const int b = binding_.history[1];
    const int first = binding_.history[2 * index + 2];
    const int second = binding_.history[2 * index + 3];
    const ThreeWayStakes stakes = threeWayStakes(betClass);

    // Units per value 1, 2, 3; all zero when nothing is open on the next pair.
    std::array<int, 3> unitsByValue{};
    const bool pairComplete = isMadeThreeWaySpin(second);
    if (!pairComplete && stakes.side != ThreeWaySide::None) {
        const bool patternSide = stakes.side == ThreeWaySide::Pattern;
        const auto betsOn = [patternSide](int value, int reference) {
            return patternSide ? value == reference : value != reference;
        };
        if (!isMadeThreeWaySpin(first)) {
            for (int value = 1; value <= 3; ++value)
                if (betsOn(value, a))
                    unitsByValue[value - 1] = stakes.firstStep;
        } else {
            // Zero is bet by neither side, so it loses the first step for both.
            const bool firstWon = isThreeWayValue(first) && betsOn(first, a);
            if (!firstWon) {
                for (int value = 1; value <= 3; ++value)
                    if (betsOn(value, b))
                        unitsByValue[value - 1] = stakes.secondStep;
            }
        }
    }

    paint(view, unitsByValue);

    if (pairComplete)
        binding_.settledIndex = index;
}

void ThreeWayAdvisor::paint(AdvisorView &view, const std::array<int, 3> &unitsByValue) const
{
    // The base bet is read once per step that shows a stake, at the moment it
    // is shown; a step without a stake reads nothing.
    const bool showsStake =
        std::any_of(unitsByValue.begin(), unitsByValue.end(), [](int units) { return units > 0; });
    const bool tenths = showsStake && view.baseBetIndex(binding_.family) == 0;

    for (int value = 1; value <= 3; ++value) {
        const int cell = binding_.valueCells[value - 1];
        const int units = unitsByValue[value - 1];
        if (units == 0)
            view.setCellPicture(cell, plainPicture(cell));
        else
            view.setCellPicture(cell, tenths ? tenthStakePicture(cell, units)
                                             : stakePicture(cell, units));
    }
}
