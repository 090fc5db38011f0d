#pragma once

#include <cstdint>
#include <string>

namespace Quillon {

// The game's fixed numbers: the board grid, a new player's balances, prices, unlock levels, daily-puzzle
// times and the level range. Two of them are tuned while the game runs (remote configuration and the
// developer panel), and the support address is a setting; every other value is a compile-time constant.
class QuillonConfig {
public:
    QuillonConfig() = delete;

    static constexpr std::int32_t GRID_COLUMN_COUNT = 14;
    static constexpr std::int32_t GRID_ROW_COUNT = 14;
    static constexpr std::int32_t cellSize = 80;
    static constexpr std::int32_t tileSize = 160;
    static constexpr std::int32_t luckyBonusCellSize = 96;
    static constexpr std::int32_t luckyBonusTileSize = 192;

    static constexpr std::int32_t DEFAULT_COIN_BALANCE = 100;
    static constexpr std::int32_t DEFAULT_BUILD_CURRENCY_BALANCE = 1;
    static constexpr std::int32_t DEFAULT_SHUFFLE_POWERUP_BALANCE = 3;
    static constexpr std::int32_t DEFAULT_UNDO_POWERUP_BALANCE = 3;
    static constexpr std::int32_t DEFAULT_RETURN3_POWERUP_BALANCE = 3;

    static constexpr std::int32_t UNDO_POWERUP_COST = 20;
    static constexpr std::int32_t SHUFFLE_POWERUP_COST = 10;
    static constexpr std::int32_t RETURN3_POWERUP_COST = 60;
    // Copied into the level flow when a board is cleared; the continue prices are the three below.
    static constexpr std::int32_t OUT_OF_SPACE_RETURN3_COST = 30;
    static constexpr std::int32_t PLAY_ON_COINS_FIRST_TIME = 60;
    static constexpr std::int32_t PLAY_ON_COINS_SECOND_TIME = 90;
    static constexpr std::int32_t PLAY_ON_COINS_THIRD_TIME = 120;

    static constexpr std::int32_t WIN_REWARD_COIN_COUNT = 10;
    static constexpr std::int32_t WIN_REWARD_BUILD_CURRENCY_COUNT = 1;
    static constexpr std::int32_t TROPHY_REWARD_LEVEL = 20;
    static constexpr std::int32_t LUMO_PASS_UNLOCK_LEVEL = 20;
    static constexpr std::int32_t LUCKY_BONUS_UNLOCK_LEVEL = 30;
    static constexpr std::int32_t SHOW_ALL_BUTTON_ON_LEVEL = 10;
    static constexpr std::int32_t SHOW_HOME_BUTTON_WITH_DELAY_TILL_LEVEL = 20;
    static constexpr std::int32_t HIDE_CONTINUE_BUTTON_AT_LEVELMULTIPLIER = 5;
    static constexpr std::int32_t ROOM_COMPLETE_REWARD_COIN_VALUE = 10;
    static constexpr std::int32_t MINIMUM_LEVEL_FOR_BANK = 7;
    static constexpr std::int32_t PER_LEVEL_COIN_MULTIPLIER = 10;
    static constexpr std::int32_t COIN_COST_FOR_LIVES_REFILL = 400;
    static constexpr std::int32_t INIT_COINS = 0;
    static constexpr std::int32_t COINS_TARGET = 480;

    static constexpr const char* RECOVRY_NOTIF_ON = "RECOVRYNOTIF";
    static constexpr const char* REWARD_NOTIF_ON = "REWARDNOTIF";

    static constexpr double DAILY_PUZZLE_GAME_TIME = 90.0;
    static constexpr double DAILY_PUZZLE_ADDDITIONAL_GAME_TIME = 16.0;
    static constexpr std::int32_t DAILY_PUZZLE_EXTRA_TIME_COST = 30;

    // Declared only: the live level is GlobalVariables::Interstitial_Start_Level.
    static constexpr std::int32_t INTERSTITIAL_ADS_START_LEVEL = 20;
    static constexpr std::int32_t BANNER_ADS_START_LEVEL = 2;
    static constexpr std::int32_t LUMO_PASS_ACTIVE_EXTRA_LIVES = 3;
    static constexpr std::int32_t RESTRICTED_YEAR = 2023;
    static constexpr std::int32_t RESTRICTED_MONTH = 1;
    static constexpr std::int32_t DP_TILE_DIFFICULTY = 6;
    static constexpr std::int32_t LEVEL_TO_SHOW_NAVIGATION_BAR = 5;
    static constexpr std::int32_t LAST_LEVEL_IN_GAME = 5000;
    static constexpr std::int32_t DIRECT_ENTRY_LEVEL = 1;
    // Replaced by remote configuration once it has been fetched.
    static inline std::int32_t SHUFFLE_POWERUP_DIFF_THRESHOLD = 5;
    static constexpr std::int32_t MINIMUM_LEVEL_FOR_FORTUNE_PATH = 29;
    static constexpr std::int32_t DAILY_PUZZLE_PROMPT_SHOW_LEVEL = 12;
    static constexpr std::int32_t DAILY_PUZZLE_UNLOCK_LEVEL = 10;
    static constexpr std::int32_t MINIMUM_LEVEL_UNDO_POWERUP_UNLOCK = 3;
    static constexpr std::int32_t MINIMUM_LEVEL_SHUFFLE_POWERUP_UNLOCK = 4;
    static constexpr std::int32_t MINIMUM_LEVEL_RETURN3_POWERUP_UNLOCK = 6;
    static constexpr bool ENABLE_REGION_BASED_LEVELS = true;
    static constexpr std::uint8_t MINIMUM_LEVEL_TO_ENABLE_REWARD_MULTIPLIER = 41;
    static constexpr std::uint8_t MAXIMUM_TRIPLE_REWARDS_CAN_USE_PER_DAY = 3;
    static constexpr std::uint8_t MINIMUM_LEVEL_FOR_TIMED_EVENT = 16;
    // The developer panel may lower it to 3.
    static inline std::uint8_t MAX_LEVELS_PLAYER_SHOULD_COMPLETE_FOR_TIMED_EVENT = 25;
    // The support contact shown by the settings popup; start-up sets it from the settings.
    static inline std::string SUPPOURT_EMAIL;
};

}  // namespace Quillon
