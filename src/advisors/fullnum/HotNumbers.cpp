#include "advisors/fullnum/HotNumbers.h"

#include "advisors/Markers.h"
#include "advisors/fullnum/FullNumSettings.h"

#include <algorithm>

bool selectHotNumbers(std::span<const int> numberHits, int n, std::span<int> hotNumbers)
{
    std::ranges::fill(hotNumbers, noHotNumber);

    if (n < 1 || n > int(hotNumbers.size()))
        return false;
    const auto numbersWithHits = std::ranges::count_if(numberHits.first(numberCount),
                                                       [](int hits) { return hits > 0; });
    if (numbersWithHits < n)
        return false;

    for (int pick = 0; pick < n; ++pick) {
        const auto picked = hotNumbers.first(pick);
        int best = 0;
        // ">=" lets a later number with the same count take the pick, so ties
        // go to the higher number.
        for (int number = 0; number < numberCount; ++number) {
            if (numberHits[number] >= best && std::ranges::find(picked, number) == picked.end()) {
                hotNumbers[pick] = number;
                best = numberHits[number];
            }
        }
    }
    return true;
}
