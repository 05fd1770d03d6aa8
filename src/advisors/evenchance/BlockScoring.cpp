#include "advisors/evenchance/BlockScoring.h"

#include "advisors/evenchance/EvenChanceHistory.h"

#include <algorithm>
#include <cstddef>

namespace {

bool isCompleteBlock(std::span<const int> block)
{
    return std::all_of(block.begin(), block.end(), isBlockSpin);
}

// Stakes 1, 2, 4 stopped by the first win: the block is won as soon as any
// spin hits the side's value at its position. A zero hits nothing.
bool isBlockWon(std::span<const int> block, std::span<const int, blockLength> sideValues)
{
    for (std::size_t position = 0; position < blockLength; ++position) {
        if (block[position] == sideValues[position])
            return true;
    }
    return false;
}

int scoreStep(bool won)
{
    return won ? blockWinStep : blockLossStep;
}

} // namespace

void blockScoring(std::span<const int> history, std::span<int> patternScore,
                 std::span<int> oppositeScore)
{
    if (patternScore.empty() || oppositeScore.empty())
        return;
    patternScore[0] = 0;
    oppositeScore[0] = 0;
    if (!isReferencePatternUsable(history))
        return;

    const int patternValues[blockLength] = {history[0], history[1], history[2]};
    const int oppositeValues[blockLength] = {otherOutcome(history[0]), otherOutcome(history[1]),
                                             otherOutcome(history[2])};
    const std::size_t blockCount = std::min({patternScore.size(), oppositeScore.size(),
                                             history.size() / blockLength});
    for (std::size_t k = 1; k < blockCount; ++k) {
        const auto block = history.subspan(k * blockLength, blockLength);
        if (!isCompleteBlock(block))
            continue;
        patternScore[k] = patternScore[k - 1] + scoreStep(isBlockWon(block, patternValues));
        oppositeScore[k] = oppositeScore[k - 1] + scoreStep(isBlockWon(block, oppositeValues));
    }
}
