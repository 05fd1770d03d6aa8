#include "advisors/fullnum/FullNumTrigger.h"

#include "input/SpinEncoding.h"

#include <algorithm>

FullNumTrigger checkFullNumTrigger(std::span<const int> numberHits,
                                   std::span<const int> numberHistory,
                                   std::span<const int> hotNumbers, int n, int threshold)
{
    FullNumTrigger trigger{};
    trigger.storedSpins = storedSpins(numberHistory);
    for (int hot : hotNumbers.first(n))
        trigger.hotHits += numberHits[hot];
    trigger.triggerValue = 36 * trigger.hotHits + (n - 1) * (trigger.hotHits - trigger.storedSpins);
    trigger.fires = trigger.triggerValue > threshold;
    return trigger;
}
