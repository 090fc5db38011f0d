/*
 * Plays levels with the simulated player, collects the win rates in a result and writes them as a
 * text table with a verdict. Three passes fill the vectors first: the levels in their own gear, a
 * sample in each gear, then the daily puzzles. The table is formatted from those vectors
 * afterwards, so a new section must come after the pass that fills its numbers. One running flag
 * joins the verdicts on bands, lowest level and gear order, while swing and daily average are
 * printed without being judged.
 */
#include "levels/LevelReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/rules/LevelRules.h"

namespace tools::levels {

namespace {

constexpr std::uint64_t kReportSeed = 424242;

// Text beyond 255 characters is cut off by snprintf. The values pass through C varargs, so a
// std::string has to be handed over as c_str().
std::string Line(const char* format, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// Both ends are included: 11 to 100 divides by 90. `to` must not lie below `from`, and both must
// be valid indexes.
double Mean(const std::vector<double>& values, int from, int to) {
    double sum = 0;
    for (int i = from; i <= to; ++i)
        sum += values[i];
    return sum / (to - from + 1);
}

}  // namespace

const std::vector<BandTarget>& LevelReport::Targets() {
    static const std::vector<BandTarget> targets{{1, 10, 0.95, 1.0}, {11, 100, 0.60, 0.85}, {101, 5000, 0.40, 0.70}};
    return targets;
}

LevelReportResult LevelReport::Run(const SimulatedLevels& levels, const Quillon::DifficultyCurveSet& curves, int runs,
                                   int gearSample) {
    constexpr int kLast = Quillon::LevelRules::LAST_LEVEL_IN_GAME;
    LevelReportResult result;
    // One extra slot lets a level number be its own index. The vector has its full size before
    // ForEach starts, so each call only writes its own element.
    result.levelWin.assign(kLast + 1, 0.0);
    SimulatedLevels::ForEach(
        1, kLast, [&](int level) { result.levelWin[level] = levels.LevelWinRate(level, curves, runs, kReportSeed); });

    // Each gear on the same sample of two-board levels, so the gears are compared on equal boards.
    std::vector<int> sample;
    // The lower bound of 1 keeps a step of 0 from looping forever. A step of 7 picks levels 11,
    // 18, 25 and so on.
    for (int level = 11; level <= kLast; level += std::max(gearSample, 1))
        sample.push_back(level);
    std::vector<std::vector<double>> byGear(Quillon::DifficultyCurveSet::GEAR_COUNT,
                                            std::vector<double>(sample.size()));
    SimulatedLevels::ForEach(0, static_cast<int>(sample.size()) - 1, [&](int i) {
        for (int gear = 0; gear < Quillon::DifficultyCurveSet::GEAR_COUNT; ++gear) {
            // The last argument forces the gear. The seed differs from the first pass but is the
            // same for each gear, so the gear stays the only difference.
            byGear[gear][i] = levels.LevelWinRate(sample[i], curves, runs, kReportSeed + 17, gear);
        }
    });
    for (const auto& rates : byGear) {
        double sum = 0;
        for (const double rate : rates)
            sum += rate;
        result.gearWin.push_back(rates.empty() ? 0 : sum / static_cast<double>(rates.size()));
    }

    const int days = curves.dailyPuzzleDifficultyCurveSO.Count();
    result.dailyWin.assign(days + 1, 0.0);
    for (int day = 1; day <= days; ++day)
        result.dailyWin[day] = levels.DailyWinRate(day, curves, runs * 4, kReportSeed);

    auto& out = result.table;
    bool meets = true;
    out += Line("Simulated player, %d plays a level, no power-ups\n\n", runs);
    out += Line("%-12s %7s %7s %7s %7s  %s\n", "levels", "win%", "lowest", "highest", "swing", "target");
    // The row captures by reference, so a missed target clears `meets` for the whole report. A
    // null target prints the row without judging it.
    const auto row = [&](int from, int to, const BandTarget* target) {
        const double mean = Mean(result.levelWin, from, to);
        const auto [low, high] = std::minmax_element(result.levelWin.begin() + from, result.levelWin.begin() + to + 1);
        // The swing is the mean change from one level to the next: the rhythm of easier and harder levels.
        double swing = 0;
        // Rates of 0.5, 0.7 and 0.4 change by 0.2 and 0.3, which gives a swing of 0.25. There is
        // one change fewer than levels, hence the divisor below.
        for (int level = from + 1; level <= to; ++level)
            swing += std::abs(result.levelWin[level] - result.levelWin[level - 1]);
        swing = to > from ? swing / (to - from) : 0;
        std::string verdict;
        if (target) {
            // The small tolerance keeps a mean that lies on a bound from failing through rounding.
            const bool ok = mean >= target->low - 1e-9 && mean <= target->high + 1e-9;
            meets = meets && ok;
            verdict = Line("%2.0f-%3.0f%% %s", target->low * 100, target->high * 100, ok ? "ok" : "MISSED");
        }
        out += Line("%5d-%-6d %6.1f%% %6.1f%% %6.1f%% %6.1f%%  %s\n", from, to, mean * 100, *low * 100, *high * 100,
                    swing * 100, verdict.c_str());
    };
    for (const auto& target : Targets())
        row(target.from, target.to, &target);
    out += "\n";
    for (const auto& [from, to] :
         std::vector<std::pair<int, int>>{{101, 300}, {301, 900}, {901, 2000}, {2001, 3500}, {3501, 5000}}) {
        row(from, to, nullptr);
    }

    // The search starts at 1 because the unused slot 0 holds 0.0 and would win. Among equal rates
    // the lowest level number is reported.
    const auto lowest = std::min_element(result.levelWin.begin() + 1, result.levelWin.end());
    const int lowestLevel = static_cast<int>(lowest - result.levelWin.begin());
    const bool lowestOk = *lowest >= LOWEST_LEVEL;
    meets = meets && lowestOk;
    out += Line("\nlowest level: %d at %.1f%% (at least %.0f%%) %s\n", lowestLevel, *lowest * 100, LOWEST_LEVEL * 100,
                lowestOk ? "ok" : "MISSED");

    out += Line("\ngears, levels 11 to 5000, every %d-th level played in each gear:\n", gearSample);
    bool descending = true;
    for (std::size_t gear = 0; gear < result.gearWin.size(); ++gear) {
        // An equal rate also counts as a miss: each gear has to be strictly harder than the one
        // before.
        if (gear > 0 && result.gearWin[gear] >= result.gearWin[gear - 1]) descending = false;
        out += Line("  gear %zu %6.1f%%\n", gear, result.gearWin[gear] * 100);
    }
    meets = meets && descending;
    out += Line("  each gear harder than the one before: %s\n", descending ? "ok" : "MISSED");

    out += "\nlevels 1 to 40:\n ";
    for (int level = 1; level <= 40; ++level) {
        out += Line(" %3.0f", result.levelWin[level] * 100);
        if (level % 20 == 0) out += "\n ";
    }
    out += Line("\ndaily puzzles: %.1f%% on average\n", Mean(result.dailyWin, 1, std::max(days, 1)) * 100);
    out += Line("\nmeets the targets: %s\n", meets ? "yes" : "no");
    result.meetsTargets = meets;
    return result;
}

}  // namespace tools::levels
