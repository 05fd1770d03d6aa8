#pragma once

#include "advisors/AdvisorView.h"
#include "advisors/BetClass.h"
#include "advisors/Family.h"
#include "advisors/threeway/ThreeWayStakes.h"

#include <array>
#include <span>

// The members one three-way family (Dozen or Column) is advised from.
struct ThreeWayBinding {
    Family family;
    std::span<const int> history;       // historySize entries, 1..3 values, 4 zero
    std::span<const int> oppositeScore; // pairScoreSize entries, the followed score
    std::span<const int> patternScore;  // pairScoreSize entries, the other score
    int threshold;                      // 3 to 10, 12 or 14
    int &settledIndex;                  // the scan resumes after it; the only state written
    std::array<int, 3> valueCells;      // cell of value 1, 2, 3 (threeWayCells(family))
};

// The advice of a three-way family. One run resets the three cells, and when
// the family is switched on and the reference pair holds two values, scans the
// score indexes after the settled index. Every index whose class fires sets
// all three cells from the spins made so far of the pair after it, and settles
// once that pair is complete; the last firing index leaves the advice shown.
class ThreeWayAdvisor {
public:
    // Highest score index scanned: its next pair is history entries 2996 and 2997.
    static constexpr int lastScannedIndex = 1497;

    explicit ThreeWayAdvisor(const ThreeWayBinding &binding);

    void run(AdvisorView &view) const;

private:
    void walkStakes(AdvisorView &view, int index, BetClass betClass) const;
    void paint(AdvisorView &view, const std::array<int, 3> &unitsByValue) const;

    ThreeWayBinding binding_;
};
