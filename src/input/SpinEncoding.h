#pragma once

#include <span>

// How one spin (the number 0 to 36) is written into each history.
int numberCode(int number);    // 1 to 36, 37 for zero
int colorCode(int number);     // 1 red, 2 black, 3 zero
int lowHighCode(int number);   // 1 for 1-18, 2 for 19-36, 3 zero
int parityCode(int number);    // 1 even, 2 odd, 3 zero
int columnCode(int number);    // 1, 2, 3 by column, 4 zero
int dozenCode(int number);     // 1, 2, 3 by dozen, 4 zero
bool isRed(int number);

// The number of entries among the first 2999 of a history holding a value
// from lowest to highest: the stored count, and so the index of the next spin.
int storedCount(std::span<const int> history, int lowest, int highest);
int storedSpins(std::span<const int> numberHistory);       // values 1 to 37
int storedEvenChanceSpins(std::span<const int> history);   // values 1 to 3
int storedThreeWaySpins(std::span<const int> history);     // values 1 to 4
