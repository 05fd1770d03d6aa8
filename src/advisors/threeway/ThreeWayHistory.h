#pragma once

// How the Column and Dozen histories encode a spin: 1, 2, 3 for the family's
// three values, 4 for zero; 0 (never spun) and removedMark are no spin.
inline constexpr int threeWayZero = 4;

// One of the three values that have a cell; zero has none.
inline constexpr bool isThreeWayValue(int entry) { return entry >= 1 && entry <= 3; }

// Whether the entry holds a spin that was made (a value or zero).
inline constexpr bool isMadeThreeWaySpin(int entry) { return entry >= 1 && entry <= threeWayZero; }
