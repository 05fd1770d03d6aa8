#include "advisors/threeway/ThreeWayThreshold.h"

#include <array>

int threeWayThreshold(int chanceIndex, int currentThreshold)
{
    static constexpr std::array<int, 10> thresholds{3, 4, 5, 6, 7, 8, 9, 10, 12, 14};
    if (chanceIndex < 0 || chanceIndex >= int(thresholds.size()))
        return currentThreshold;
    return thresholds[chanceIndex];
}
