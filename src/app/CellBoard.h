#pragma once

#include "advisors/AdvisorView.h"

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

// The advisors' view of the window: the 49 layout cells, the six family
// switches and the six base-bet selectors.
class CellBoard : public AdvisorView {
public:
    void bind(const std::array<QPushButton *, 49> &cells,
              const std::array<QCheckBox *, 6> &checks,
              const std::array<QComboBox *, 6> &baseBets);

    void setCellPicture(int cell, const std::string &picture) override;
    bool isFamilyChecked(Family family) const override;
    int baseBetIndex(Family family) const override;

private:
    std::array<QPushButton *, 49> cells{};
    std::array<QCheckBox *, 6> checks{};
    std::array<QComboBox *, 6> baseBets{};
};
