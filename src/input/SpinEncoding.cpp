#include "input/SpinEncoding.h"

#include "advisors/Markers.h"

#include <algorithm>

bool isRed(int number)
{
    static constexpr int reds[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    return std::find(std::begin(reds), std::end(reds), number) != std::end(reds);
}

int numberCode(int number) { return number == 0 ? 37 : number; }
int colorCode(int number) { return number == 0 ? 3 : isRed(number) ? 1 : 2; }
int lowHighCode(int number) { return number == 0 ? 3 : number <= 18 ? 1 : 2; }
int parityCode(int number) { return number == 0 ? 3 : number % 2 == 0 ? 1 : 2; }
int columnCode(int number) { return number == 0 ? 4 : (number - 1) % 3 + 1; }
int dozenCode(int number) { return number == 0 ? 4 : (number - 1) / 12 + 1; }

int storedCount(std::span<const int> history, int lowest, int highest)
{
    const auto counted = history.first(std::min<std::size_t>(history.size(), countedHistorySize));
    return int(std::count_if(counted.begin(), counted.end(),
                             [=](int value) { return value >= lowest && value <= highest; }));
}

int storedSpins(std::span<const int> numberHistory) { return storedCount(numberHistory, 1, 37); }
int storedEvenChanceSpins(std::span<const int> history) { return storedCount(history, 1, 3); }
int storedThreeWaySpins(std::span<const int> history) { return storedCount(history, 1, 4); }
