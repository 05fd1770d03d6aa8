#pragma once

#include <span>

// A pair scores +1 when won and this when lost (2 + 6 units staked and lost).
inline constexpr int pairWinStep = 1;
inline constexpr int pairLossStep = -8;

// Rebuilds a three-way family's two running scores from its history, one
// entry per pair of spins (entries 2k and 2k+1 make pair k), judged against
// the reference pair (history[0], history[1]).
//
// Entry 0 of both scores becomes 0 on every call. Only complete pairs are
// written; the entries after the last complete pair keep what they held (0,
// or noValueMark where a spin was taken back). While the reference pair holds
// a zero or no spin, nothing beyond entry 0 is written.
//
// history must span historySize entries, both scores pairScoreSize entries.
void pairScoring(std::span<const int> history, std::span<int> oppositeScore,
                std::span<int> patternScore);
