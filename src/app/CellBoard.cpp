#include "app/CellBoard.h"

#include "app/ButtonPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

void CellBoard::bind(const std::array<QPushButton *, 49> &cellButtons,
                     const std::array<QCheckBox *, 6> &familyChecks,
                     const std::array<QComboBox *, 6> &baseBetCombos)
{
    cells = cellButtons;
    checks = familyChecks;
    baseBets = baseBetCombos;
}

void CellBoard::setCellPicture(int cell, const std::string &picture)
{
    setButtonPicture(cells.at(cell), QString::fromStdString(picture));
}

bool CellBoard::isFamilyChecked(Family family) const
{
    return checks.at(familyIndex(family))->isChecked();
}

int CellBoard::baseBetIndex(Family family) const
{
    return baseBets.at(familyIndex(family))->currentIndex();
}
