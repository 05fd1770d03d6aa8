#include "advisors/fullnum/FullNumTrigger.h"

#include "advisors/Markers.h"

#include <algorithm>

int storedSpinCount(std::span<const int> numberHistory)
{
    const auto usable = numberHistory.first(std::min<std::size_t>(numberHistory.size(), countedHistorySize));
    return int(std::ranges::count_if(usable, [](int entry) { return entry >= 1 && entry <= 37; }));
}

FullNumTrigger checkFullNumTrigger(std::span<const int> numberHits,
                                   std::span<const int> numberHistory,
                                   std::span<const int> hotNumbers, int n, int threshold)
{
    FullNumTrigger trigger{};
    trigger.storedSpins = storedSpinCount(numberHistory);
    for (int hot : hotNumbers.first(n))
        trigger.hotHits += numberHits[hot];
    trigger.triggerValue = 36 * trigger.hotHits + (n - 1) * (trigger.hotHits - trigger.storedSpins);
    trigger.fires = trigger.triggerValue > threshold;
    return trigger;
}
