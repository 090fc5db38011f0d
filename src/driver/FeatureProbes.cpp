/*
 * Plays the lucky bonus through pointer input and registers that as a command, next to two state
 * fields read from saved values. Lucky asks PlayAttempt for one attempt, or for more until one is
 * won. PlayAttempt looks at the screen, taps the point TopTilePoint finds or lets time pass, and
 * looks again. The screen can go away while frames run, so it is fetched anew each round, and a
 * missing one ends the command with CommandError.
 */
#include "driver/FeatureProbes.h"

#include "driver/Driver.h"
#include "driver/UiQueries.h"
#include "features/fortune_path/FortunePathManager.h"
#include "features/lucky_bonus/LuckyBonusScreen.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon::driver {

namespace {

// Seconds of game time, not wall-clock time: a wait gives up after 600 frames.
constexpr double SettleLimit = 10;
// An attempt is lost after at most four losses in a row: by then the luck is full.
constexpr int MostAttempts = 6;

// Press and release fall in different frames, and one more frame runs before the caller looks at
// the board again, so a tap takes three frames.
void TapAt(Driver& driver, engine::Vec2 at) {
    driver.Host().PointerMove(at);
    driver.Host().PointerDown(at, 0);
    driver.Frame();
    driver.Host().PointerUp(at, 0);
    driver.Frame();
    driver.Frame();
}

// The tap point of a column's top tile that takes a tap now, if any.
std::optional<engine::Vec2> TopTilePoint(const LuckyBonusScreen& screen) {
    auto board = screen.luckyBonusBoardController;
    if (!board) return std::nullopt;
    for (const auto* column : {&board->columnOneTiles, &board->columnTwoTiles, &board->columnThreeTiles})
        for (auto it = column->rbegin(); it != column->rend(); ++it) {
            // Tiles are searched from the back of the column. Inactive ones are skipped, and the
            // first active one decides: if it takes no tap, the tiles before it are not tried and
            // the search moves to the next column.
            const auto& tile = *it;
            if (!tile || !tile->GetObject().ActiveSelf()) continue;
            if (tile->isInteractable && tile->bg) return PlayerTapPoint(*tile->bg);
            break;
        }
    return std::nullopt;
}

// Plays the current attempt to its end: "won" with the reward up, "lost" once the loss notice has gone.
std::string PlayAttempt(Driver& driver) {
    if (!driver.RunUntil([] { return LuckyBonusScreen::Instance && !LuckyBonusScreen::Instance->IsAttemptOver(); },
                         SettleLimit))
        throw CommandError("lucky: no attempt of the lucky bonus is being played");
    // The bound keeps a stuck board from hanging the script. A round without a tap runs 0.1 s, or
    // 6 frames, so 400 of them last 40 s of game time.
    for (int round = 0; round < 400; ++round) {
        auto screen = LuckyBonusScreen::Instance;
        if (!screen) throw CommandError("lucky: the lucky bonus closed");
        if (screen->IsAttemptOver()) {
            // IsAttemptOver is true for a win and a loss alike; the active try-again panel is what
            // marks a loss.
            if (screen->tryAgainPanel && screen->tryAgainPanel->ActiveSelf()) {
                driver.RunUntil(
                    [] { return !LuckyBonusScreen::Instance || !LuckyBonusScreen::Instance->IsAttemptOver(); },
                    SettleLimit);
                return "lost";
            }
            // The claim button is up once its animation has played.
            driver.RunUntil([] { return static_cast<bool>(FindPlayerTappable("claim")); }, SettleLimit);
            return "won";
        }
        if (auto point = TopTilePoint(*screen))
            TapAt(driver, *point);
        else
            driver.RunFor(0.1);
    }
    throw CommandError("lucky: the attempt did not end");
}

// For plain `lucky` a lost attempt is still a successful command, with `lost` as its result. Only
// `lucky win` fails for want of a win.
engine::JsonValue Lucky(Driver& driver, const CommandLine& command) {
    if (command.args.size() > 1 || (command.args.size() == 1 && command.args[0] != "win"))
        throw CommandError("usage: lucky | lucky win");
    const bool untilWon = command.args.size() == 1;
    std::string result = PlayAttempt(driver);
    int attempts = 1;
    while (untilWon && result != "won") {
        // Checked before another attempt starts, so a win on the sixth is still answered and a
        // sixth loss throws.
        if (attempts == MostAttempts)
            throw CommandError("lucky win: not won in " + std::to_string(attempts) + " attempts");
        result = PlayAttempt(driver);
        ++attempts;
    }
    auto answer = engine::JsonValue::Object();
    answer.Set("result", engine::JsonValue(result));
    answer.Set("attempts", engine::JsonValue(attempts));
    return answer;
}

}  // namespace

void AddFeatureProbes(Driver& driver) {
    driver.AddStateField("fortuneStreak", [] { return engine::JsonValue(FortunePathManager::SavedStreak()); });
    driver.AddStateField("luckyRung", [] {
        return engine::JsonValue(PlayerPrefWrapper::GetPlayerPrefsInt(
            PlayerPrefWrapper::PlayerPrefKeys::lucky_bonus_active_reward_index, 0));
    });
    // `win` needs no entry of its own: the parser splits it off, and it reaches Lucky as the first
    // argument.
    driver.Commands().Add("lucky", Lucky);
}

}  // namespace Quillon::driver
