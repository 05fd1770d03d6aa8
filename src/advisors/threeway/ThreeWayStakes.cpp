#include "advisors/threeway/ThreeWayStakes.h"

ThreeWayStakes threeWayStakes(BetClass betClass)
{
    // At and above the threshold the pattern side is played (the other score's
    // side), below it the opposite side the advisor follows.
    switch (betClass) {
    case BetClass::AtThreshold:
    case BetClass::AboveFlat: return {ThreeWaySide::Pattern, 1, 1};
    case BetClass::AboveRecovery: return {ThreeWaySide::Pattern, 2, 3};
    case BetClass::Below:
    case BetClass::DeepFlat: return {ThreeWaySide::Opposite, 1, 3};
    case BetClass::DeepRecovery: return {ThreeWaySide::Opposite, 9, 27};
    case BetClass::AboveStop:
    case BetClass::DeepStop:
    case BetClass::Neutral: break;
    }
    return {ThreeWaySide::None, 0, 0};
}
