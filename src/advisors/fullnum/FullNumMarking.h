#pragma once

#include <span>

class AdvisorView;

// Marks the cold numbers for a straight-up bet: nothing unless Full Num is
// ticked; otherwise the stake picture of the base bet goes on every number
// cell, cell 0 to 36 in order, and then every number among the 31 entries of
// hotNumbers gets its plain picture back, in number order, once each. A base
// bet other than "0.1" or "1" sets no stake picture.
void markFullNumBets(std::span<const int> hotNumbers, AdvisorView &view);
