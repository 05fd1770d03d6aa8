#pragma once

#include <span>

// Lists the n most frequent numbers in hotNumbers (31 entries): every entry is
// first set to -1; then, if at least n of the 37 numbers (the zero at index 0
// of numberHits, like any other) have a hit, entries 0 to n-1 get the numbers
// with the most hits, most first, at equal hits the higher number first.
// Returns whether it made a selection; with n outside 1..31 it makes none.
bool selectHotNumbers(std::span<const int> numberHits, int n, std::span<int> hotNumbers);
