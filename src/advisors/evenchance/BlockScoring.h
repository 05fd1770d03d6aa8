#pragma once

#include <span>

// A won block adds this to a score, a lost block the loss step.
inline constexpr int blockWinStep = 1;
inline constexpr int blockLossStep = -7;

// Rewrites an even-chance family's two running scores from its history.
// Entry 0 of both is set to 0. While the reference pattern (entries 0 to 2)
// holds only outcomes, every complete block k (entries 3k..3k+2 all spins,
// zeros included) gets entry k-1 plus blockWinStep when one of its spins
// equals the side's value at that position, else plus blockLossStep; the
// pattern score bets the reference pattern, the opposite score its mirror.
// Entries of incomplete blocks are left as they are, so a block "Delete"
// reopened keeps its no-value mark until it is complete again.
void blockScoring(std::span<const int> history, std::span<int> patternScore,
                 std::span<int> oppositeScore);
