#pragma once

#include "advisors/Family.h"

// The two layout cells of an even-chance family: outcome 1 is bet on the
// value-1 cell, outcome 2 on the value-2 cell.
struct EvenChanceCells {
    int value1Cell;
    int value2Cell;
};

inline constexpr bool isEvenChanceFamily(Family family)
{
    return family == Family::Color || family == Family::Parity || family == Family::LowHigh;
}

// Color: red 45 / black 46; Parity: even 44 / odd 47; 18/36: 1-18 43 / 19-36 48.
// Only defined for the three even-chance families.
inline constexpr EvenChanceCells evenChanceCells(Family family)
{
    switch (family) {
    case Family::Parity: return {44, 47};
    case Family::LowHigh: return {43, 48};
    default: return {45, 46};
    }
}
