#pragma once

#include <span>

// After "Delete", a group whose last spin was taken back is open again, so the
// advisors must evaluate the index before it once more. For every index j
// with a real score (anything but noValueMark) whose next group ends in a
// removedMark, the settled index goes down by one, never below 0.
//
// groupSize is 3 for blocks (the next group ends at history entry 3j+5) and
// 2 for pairs (entry 2j+3); lastIndex is the last j looked at (998 or 1496).
int settledIndexCorrection(std::span<const int> score, std::span<const int> history,
                          int groupSize, int lastIndex, int settledIndex);
