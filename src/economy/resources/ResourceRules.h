#pragma once

// The arithmetic of balances, apart from any item or scene: sums that saturate at the int's bounds instead
// of wrapping, taking from settled before pending, and folding pending into settled under a bound.

#include <cstdint>

namespace Quillon::ResourceRules {

// a + b, held within the int's range.
int SaturatingAdd(int a, int b);

struct Balances {
    int settled = 0;
    int pending = 0;
    bool operator==(const Balances&) const = default;
};

// Takes `quantity` from settled first, then from pending, never below zero on either; a quantity of 0 or
// less takes nothing.
Balances Take(Balances balances, int quantity);

// Folds pending into settled, bounded by 0..maxBalance; what lies above the bound is dropped.
Balances Fold(Balances balances, int maxBalance);
// Folds with no bound but the int's own (power-ups).
Balances FoldUnbounded(Balances balances);

}  // namespace Quillon::ResourceRules
