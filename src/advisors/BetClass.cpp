#include "advisors/BetClass.h"

bool isStopClass(BetClass betClass)
{
    return betClass == BetClass::AboveStop || betClass == BetClass::DeepStop;
}

bool isBetClass(BetClass betClass)
{
    return betClass != BetClass::Neutral && !isStopClass(betClass);
}

bool isRecoveryClass(BetClass betClass)
{
    return betClass == BetClass::AboveRecovery || betClass == BetClass::DeepRecovery;
}

bool playsOtherSide(BetClass betClass)
{
    return betClass == BetClass::AtThreshold || betClass == BetClass::AboveFlat
        || betClass == BetClass::AboveRecovery;
}

namespace {

// The stop / recovery / flat decision on a score's last two steps.
BetClass byLastSteps(std::span<const int> score, int k, int lossStep, BetClass stop,
                     BetClass recovery, BetClass flat)
{
    const int lastStep = score[k] - score[k - 1];
    if (lastStep == lossStep)
        return stop;
    if (lastStep != 1)
        return BetClass::Neutral;
    const int stepBefore = score[k - 1] - score[k - 2];
    return stepBefore == lossStep ? recovery : flat;
}

} // namespace

BetClass classifyIndex(std::span<const int> followedScore, std::span<const int> otherScore,
                       int k, int threshold, int lossStep)
{
    const int s = followedScore[k];
    const int t = threshold;
    if (s == t)
        return BetClass::AtThreshold;
    if (s > t)
        return byLastSteps(otherScore, k, lossStep, BetClass::AboveStop,
                           BetClass::AboveRecovery, BetClass::AboveFlat);
    if (s >= 1 - t)
        return BetClass::Neutral;
    if (s > lossStep - t) // from 1 + lossStep - t up to -t
        return BetClass::Below;
    return byLastSteps(followedScore, k, lossStep, BetClass::DeepStop, BetClass::DeepRecovery,
                       BetClass::DeepFlat);
}

const char *betClassName(BetClass betClass)
{
    switch (betClass) {
    case BetClass::AtThreshold: return "AtThreshold";
    case BetClass::AboveStop: return "AboveStop";
    case BetClass::AboveFlat: return "AboveFlat";
    case BetClass::AboveRecovery: return "AboveRecovery";
    case BetClass::Neutral: return "Neutral";
    case BetClass::Below: return "Below";
    case BetClass::DeepStop: return "DeepStop";
    case BetClass::DeepFlat: return "DeepFlat";
    case BetClass::DeepRecovery: return "DeepRecovery";
    }
    return "?";
}
