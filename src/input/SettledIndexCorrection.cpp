#include "input/SettledIndexCorrection.h"

#include "advisors/Markers.h"

int settledIndexCorrection(std::span<const int> score, std::span<const int> history,
                          int groupSize, int lastIndex, int settledIndex)
{
    for (int j = 0; j <= lastIndex; ++j) {
        // Any real score counts, however low a long losing run has taken it;
        // only the mark of a group that is itself still open is passed over.
        const bool realScore = score[j] != noValueMark;
        const bool reopened = history[groupSize * j + 2 * groupSize - 1] == removedMark;
        if (realScore && reopened && settledIndex > 0)
            --settledIndex;
    }
    return settledIndex;
}
