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

    // The walk follows the spins that stand from the block's first entry on;
    // whether the block is over is the third entry's alone.
    const bool complete = isBlockComplete(nextBlock);
    int spun = 0;
    while (spun < blockLength - 1 && isBlockSpin(nextBlock[spun]))
        ++spun;

    if (spun == 0 && !complete) {
        pass({sideValues[0], unit});
        return walk;
    }

    bool won = false;
    int stake = unit;
    for (int position = 0; position < spun; ++position) {
        won = won || nextBlock[position] == sideValues[position];
        stake *= 2;
        pass(won ? StakeState{} : StakeState{sideValues[position + 1], stake});
    }
    if (complete) {
        pass({});
        walk.blockComplete = true;
    }
    return walk;
}
