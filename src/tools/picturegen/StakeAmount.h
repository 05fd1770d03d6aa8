#pragma once

#include <string>

// The amount a stake picture's chip shows, in money: whole units as they are
// ("1", "16"), tenths as a decimal ("0.1", "1.6", "2.7", "3.2").
std::string stakeAmountText(int units, bool tenths);
