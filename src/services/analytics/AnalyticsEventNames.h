/*
 * Holds the fixed texts that the analytics facade sends, as compile-time constants with no state
 * or behaviour. One struct names the events passed to Send and the dispatcher; the other holds
 * event and parameter names for the attribution service. The facade's methods use the first set
 * unqualified and must qualify the second, since ROOM_COMPLETED exists in both. Most texts are
 * complete names, but the ad watch names are beginnings to which a number is added when sending.
 * The constant and its text do not always match, so look up a dashboard name by the text.
 */
#pragma once

// The names of every analytics event, as the analytics services receive them. They are kept exactly as
// the dashboards have always known them, misspellings and the trailing blank of LUCKY_BONUS_CLAIM
// included: renaming one would split its history in two.

#include <string_view>

namespace Quillon {

struct AnalyticsEventNames {
    // Sessions and start-up.
    static constexpr std::string_view INSTALL = "install";
    static constexpr std::string_view SESSION_STARTED = "session_started";
    static constexpr std::string_view SESSION_ENDED = "session_ended";
    static constexpr std::string_view LOADING_STARTED = "loading_started";
    static constexpr std::string_view LOADING_COMPLETED = "loading_completed";
    // Level play.
    static constexpr std::string_view LEVEL_PLAY_TAPPED = "level_play_tapped";
    static constexpr std::string_view LEVEL_STARTED = "level_started";
    static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
    static constexpr std::string_view LEVEL_UNLOCKED = "level_unlocked";
    static constexpr std::string_view LEVEL_WON = "level_won";
    static constexpr std::string_view LEVEL_ = "level_";
    static constexpr std::string_view OUT_OF_SPACE = "out_of_space";
    static constexpr std::string_view QUIT_CONFIRMATION = "quit_confirmation";
    static constexpr std::string_view GOLDEN_TILE_OOS = "golden_tile_oos";
    static constexpr std::string_view FORTUNE_PATH_OOS = "fortune_path_oos";
    static constexpr std::string_view TUTORIAL_GAMEPLAY = "tutorial_gameplay";
    static constexpr std::string_view TUTORIAL_UNDO = "tutorial_undo";
    static constexpr std::string_view TUTORIAL_MIXER = "tutorial_mixer";
    static constexpr std::string_view TUTORIAL_SUPER_UNDO = "tutorial_super_undo";
    // Daily puzzles.
    static constexpr std::string_view DAILY_PUZZLE_STARTED = "daily_puzzle_started";
    static constexpr std::string_view DAILY_PUZZLE_COMPLETED = "daily_puzzle_completed";
    // The text shortens "out of space" to "oos", and the next one "out of time" to "oot", so a
    // search for the constant's wording will not find them in the data.
    static constexpr std::string_view DAILY_PUZZLE_OUT_OF_SPACE = "daily_puzzle_oos";
    static constexpr std::string_view DAILY_PUZZLE_OUT_OF_TIME = "daily_puzzle_oot";
    // Home, economy and settings.
    static constexpr std::string_view DASHBOARD_OPEN = "dashboard_open";
    static constexpr std::string_view ROOMS_OPEN = "rooms_open";
    static constexpr std::string_view LUMO_PLACE_OPEN = "lumo_place_open";
    static constexpr std::string_view DAILY_PUZZLE_OPEN = "daily_puzzle_open";
    static constexpr std::string_view COLLECTION_OPEN = "collection_open";
    static constexpr std::string_view COIN_RESERVE_CLICK = "coin_reserve_click";
    static constexpr std::string_view COIN_STORE_CLICK = "coin_store_click";
    static constexpr std::string_view LIFE_STORE_CLICK = "life_store_click";
    static constexpr std::string_view BLUE_LEAF_STORE_CLICK = "blue_leaf_store_click";
    static constexpr std::string_view OUT_OF_LIFE = "out_of_life";
    static constexpr std::string_view OUT_OF_BLUE_LEAF = "out_of_blue_leaf";
    // Sent with a "level" that is a real level only in normal mode; see RecordOutOfCoins before
    // reading its values.
    static constexpr std::string_view OUT_OF_COINS = "out_of_coins";
    static constexpr std::string_view TRIPLE_REWARD_CLICK = "triple_reward_click";
    static constexpr std::string_view MINI_STORE = "mini_store";
    static constexpr std::string_view SETTING_CLICK = "setting_click";
    // Music, sound and vibration are the option events that carry a "set_to" of "on" or "off".
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view VIBRATION = "vibration";
    // This and the next three are sent by RecordOptionsActions without any parameters.
    static constexpr std::string_view HOME_CLICK = "home_click";
    static constexpr std::string_view SUPPORT_CLICK = "support_click";
    // The constant speaks of a social sign-in in general, but the text sent names the service.
    static constexpr std::string_view SOCIAL_SIGN_IN_CLICK = "facebook_sign_in_click";
    static constexpr std::string_view PRIVACY_POLICY_CLICK = "privacy_policy_click";
    // Only the constant is misspelled; the text sent is spelled correctly. Correcting the constant
    // would touch code and leave the data as it is.
    static constexpr std::string_view NOTIFICAION_CLICK = "notification_click";
    static constexpr std::string_view TEST_ANALYTICS_EVENT = "test_analytics_event";
    // Meta-game features.
    static constexpr std::string_view ROOM_COMPLETED = "room_completed";
    // The text splits the word as "clean_up", unlike the constant.
    static constexpr std::string_view ROOM_CLEANUP_CLICK = "room_clean_up_click";
    static constexpr std::string_view LUMO_PASS_CLICK = "lumo_pass_click";
    static constexpr std::string_view LUMO_PASS = "lumo_pass";
    static constexpr std::string_view LUMO_PASS_CLAIM = "lumo_pass_claim";
    // RecordLumoPassLotusSunk and RecordLumoPassColorCount send these two. The methods say "Pass"
    // while the events say "place", so they do not belong with the lumo_pass events.
    static constexpr std::string_view LUMO_PLACE_LOTUS_SUNK = "lumo_place_lotus_sunk";
    static constexpr std::string_view LUMO_PLACE_COLOR = "lumo_place_color";
    static constexpr std::string_view GOLDEN_TILE_COMPLETION = "golden_tile_completion";
    static constexpr std::string_view GOLDEN_TILE_PROGRESS = "golden_tile_progress";
    static constexpr std::string_view FORTUNE_PATH_CLICK = "fortune_path_click";
    static constexpr std::string_view FORTUNE_PATH = "fortune_path";
    static constexpr std::string_view FORTUNE_PATH_CLAIM = "fortune_path_claim";
    static constexpr std::string_view LUCKY_BONUS_CLICK = "lucky_bonus_click";
    static constexpr std::string_view LUCKY_BONUS_STARTED = "lucky_bonus_started";
    static constexpr std::string_view LUCKY_BONUS_COMPLETED = "lucky_bonus_completed";
    // The closing blank is part of the name, so a comparison or query without it will not match.
    static constexpr std::string_view LUCKY_BONUS_CLAIM = "lucky_bonus_claim ";
    static constexpr std::string_view INAPP_EVENT_ICON_CLICKED = "inapp_event_icon_clicked";
    // This text and the next also occur as preference keys in the timed event code. Those are
    // constants of their own, so changing one here does not move the stored value.
    static constexpr std::string_view INAPP_EVENT_STARTED = "inapp_event_started";
    static constexpr std::string_view INAPP_EVENT_COMPLETED = "inapp_event_completed";
    static constexpr std::string_view INAPP_EVENT_REWARD_CLICKED = "inapp_event_reward_clicked";
    // Ads.
    static constexpr std::string_view AD_IMPRESSION = "ad_impression";
    // A paid ad goes out under this name through Send and to the attribution service. The backend
    // gets the same ad as AD_IMPRESSION and the social SDK as SOCIAL_AD_CONVERSION, so adding
    // these names together would count it more than once.
    static constexpr std::string_view AD_CONVERSION = "ad_conversion";
    // Sent with the format, the page and a "fill" of "true" or "false".
    static constexpr std::string_view AD_FILL_RATE = "ad_fill_rate";
    static constexpr std::string_view SOCIAL_AD_CONVERSION = "fb_ad_impression";
    // A beginning, not a whole name: the count is added, giving "rv_watched_1" to "rv_watched_5".
    static constexpr std::string_view RV_WATCHED = "rv_watched_";
    // Completed in the same way, but only with 1, 5, 10, 15 and 20, as in
    // "interstitial_watched_10".
    static constexpr std::string_view INTERSTITIAL_WATCHED = "interstitial_watched_";
    // Currency sources and sinks.
    static constexpr std::string_view SOURCE_FREE_COINS = "source_free_coins";
    static constexpr std::string_view SOURCE_FREE_LIFE = "source_free_life";
    static constexpr std::string_view SOURCE_FREE_BLUE_LEAF = "source_free_blue_leaf";
    static constexpr std::string_view SOURCE_PAID_COINS = "source_paid_coins";
    // The paid source says "lives", while the free source and both sinks say "life". A pattern on
    // one form misses the other.
    static constexpr std::string_view SOURCE_PAID_LIVES = "source_paid_lives";
    static constexpr std::string_view SOURCE_PAID_BLUE_LEAF = "source_paid_blue_leaf";
    static constexpr std::string_view SOURCE_FREE_POWERUPS = "source_free_powerups";
    // The text itself begins with "soucre", so a filter on "source_" leaves this event out.
    static constexpr std::string_view SOURCE_PAID_POWERUPS = "soucre_paid_powerups";
    static constexpr std::string_view SINK_FREE_COINS = "sink_free_coins";
    static constexpr std::string_view SINK_PAID_COINS = "sink_paid_coins";
    static constexpr std::string_view SINK_FREE_LIFE = "sink_free_life";
    static constexpr std::string_view SINK_PAID_LIFE = "sink_paid_life";
    static constexpr std::string_view SINK_FREE_BLUE_LEAF = "sink_free_blue_leaf";
    static constexpr std::string_view SINK_PAID_BLUE_LEAF = "sink_paid_blue_leaf";
    static constexpr std::string_view SINK_FREE_POWERUPS = "sink_free_powerups";
    static constexpr std::string_view SINK_PAID_POWERUPS = "sink_paid_powerups";
};

// The attribution service's own names, and the two the game adds.
struct Quillon_AttributionEvents {
    // The texts beginning with "af_" are fixed by the attribution service and have to match its
    // spelling exactly.
    static constexpr std::string_view LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr std::string_view LEVEL = "af_level";
    // This and the next three describe a paid ad in RecordAttributionAdConversion: the revenue as
    // text, the content type "ad", the placement name as content id, and "USD" as the currency.
    static constexpr std::string_view REVENUE = "af_revenue";
    static constexpr std::string_view CONTENT_TYPE = "af_content_type";
    static constexpr std::string_view CONTENT_ID = "af_content_id";
    static constexpr std::string_view CURRENCY = "af_currency";
    // Has the same text as the event in AnalyticsEventNames but is a separate constant for the
    // attribution service, so a change to one does not reach the other.
    static constexpr std::string_view ROOM_COMPLETED = "room_completed";
    // A parameter name, not an event: RecordRoomCompleted_Attribution puts the room number under
    // it.
    static constexpr std::string_view ID = "id";
};

}  // namespace Quillon
