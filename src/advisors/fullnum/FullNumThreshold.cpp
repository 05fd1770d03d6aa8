#include "advisors/fullnum/FullNumThreshold.h"

#include "advisors/fullnum/FullNumSettings.h"

int fullNumThreshold(int totalIndex, int chanceIndex)
{
    const int m = markedNumberCount(totalIndex);
    return 3 * (m + 1) + chanceIndex * (3 + m / 2);
}
