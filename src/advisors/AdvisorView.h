#pragma once

#include "advisors/Family.h"

#include <string>

// What an advisor needs of the window: it paints layout cells by picture
// name and reads the family's switch and base-bet selector at the moment the
// rule asks for them. The window implements it on its widgets; tests
// implement it with a recorder, so the rules run without any widget.
class AdvisorView {
public:
    virtual ~AdvisorView() = default;

    // Sets the picture of layout cell 0 to 48.
    virtual void setCellPicture(int cell, const std::string &picture) = 0;
    // Whether the family's check box is ticked.
    virtual bool isFamilyChecked(Family family) const = 0;
    // Current index of the family's base-bet selector: 0 is "0.1", 1 is "1".
    virtual int baseBetIndex(Family family) const = 0;
};
