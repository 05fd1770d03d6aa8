#pragma once

#include <span>

struct FullNumTrigger {
    int storedSpins;  // N
    int hotHits;      // S: the hits of the n hot numbers
    int triggerValue; // 36 x S + (n - 1) x (S - N)
    bool fires;       // triggerValue strictly above the threshold
};

// Weighs the hits of hotNumbers[0..n-1] against the stored spins and compares
// with the threshold of the current total-bets index. Call it only after
// selectHotNumbers made a selection of n numbers.
FullNumTrigger checkFullNumTrigger(std::span<const int> numberHits,
                                   std::span<const int> numberHistory,
                                   std::span<const int> hotNumbers, int n, int threshold);
