#include "advisors/fullnum/FullNumAdvisor.h"

#include "advisors/AdvisorView.h"
#include "advisors/Markers.h"
#include "advisors/fullnum/FullNumMarking.h"
#include "advisors/fullnum/FullNumSettings.h"
#include "advisors/fullnum/FullNumThreshold.h"
#include "advisors/fullnum/FullNumTrigger.h"
#include "advisors/fullnum/HotNumbers.h"
#include "pictures/PictureNames.h"

namespace {

void checkTriggerAndMark(const FullNumBinding &binding, int n, AdvisorView &view)
{
    // The entry of this run's index; with an out-of-range Win's Chance index
    // it still holds what an earlier run wrote.
    const int threshold = binding.fullNumThresholds[binding.totalIndex];
    const FullNumTrigger trigger = checkFullNumTrigger(binding.numberHits, binding.numberHistory,
                                                       binding.hotNumbers, n, threshold);
    if (trigger.fires)
        markFullNumBets(binding.hotNumbers, view);
}

void selectAndCheck(const FullNumBinding &binding, AdvisorView &view)
{
    const int i = binding.totalIndex;
    const int n = isFullNumTotalIndex(i) ? hotNumberCount(i) : 0; // 0 selects nothing
    if (selectHotNumbers(binding.numberHits, n, binding.hotNumbers))
        checkTriggerAndMark(binding, n, view);
}

} // namespace

void runFullNumChain(const FullNumBinding &binding, AdvisorView &view)
{
    const int i = binding.totalIndex;
    const int w = binding.chanceIndex;
    if (isFullNumTotalIndex(i) && isFullNumChanceIndex(w))
        binding.fullNumThresholds[i] = fullNumThreshold(i, w);

    for (int cell = 0; cell < numberCount; ++cell)
        view.setCellPicture(cell, plainPicture(cell));

    selectAndCheck(binding, view);
}
