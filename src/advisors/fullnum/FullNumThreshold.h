#pragma once

// The trigger threshold of a total-bets index (0 to 29) and a Win's Chance
// index (0 to 9): 3 x (m + 1) + w x (3 + m / 2) with m = 6 + i, from 21 for
// ("6", "90/100") to 288 for ("35", "99/100"). Both indexes must be in range;
// the caller writes no threshold otherwise.
int fullNumThreshold(int totalIndex, int chanceIndex);
