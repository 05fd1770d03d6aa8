#pragma once

#include "advisors/BetClass.h"

#include <array>
#include <cstddef>
#include <span>

// The bet of one score index over its next block: the side's value at the
// position of the next spin, 1, 2 then 4 times the unit, doubling after each
// lost spin (a zero always loses) and ending at the first won spin.

inline constexpr int baseStakeUnit = 1;     // stakes 1, 2, 4
inline constexpr int recoveryStakeUnit = 8; // stakes 8, 16, 32

int stakeUnit(BetClass betClass);

// What the two cells show in one state of the block: a stake of `units` on
// `value` (1 or 2), or no bet at all (value 0) with both cells plain.
struct StakeState {
    int value = 0;
    int units = 0;

    bool isBet() const { return value != 0; }
    bool operator==(const StakeState &) const = default;
};

// The states the bet passes through as the block fills, in order: the
// opening stake while nothing is spun; otherwise the state after spin 1,
// then after spin 2 when it is there, and the end of the bet (no stake)
// once spin 3 is there, even when an entry before it was taken back. The
// last state is what the cells are left with.
struct StakeWalk {
    std::array<StakeState, 3> states{};
    int stateCount = 0;
    bool blockComplete = false; // spin 3 is there: the index settles

    std::span<const StakeState> passedStates() const
    {
        return {states.data(), std::size_t(stateCount)};
    }
};

// sideValues: the value bet at each block position; unit: baseStakeUnit or
// recoveryStakeUnit; nextBlock: the three history entries of the block.
StakeWalk stakeProgression(std::span<const int, 3> sideValues, int unit,
                     std::span<const int, 3> nextBlock);
