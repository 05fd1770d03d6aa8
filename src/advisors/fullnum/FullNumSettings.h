#pragma once

// The two Full Num selectors and what follows from the total-bets index i:
// m = 6 + i numbers are bet, n = 31 - i hot numbers are left out, m + n = 37.

inline constexpr int fullNumTotalItemCount = 30;  // "6" to "35"
inline constexpr int fullNumChanceItemCount = 10; // "90/100" to "99/100"
inline constexpr int hotNumberSlots = 31;         // n is at most 31
inline constexpr int noHotNumber = -1;            // an unused hotNumbers entry

constexpr bool isFullNumTotalIndex(int totalIndex)
{
    return totalIndex >= 0 && totalIndex < fullNumTotalItemCount;
}

constexpr bool isFullNumChanceIndex(int chanceIndex)
{
    return chanceIndex >= 0 && chanceIndex < fullNumChanceItemCount;
}

// m: how many numbers a total-bets index bets.
constexpr int markedNumberCount(int totalIndex) { return 6 + totalIndex; }

// n: how many of the most frequent numbers a total-bets index leaves out.
constexpr int hotNumberCount(int totalIndex) { return 31 - totalIndex; }
