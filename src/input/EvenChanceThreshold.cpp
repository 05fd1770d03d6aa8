#include "input/EvenChanceThreshold.h"

int evenChanceThreshold(int chanceIndex, int currentThreshold)
{
    static constexpr int thresholds[10] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 13};
    if (chanceIndex < 0 || chanceIndex > 9)
        return currentThreshold;
    return thresholds[chanceIndex];
}
