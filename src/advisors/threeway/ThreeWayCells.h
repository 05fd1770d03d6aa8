#pragma once

#include "advisors/Family.h"

#include <array>

// The layout cells of values 1, 2 and 3 of a three-way family. Dozen runs in
// natural order (value v on cell 39 + v: 40, 41, 42); Column is mirrored
// (value v on cell 40 - v: 39, 38, 37). family is Column or Dozen.
std::array<int, 3> threeWayCells(Family family);
