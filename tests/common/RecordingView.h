#pragma once

#include "advisors/AdvisorView.h"
#include "pictures/PictureNames.h"

#include <array>
#include <string>
#include <vector>

// An AdvisorView without widgets: it keeps the last picture of every cell and
// the order of every picture write, and answers the switches and base bets
// the test sets.
class RecordingView : public AdvisorView {
public:
    struct Write {
        int cell;
        std::string picture;
        bool operator==(const Write &) const = default;
    };

    RecordingView()
    {
        for (int cell = 0; cell < cellCount; ++cell)
            cells[cell] = plainPicture(cell);
        checked.fill(true);
        baseBets.fill(1);
    }

    void setCellPicture(int cell, const std::string &picture) override
    {
        cells.at(cell) = picture;
        writes.push_back({cell, picture});
    }
    bool isFamilyChecked(Family family) const override { return checked.at(familyIndex(family)); }
    int baseBetIndex(Family family) const override
    {
        ++baseBetReads;
        return baseBets.at(familyIndex(family));
    }

    std::array<std::string, cellCount> cells;
    std::vector<Write> writes;
    std::array<bool, familyCount> checked;
    std::array<int, familyCount> baseBets;
    mutable int baseBetReads = 0;
};
