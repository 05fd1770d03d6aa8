#pragma once

// The threshold of the Column and Dozen advice for the "Win's Chance" index
// 0 to 9 ("90/100" to "99/100"): 3 to 10, then 12 and 14. Any other index
// leaves the current threshold as it is.
int threeWayThreshold(int chanceIndex, int currentThreshold);
