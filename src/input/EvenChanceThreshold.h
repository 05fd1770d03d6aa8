#pragma once

// The target of the Color, Parity and 18/36 advisors for a Win's Chance index:
// "90/100" to "99/100" give 2 to 9, 11 and 13. Any other index keeps the
// current threshold.
int evenChanceThreshold(int chanceIndex, int currentThreshold);
