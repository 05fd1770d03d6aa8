#pragma once

#include <span>

class AdvisorView;

// The window's members and selector indexes that one Full Num run works on.
struct FullNumBinding {
    std::span<const int> numberHits;    // 37 counters, the zero at index 0
    std::span<const int> numberHistory; // 3000 entries: 1..36, 37 for zero, 0 empty
    std::span<int> fullNumThresholds;   // 30 entries, one per total-bets index
    std::span<int> hotNumbers;          // 31 entries
    int totalIndex;                     // fullNumTotalCombo: 0..29 for "6".."35"
    int chanceIndex;                    // fullNumChanceCombo: 0..9 for "90/100".."99/100"
};

// One run of the Full Num chain, after a spin, "Update Bets" or "Delete":
// writes the threshold of totalIndex (only that entry, only for valid
// indexes), puts cells 0 to 36 back to their plain pictures in order, selects
// the hot numbers and, when there is a selection and the trigger fires, marks
// the other numbers (if Full Num is ticked).
void runFullNumChain(const FullNumBinding &binding, AdvisorView &view);
