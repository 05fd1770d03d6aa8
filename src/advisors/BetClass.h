#pragma once

#include <span>

// The class of one score index, shared by the even-chance advisors (loss step
// -7, blocks of three spins) and the three-way advisors (loss step -8, pairs).
enum class BetClass {
    AtThreshold,
    AboveStop,
    AboveFlat,
    AboveRecovery,
    Neutral,
    Below,
    DeepStop,
    DeepFlat,
    DeepRecovery,
};

// Bet classes place stakes; stop classes only settle once the next group is
// complete; Neutral does nothing.
bool isStopClass(BetClass betClass);
bool isBetClass(BetClass betClass);
bool isRecoveryClass(BetClass betClass);
// At or above the threshold the advisor plays the other score's side; below it
// plays its own side.
bool playsOtherSide(BetClass betClass);

// Classifies index k (k >= 1) of the followed score. Only a step of exactly +1
// or exactly lossStep counts. Reads S[k] always, the other score's last steps
// only above the threshold and the followed score's only in the deep band, so
// nothing before index 0 is read at k = 1 for any threshold in use.
BetClass classifyIndex(std::span<const int> followedScore, std::span<const int> otherScore,
                       int k, int threshold, int lossStep);

const char *betClassName(BetClass betClass);
