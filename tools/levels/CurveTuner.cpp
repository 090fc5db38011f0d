#include "levels/CurveTuner.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "board/rules/LevelRules.h"

namespace tools::levels {

namespace {

using Quillon::DifficultyCurve;
using Quillon::DifficultyCurveSet;

constexpr int kLast = Quillon::LevelRules::LAST_LEVEL_IN_GAME;

// Easiest first. Each step adds a picture or shuffles a little more.
constexpr std::array<std::pair<int, int>, 28> kLadder{{
    {3, 0},   {4, 0},   {4, 1},   {5, 1},   {5, 2},   {6, 2},   {6, 3},   {7, 3},   {7, 4},  {8, 4},
    {8, 5},   {9, 5},   {9, 6},   {10, 6},  {10, 7},  {11, 7},  {11, 8},  {12, 8},  {12, 9}, {13, 9},
    {13, 10}, {14, 10}, {15, 10}, {16, 10}, {17, 10}, {18, 10}, {20, 10}, {22, 10},
}};

// Win-rate step of each gear against its band, on the board-1 win.
constexpr std::array<double, 5> kGearStep{0.20, 0.10, 0.0, -0.09, -0.17};

// Ten levels of rhythm: a breather after each peak.
constexpr std::array<std::uint8_t, 10> kRhythm{1, 2, 3, 1, 2, 4, 0, 2, 3, 2};

constexpr double kBoardZeroTarget = 0.97;
// A step is taken only when its estimate clears the target by this much, since the hardest step that
// happens to pass a noisy estimate tends to lie below it.
constexpr double kMargin = 0.03;

// Least win rate of any level after tuning, well above the lowest the report accepts.
constexpr double kFloor = 0.35;

DifficultyCurve Step(int index) {
    return {static_cast<std::uint8_t>(kLadder[index].first), static_cast<std::uint8_t>(kLadder[index].second)};
}

int IndexOf(DifficultyCurve point) {
    for (int i = 0; i < static_cast<int>(kLadder.size()); ++i) {
        if (kLadder[i].first == point.T && kLadder[i].second == point.S) return i;
    }
    return 0;
}

// The hardest step whose win rate still reaches `target`, assuming harder steps win less.
int Climb(int highest, double target, const std::function<double(DifficultyCurve)>& winRate) {
    int low = 0;
    int high = highest;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (winRate(Step(middle)) >= target + kMargin) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// The highest step whose T leaves every golden tile a picture.
int HighestStep(const LevelBoard* board) {
    int highest = static_cast<int>(kLadder.size()) - 1;
    if (!board || board->goldenTiles == 0) return highest;
    while (highest > 0 &&
           !Quillon::LevelRules::GoldenTilesFit(board->tileCount, board->goldenTiles, kLadder[highest].first)) {
        --highest;
    }
    return highest;
}

}  // namespace

std::uint8_t CurveTuner::GearOf(int level) {
    if (level <= 10) return static_cast<std::uint8_t>(level % 2);
    return kRhythm[level % kRhythm.size()];
}

double CurveTuner::BandTarget(int level) {
    if (level <= 10) return 0.965;
    if (level <= 100) return 0.68 - 0.04 * (level - 11) / 89.0;
    return 0.47;
}

Quillon::DifficultyCurveSet CurveTuner::Tune(const SimulatedLevels& levels, int runs, std::uint64_t seed) {
    DifficultyCurveSet curves;
    curves.difficultyCurveForMainLevels.data.assign(kLast, Step(0));
    for (auto& gear : curves.difficultyCurveListForSubLevels)
        gear.data.assign(kLast, Step(0));
    for (int level = 1; level <= kLast; ++level)
        curves.levelToDifficultyCurveMapperSO.data.push_back(GearOf(level));

    SimulatedLevels::ForEach(1, kLast, [&](int level) {
        const auto& boards = levels.BoardsOf(level);
        if (boards.empty()) return;
        const auto levelSeed = seed + static_cast<std::uint64_t>(level) * 104729u;
        const auto& first = boards.front();
        // The first ten levels must hardly ever be lost, which few plays cannot tell.
        const int runsHere = level <= 10 ? 4 * runs : runs;
        // Board 0, or the only board of a one-board level: the main curve.
        const double firstTarget = boards.size() == 1 ? BandTarget(level) : level <= 10 ? 0.965 : kBoardZeroTarget;
        const int mainStep =
            Climb(HighestStep(boards.size() == 1 ? &first : nullptr), firstTarget, [&](DifficultyCurve point) {
                return first.board->WinRate(point.T, point.S, boards.size() == 1 ? first.goldenTiles : 0, runsHere,
                                            levelSeed);
            });
        curves.difficultyCurveForMainLevels.data[level - 1] = Step(mainStep);
        if (boards.size() == 1) {
            for (auto& gear : curves.difficultyCurveListForSubLevels)
                gear.data[level - 1] = Step(mainStep);
            return;
        }
        const auto& second = boards.back();
        const double firstWin =
            std::max(first.board->WinRate(Step(mainStep).T, Step(mainStep).S, 0, runsHere, levelSeed), 0.5);
        const int highest = HighestStep(&second);
        int previous = highest;
        for (int gear = 0; gear < DifficultyCurveSet::GEAR_COUNT; ++gear) {
            const double step = level <= 10 ? 0.0 : kGearStep[gear];
            const double target = std::clamp(BandTarget(level) / firstWin + step, 0.30, 0.99);
            // Later gears are never easier than earlier ones.
            const int found = Climb(highest, target, [&](DifficultyCurve point) {
                return second.board->WinRate(point.T, point.S, second.goldenTiles, runsHere, levelSeed + 1 + gear);
            });
            const int chosen = gear == 0 ? found : std::max(found, previous);
            previous = chosen;
            curves.difficultyCurveListForSubLevels[gear].data[level - 1] = Step(chosen);
        }
    });

    // Fresh plays of every level in its own gear: a level that falls below the floor is eased, and the
    // gears below it with it, so the gears stay in order.
    SimulatedLevels::ForEach(11, kLast, [&](int level) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            if (levels.LevelWinRate(level, curves, 4 * runs, seed + 977) >= kFloor) return;
            const int gear = curves.levelToDifficultyCurveMapperSO.data[level - 1];
            const int eased = IndexOf(curves.difficultyCurveListForSubLevels[gear].data[level - 1]) - 2;
            if (eased < 0) return;
            for (int g = 0; g <= gear; ++g) {
                auto& entry = curves.difficultyCurveListForSubLevels[g].data[level - 1];
                entry = Step(std::min(IndexOf(entry), eased));
            }
        }
    });

    for (int day = 1; day <= Quillon::LevelRules::DAILY_PUZZLE_COUNT; ++day) {
        const auto& daily = levels.Daily(day);
        const int step = Climb(static_cast<int>(kLadder.size()) - 1, 0.70, [&](DifficultyCurve point) {
            return daily.board->WinRate(point.T, point.S, 0, runs * 2, seed + 31 * day);
        });
        curves.dailyPuzzleDifficultyCurveSO.data.push_back(Step(step));
    }

    curves.difficultyCurveForMainLevels.UpdataLevelCount();
    curves.dailyPuzzleDifficultyCurveSO.UpdataLevelCount();
    for (auto& gear : curves.difficultyCurveListForSubLevels)
        gear.UpdataLevelCount();
    curves.levelToDifficultyCurveMapperSO.UpdataLevelCount();
    return curves;
}

}  // namespace tools::levels
