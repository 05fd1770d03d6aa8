#include "advisors/fullnum/FullNumMarking.h"

#include "advisors/AdvisorView.h"
#include "advisors/Markers.h"
#include "pictures/PictureNames.h"

#include <algorithm>

void markFullNumBets(std::span<const int> hotNumbers, AdvisorView &view)
{
    if (!view.isFamilyChecked(Family::FullNum))
        return;

    const int baseBet = view.baseBetIndex(Family::FullNum);
    if (baseBet == 0 || baseBet == 1) {
        const bool tenths = baseBet == 0;
        for (int cell = 0; cell < numberCount; ++cell)
            view.setCellPicture(cell, fullNumStakePicture(cell, tenths));
    }

    for (int number = 0; number < numberCount; ++number) {
        if (std::ranges::find(hotNumbers, number) != hotNumbers.end())
            view.setCellPicture(number, plainPicture(number));
    }
}
