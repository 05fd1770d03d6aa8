#include "advisors/evenchance/StakeProgression.h"

#include "advisors/evenchance/EvenChanceHistory.h"

int stakeUnit(BetClass betClass)
{
    return isRecoveryClass(betClass) ? recoveryStakeUnit : baseStakeUnit;
}

StakeWalk stakeProgression(std::span<const int, 3> sideValues, int unit,
                     std::span<const int, 3> nextBlock)
{
    StakeWalk walk;
    auto pass = [&walk](StakeState state) { walk.states[walk.stateCount++] = state; };

    // Spins fill a block from its first entry; the first entry that is not a
    // spin (never spun, or taken back) is where the bet stands.
    int spun = 0;
    while (spun < blockLength && isBlockSpin(nextBlock[spun]))
        ++spun;

    if (spun == 0) {
        pass({sideValues[0], unit});
        return walk;
    }

    bool won = false;
    int stake = unit;
    for (int position = 0; position < spun && position < blockLength - 1; ++position) {
        won = won || nextBlock[position] == sideValues[position];
        stake *= 2;
        pass(won ? StakeState{} : StakeState{sideValues[position + 1], stake});
    }
    if (spun == blockLength) {
        pass({});
        walk.blockComplete = true;
    }
    return walk;
}
