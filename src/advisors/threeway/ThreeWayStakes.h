#pragma once

#include "advisors/BetClass.h"

// The side of a three-way bet. The pattern side bets the reference pair's
// first value on a pair's first spin and its second value on the second spin;
// the opposite side bets the two other values on each spin.
enum class ThreeWaySide { None, Pattern, Opposite };

// What a bet class plays on the next pair: its side and the units per cell at
// the first and the second bet step. Stop classes and Neutral have no side.
struct ThreeWayStakes {
    ThreeWaySide side;
    int firstStep;
    int secondStep;
    bool operator==(const ThreeWayStakes &) const = default;
};

ThreeWayStakes threeWayStakes(BetClass betClass);
