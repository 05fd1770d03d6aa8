#include "advisors/threeway/PairScoring.h"

#include "advisors/Markers.h"
#include "advisors/threeway/ThreeWayHistory.h"

#include <algorithm>
#include <cassert>

void pairScoring(std::span<const int> history, std::span<int> oppositeScore,
                std::span<int> patternScore)
{
    assert(history.size() >= std::size_t(historySize));
    assert(oppositeScore.size() >= std::size_t(pairScoreSize));
    assert(patternScore.size() >= std::size_t(pairScoreSize));

    oppositeScore[0] = 0;
    patternScore[0] = 0;

    // Spins are stored unbroken from entry 0, so the count is also the first
    // free entry. The last entry is left out: it is only ever the second spin
    // of the last pair.
    const auto counted = history.first(countedHistorySize);
    const int spinCount =
        int(std::count_if(counted.begin(), counted.end(), isMadeThreeWaySpin));

    const int a = history[0];
    const int b = history[1];
    if (!isThreeWayValue(a) || !isThreeWayValue(b))
        return;

    for (int u = 2; u < spinCount; u += 2) {
        const int c = history[u];
        const int d = history[u + 1];
        if (!isMadeThreeWaySpin(c) || !isMadeThreeWaySpin(d))
            continue; // the last pair, still incomplete
        const int k = u / 2;
        const bool firstLosesOpposite = c == a || c == threeWayZero;
        const bool secondLosesOpposite = d == b || d == threeWayZero;
        oppositeScore[k] = oppositeScore[k - 1]
            + (firstLosesOpposite && secondLosesOpposite ? pairLossStep : pairWinStep);
        // A zero never equals a or b, so it loses the pattern side.
        patternScore[k] = patternScore[k - 1] + (c == a || d == b ? pairWinStep : pairLossStep);
    }
}
