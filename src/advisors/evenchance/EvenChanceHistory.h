#pragma once

#include <span>

// How the even-chance families (Color, Parity, 18/36) read their histories:
// 1 and 2 are the family's two outcomes, 3 a zero; 0 (never spun) and the
// mark "Delete" leaves are not spins. Block k is entries 3k to 3k+2; block 0
// is the reference pattern every later block is scored and bet against.

inline constexpr int blockLength = 3;
inline constexpr int zeroOutcome = 3;

inline constexpr bool isBlockSpin(int historyValue)
{
    return historyValue >= 1 && historyValue <= zeroOutcome;
}

inline constexpr bool isOutcome(int historyValue)
{
    return historyValue == 1 || historyValue == 2;
}

inline constexpr int otherOutcome(int outcome)
{
    return 3 - outcome;
}

// A block is over once its third entry holds a spin, whatever the two before
// it hold: at a full history new spins land on the last entry while Delete
// empties the entries before it.
inline bool isBlockComplete(std::span<const int, 3> block)
{
    return isBlockSpin(block[blockLength - 1]);
}

// The family scores and advises only while its first three spins are all
// outcomes: no zero, nothing missing, nothing removed.
inline bool isReferencePatternUsable(std::span<const int> history)
{
    return history.size() >= blockLength && isOutcome(history[0]) && isOutcome(history[1])
        && isOutcome(history[2]);
}
