#include "tools/picturegen/StakeAmount.h"

std::string stakeAmountText(int units, bool tenths)
{
    if (!tenths)
        return std::to_string(units);
    return std::to_string(units / 10) + "." + std::to_string(units % 10);
}
