#pragma once

#include "advisors/AdvisorView.h"
#include "advisors/BetClass.h"
#include "advisors/Family.h"
#include "advisors/Markers.h"

#include <span>

// Which of the family's two scores an advisor follows: the pattern advisor
// the score of betting the reference pattern, the opposite advisor the score
// of betting its mirror.
enum class Side { Pattern, Opposite };

inline constexpr Side otherSide(Side side)
{
    return side == Side::Pattern ? Side::Opposite : Side::Pattern;
}

// The last score index advised on: its next block, 999, ends at the last
// history entry.
inline constexpr int lastAdvisedIndex = blockScoreSize - 2;

// The state one even-chance family's two advisors work on. The window builds
// it from its members; settledIndex is the family's, shared by both advisors.
// history: historySize entries; scores: blockScoreSize entries each.
struct FamilyBinding {
    Family family;
    std::span<const int> history;
    std::span<const int> patternScore;
    std::span<const int> oppositeScore;
    int threshold;
    int &settledIndex;
    int value1Cell;
    int value2Cell;
};

// The binding with the family's own two cells.
FamilyBinding familyBinding(Family family, std::span<const int> history,
                                    std::span<const int> patternScore,
                                    std::span<const int> oppositeScore, int threshold,
                                    int &settledIndex);

// The advice rule shared by the six even-chance advisors. One run puts both
// cells plain (value-1 cell first), stops when the family is switched off or
// its reference pattern is not usable, and otherwise classifies every index
// from settledIndex + 1 to lastAdvisedIndex: a bet class walks its stakes over
// the next block, a stop class shows both cells plain, and either moves
// settledIndex to the index once that block is complete. The last index that
// fires leaves its pictures on the cells.
class EvenChanceAdvisor {
public:
    EvenChanceAdvisor(const FamilyBinding &binding, Side side);

    void run(AdvisorView &view) const;

private:
    BetClass classify(int k) const;
    // The side a bet class plays: the other score's side at or above the
    // threshold, the followed score's own side below it.
    Side betSide(BetClass betClass) const;
    void advise(AdvisorView &view, int k, BetClass betClass) const;
    void showPlain(AdvisorView &view) const;
    void showStake(AdvisorView &view, int value, int units) const;
    int cellOf(int value) const;
    std::span<const int> followedScore() const;
    std::span<const int> otherScore() const;

    FamilyBinding binding_;
    Side side_;
};
