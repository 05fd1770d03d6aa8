#pragma once

// Sizes of the history and score arrays, and the two values "Delete" leaves.
inline constexpr int historySize = 3000;        // entries per history
inline constexpr int countedHistorySize = 2999; // entries the spin count looks at
inline constexpr int blockScoreSize = 1000;     // one entry per block of three spins
inline constexpr int pairScoreSize = 1500;      // one entry per pair of two spins
inline constexpr int numberCount = 37;          // 0 to 36

// Written into a family history where a spin was taken back; counts as empty.
inline constexpr int removedMark = 40;
// Written into both scores of the group that lost a spin; classifies as Neutral.
inline constexpr int noValueMark = 1820;
