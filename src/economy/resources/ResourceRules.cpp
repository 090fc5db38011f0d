/*
 * Does the sums in 64 bits and narrows only after clamping, so two int balances can be added
 * without overflow at any step. Both folds return a pending of 0, so nothing can be folded twice.
 */
#include "economy/resources/ResourceRules.h"

#include <algorithm>
#include <limits>

namespace Quillon::ResourceRules {

namespace {
int Clamp(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}
constexpr std::int64_t kMin = std::numeric_limits<int>::min();
constexpr std::int64_t kMax = std::numeric_limits<int>::max();
}  // namespace

int SaturatingAdd(int a, int b) {
    return Clamp(std::int64_t{a} + b, kMin, kMax);
}

Balances Take(Balances balances, int quantity) {
    if (quantity <= 0) return balances;
    std::int64_t settled = balances.settled, pending = balances.pending;
    // An overdraft empties both balances: {3, 5} less 9 gives {0, 0}.
    if (settled + pending < quantity) return {0, 0};
    if (settled >= quantity) return {static_cast<int>(settled - quantity), balances.pending};
    // Settled runs out first and pending covers the rest: {3, 5} less 6 gives {0, 2}.
    return {0, Clamp(pending - (quantity - settled), kMin, kMax)};
}

Balances Fold(Balances balances, int maxBalance) {
    std::int64_t total = std::int64_t{balances.settled} + balances.pending;
    return {Clamp(total, 0, std::max(0, maxBalance)), 0};
}

Balances FoldUnbounded(Balances balances) {
    return {SaturatingAdd(balances.settled, balances.pending), 0};
}

}  // namespace Quillon::ResourceRules
