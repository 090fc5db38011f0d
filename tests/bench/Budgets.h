#pragma once

// Each benchmark file states its budgets here; after every benchmark has run, lumo-bench prints each
// figure beside its budget. A budget reads the results by benchmark name.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumo::bench {

struct Result {
    double realMilliseconds = 0;  // per iteration
    std::map<std::string, double> counters;
};
using Results = std::map<std::string, Result>;

struct Budget {
    std::string what;    // "drawing 150 tiles, opengl"
    std::string budget;  // "1.3 times the bare loop"
    // The measured figure as text, and whether it is within budget; nothing when not measured.
    std::function<std::optional<std::pair<std::string, bool>>(const Results&)> measure;
};

std::vector<Budget>& Budgets();

// Adds budgets at start-up: `static bool added = AddBudget({...});`
bool AddBudget(Budget budget);

}  // namespace lumo::bench
