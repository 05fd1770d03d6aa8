#include "pictures/PictureNames.h"

#include <unordered_set>

std::string plainPicture(int cell)
{
    return "cas" + std::to_string(cell) + ".png";
}

std::string stakePicture(int cell, int units)
{
    return "cas" + std::to_string(cell) + std::to_string(units) + ".png";
}

std::string tenthStakePicture(int cell, int units)
{
    return "cas" + std::to_string(cell) + "0" + std::to_string(units) + ".png";
}

std::string fullNumStakePicture(int cell, bool tenths)
{
    const std::string stem = cell == 0 ? "cas011" : "cas111";
    return stem + (tenths ? "0" : "") + ".png";
}

std::string historyPicture(int historyValue)
{
    if (historyValue >= 1 && historyValue <= 36)
        return "n" + std::to_string(historyValue) + ".png";
    if (historyValue == 37)
        return "n0.png";
    return {};
}

const std::vector<int> &evenChanceStakeUnits()
{
    static const std::vector<int> units{1, 2, 4, 8, 16, 32};
    return units;
}

const std::vector<int> &threeWayStakeUnits()
{
    static const std::vector<int> units{1, 2, 3, 9, 27};
    return units;
}

const std::vector<int> &stakeUnitsOfCell(int cell)
{
    static const std::vector<int> none;
    if (cell >= 37 && cell <= 42)
        return threeWayStakeUnits();
    if (cell >= 43 && cell <= 48)
        return evenChanceStakeUnits();
    return none;
}

namespace {

std::vector<PictureEntry> buildCatalogue()
{
    using Kind = PictureEntry::Kind;
    std::vector<PictureEntry> all;
    for (int cell = 0; cell < cellCount; ++cell)
        all.push_back({plainPicture(cell), Kind::Plain, cell, 0, false});
    for (int cell = 0; cell < cellCount; ++cell) {
        for (int n : stakeUnitsOfCell(cell)) {
            all.push_back({stakePicture(cell, n), Kind::Stake, cell, n, false});
            all.push_back({tenthStakePicture(cell, n), Kind::TenthStake, cell, n, true});
        }
    }
    for (int cell : {1, 0}) {
        for (bool tenths : {false, true})
            all.push_back({fullNumStakePicture(cell, tenths), Kind::FullNumStake, cell, 1, tenths});
    }
    for (int number = 0; number <= 36; ++number)
        all.push_back({historyPicture(number == 0 ? 37 : number), Kind::History, number, 0, false});
    return all;
}

} // namespace

const std::vector<PictureEntry> &pictureCatalogue()
{
    static const std::vector<PictureEntry> catalogue = buildCatalogue();
    return catalogue;
}

bool isKnownPicture(const std::string &name)
{
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> set;
        for (const PictureEntry &entry : pictureCatalogue())
            set.insert(entry.name);
        return set;
    }();
    return names.count(name) != 0;
}

PictureSize cellPictureSize(int cell)
{
    const LayoutRect &rect = cellLayout.at(cell);
    return {rect.width, rect.height};
}
