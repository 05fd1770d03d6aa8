#pragma once

#include "advisors/Markers.h"
#include "advisors/evenchance/BlockScoring.h"
#include "advisors/evenchance/EvenChanceAdvisor.h"
#include "advisors/evenchance/EvenChanceCells.h"
#include "advisors/evenchance/EvenChanceHistory.h"
#include "common/RecordingView.h"
#include "input/SettledIndexCorrection.h"
#include "input/SpinEncoding.h"

#include <algorithm>
#include <string>
#include <vector>

// What a family's two cells show: the value-1 cell's picture, then the
// value-2 cell's. Empty means "not looked at".
struct CellPictures {
    std::string value1;
    std::string value2;

    bool isSet() const { return !value1.empty(); }
    bool operator==(const CellPictures &) const = default;
};

// Spin letters per family: R/B, E/O or L/H for the outcomes 1/2, Z for zero.
inline int outcomeOfLetter(char letter)
{
    switch (letter) {
    case 'R': case 'E': case 'L': return 1;
    case 'B': case 'O': case 'H': return 2;
    case 'Z': return zeroOutcome;
    default: return 0;
    }
}

// One even-chance family as the window holds it, without widgets: history,
// both scores, threshold and settled index, advised through a RecordingView.
// A chain run is what the window does for the family: scoring, then the
// pattern advisor, then the opposite advisor.
class EvenChanceChain {
public:
    explicit EvenChanceChain(Family family, int threshold = 2)
        : family(family), threshold(threshold), cells(evenChanceCells(family))
    {
    }

    int storedSpins() const { return storedEvenChanceSpins(history); }

    // A new spin goes in at the stored count, the last entry once full.
    void spin(int outcome)
    {
        history[std::min(storedSpins(), countedHistorySize)] = outcome;
        runChain();
    }

    // What "Delete" does to one even-chance family: the last spin becomes the
    // removed mark, its block's scores the no-value mark, the settled index
    // goes back wherever a block lost its third spin, then the chain reruns.
    void deleteLastSpin()
    {
        const int x = storedSpins() - 1;
        if (x < 0)
            return;
        history[x] = removedMark;
        patternScore[x / blockLength] = noValueMark;
        oppositeScore[x / blockLength] = noValueMark;
        for (const std::vector<int> *score : {&patternScore, &oppositeScore})
            settledIndex = settledIndexCorrection(*score, history, blockLength, lastAdvisedIndex,
                                                  settledIndex);
        runChain();
    }

    FamilyBinding binding()
    {
        return familyBinding(family, history, patternScore, oppositeScore, threshold,
                                 settledIndex);
    }

    void runPatternAdvisor() { EvenChanceAdvisor(binding(), Side::Pattern).run(view); }
    void runOppositeAdvisor() { EvenChanceAdvisor(binding(), Side::Opposite).run(view); }

    void runChain()
    {
        blockScoring(history, patternScore, oppositeScore);
        runPatternAdvisor();
        afterPattern = pictures();
        if (withOppositeAdvisor)
            runOppositeAdvisor();
    }

    CellPictures pictures() const
    {
        return {view.cells[cells.value1Cell], view.cells[cells.value2Cell]};
    }

    void setBaseBet(int index) { view.baseBets[familyIndex(family)] = index; }
    void setChecked(bool checked) { view.checked[familyIndex(family)] = checked; }

    Family family;
    int threshold;
    EvenChanceCells cells;
    int settledIndex = 0;
    bool withOppositeAdvisor = true;
    std::vector<int> history = std::vector<int>(historySize, 0);
    std::vector<int> patternScore = std::vector<int>(blockScoreSize, 0);
    std::vector<int> oppositeScore = std::vector<int>(blockScoreSize, 0);
    RecordingView view;
    CellPictures afterPattern; // what the pattern advisor left in the last chain run
};
