#include "advisors/threeway/ThreeWayCells.h"

#include <cassert>

std::array<int, 3> threeWayCells(Family family)
{
    assert(family == Family::Column || family == Family::Dozen);
    if (family == Family::Column)
        return {39, 38, 37};
    return {40, 41, 42};
}
