#pragma once

#include "advisors/Markers.h"
#include "advisors/threeway/PairScoring.h"
#include "advisors/threeway/ThreeWayAdvisor.h"
#include "advisors/threeway/ThreeWayCells.h"
#include "advisors/threeway/ThreeWayHistory.h"
#include "advisors/threeway/ThreeWayThreshold.h"
#include "common/RecordingView.h"
#include "input/SettledIndexCorrection.h"
#include "input/SpinEncoding.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// One three-way family chain without a window: the history, the two scores,
// the settled index and threshold, run spin by spin through scoring,
// threshold and advisor onto a RecordingView.
struct ThreeWayGame {
    explicit ThreeWayGame(Family family)
        : family(family)
        , cells(threeWayCells(family))
    {
    }

    // The family value of a roulette number 0 to 36.
    int valueOf(int number) const
    {
        return family == Family::Dozen ? dozenCode(number) : columnCode(number);
    }

    int spinCount() const { return storedThreeWaySpins(history); }
    // Pair 0 counts from the first spin on, as the reference pair.
    int lastCompletePair() const { return std::max(spinCount() / 2 - 1, 0); }

    void spinValue(int value)
    {
        history[spinCount()] = value;
        runChain();
    }
    void spinNumber(int number) { spinValue(valueOf(number)); }
    void spinNumbers(const std::vector<int> &numbers)
    {
        for (int number : numbers)
            spinNumber(number);
    }

    // The chain as every spin, "Update Bets" and "Delete" run it.
    void runChain()
    {
        pairScoring(history, oppositeScore, patternScore);
        threshold = threeWayThreshold(chanceIndex, threshold);
        runAdvisor();
    }

    // The advisor alone, on the scores as they stand. Records the writes and
    // base-bet reads of this run only.
    void runAdvisor()
    {
        view.writes.clear();
        view.baseBetReads = 0;
        ThreeWayAdvisor(binding()).run(view);
    }

    // Takes back the last spin the way "Delete" leaves this family: cells
    // plain, removedMark in the history, noValueMark in both scores at its
    // pair, the settled index lowered for every reopened pair; then the chain.
    void takeBack()
    {
        const int removed = spinCount() - 1;
        if (removed < 0)
            return;
        for (int cell : {cells[2], cells[1], cells[0]})
            view.setCellPicture(cell, plainPicture(cell));
        history[removed] = removedMark;
        oppositeScore[removed / 2] = noValueMark;
        patternScore[removed / 2] = noValueMark;
        settledIndex = settledIndexCorrection(oppositeScore, history, 2, 1496, settledIndex);
        runChain();
    }

    ThreeWayBinding binding()
    {
        return {family, history, oppositeScore, patternScore, threshold, settledIndex, cells};
    }

    void setChecked(bool checked) { view.checked[familyIndex(family)] = checked; }
    void setBaseBet(int index) { view.baseBets[familyIndex(family)] = index; }

    // The picture of the cell of each value 1, 2, 3.
    std::array<std::string, 3> picturesByValue() const
    {
        return {view.cells[cells[0]], view.cells[cells[1]], view.cells[cells[2]]};
    }
    bool allPlain() const
    {
        return std::all_of(cells.begin(), cells.end(),
                           [this](int cell) { return view.cells[cell] == plainPicture(cell); });
    }

    Family family;
    std::array<int, 3> cells;
    std::array<int, historySize> history{};
    std::array<int, pairScoreSize> oppositeScore{};
    std::array<int, pairScoreSize> patternScore{};
    int settledIndex = 0;
    int threshold = 0;
    int chanceIndex = 0; // "90/100"
    RecordingView view;
};
