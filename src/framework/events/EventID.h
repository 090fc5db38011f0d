#pragma once

// The events of the game's bus. The numbers are fixed, since recordings and tools name events by them:
// a new event takes a new number. A row without a comment is raised without a payload; the comment of any
// other row says what its payload holds, and a table is a map from text keys to values.
enum class EventID : int {
    // The AudioItem.
    EVENT_SOUND_END = 0,
    // Declared and never raised.
    EVENT_ON_THIRD_PARTY_INITIALIZE_COMPLETE = 1,
    // Table: "NavigationTab" a TabType, "NavigationTabObject" the tab button's object.
    EVENT_ON_NAVIGATION_BUTTON_CLICKED = 2,
    // Table: "NavigationTab" a TabType.
    EVENT_ON_NAVIGATION_TAB_SWIPED = 3,
    // Table: "NavigationTabObject" the tab button's object.
    EVENT_CHANGE_TAB_ACTIVE = 4,
    EVENT_ON_RESOURCE_ADDED_AFTER_PURCHASE_SUCCESS = 7,
    EVENT_ON_GAME_MAXIMISED = 8,
    // Table: "Date" a date-time.
    EVENT_ON_CALENDAR_DATE_SELECTED = 9,
    EVENT_ON_PUZZLE_TIMER_COMPLETE = 10,
    // Table: "LumoPassTier" an integer tier.
    EVENT_ON_CLAIM_EXIST_ON_LUMOPASS_TIER = 11,
    // Table: "timerTaskType" a TimerType.
    EVENT_ON_TIMER_RESTARTED = 12,
    EVENT_ON_GOLDENTILE_ANIM_COMPELETE = 13,
    EVENT_ON_TILE_CLICKED = 14,
    // The tile's image id (text).
    EVENT_ON_TILE_ADDED_TO_BOTTOM_COLLECTION = 15,
    EVENT_ON_CLOSE_STORE = 16,
    EVENT_ON_BOARD_GENERATED = 17,
    EVENT_ON_PLAY_BUTTON_TAPPED = 18,
    EVENT_ON_LEVEL_STARTED = 19,
    EVENT_ON_SUBLEVEL_COMPLETED = 20,
    EVENT_ON_LEVEL_COMPLETED = 21,
    EVENT_ON_PLAYER_WON = 22,
    EVENT_ON_PLAYER_DEFEATED = 23,
    EVENT_ON_LEVEL_SETTLED = 24,
    // Table: "level_chest_rect" and "journey_chest_rect", the two chest widgets' rectangles.
    EVENT_ON_UNLOCK_LEVEL_CHEST = 25,
    // The same table as row 25.
    EVENT_ON_UNLOCK_JOURNEYCHEST = 26,
    EVENT_ON_LEVEL_CHEST_REWARD_CLAIMED = 27,
    EVENT_ON_JOURNEY_CHEST_REWARD = 28,
    EVENT_ON_JOURNEY_CHEST_REWARD_CLAIMED = 29,
    EVENT_ON_LIFE_REFILLED = 30,
    EVENT_ON_HIDE_BUTTOM_NAVIGATION = 31,
    EVENT_ON_SHOW_BOTTOM_NAVIGATION = 32,
    // Table: "DecorObjectId" the decor object's id (text).
    EVENT_ON_SELECTED_ROOM_OBJECT = 33,
    EVENT_HIDE_TOPBAR = 34,
    EVENT_SHOW_TOPBAR = 35,
    EVENT_REFRESH_ROOM_PROGRESS = 36,
    EVENT_SHOW_TOPBAR_INSTANT = 37,
    EVENT_HIDE_TOPBAR_INSTANT = 38,
    EVENT_ON_MOUSE_POINTER_UP = 39,
    // A boxed AdEventData.
    EVENT_AD_STATE = 40,
    // Table: "lumopass_tool_tip_type" a ToolTipType, "lumo_reward_position" the anchor's transform,
    // "lumopass_is_reward_collected" a boolean, "Lumopass_RewardCardIsTierUnlocked" a boolean, and for a chest card
    // "lumo_chest_reward", the list of its reward records.
    EVENT_ON_OPEN_TOOLTIP = 41,
    // A boxed integer: the tray index of the triple's first tile.
    EVENT_PLAY_MATCH3_EFFECTS = 42,
    EVENT_ON_PUZZLE_TIME_ADDED = 43,
    EVENT_DAILY_PUZZLE_OUT_OF_SPACE = 44,
    // The TileEntity.
    EVENT_ON_POINTER_UP = 45,
    // The TileEntity.
    EVENT_ON_POINTER_DOWN = 46,
    // Table: "puzzles_completed_this_month" a boolean.
    EVENT_ON_ALL_PUZZLES_COMPLETED = 47,
    // Table: "fortune_chest_rect" the chest marker's transform, "fortune_streak" an integer.
    EVENT_ON_UNLOCK_FORTUNE_CHEST = 48,
    EVENT_ON_FORTUNE_CHEST_REWARD_CLAIMED = 49,
    EVENT_ON_BACKEND_INITIALIZED = 50,
    EVENT_FOR_FETCH_DATA_REMOTECONFIG = 51,
    EVENT_FOR_FETCH_DATA_REMOTECONFIG_FAILED = 52,
    // Table: "Room decor lotus pos" a position, "Room decor lotus action" a completion action, "Room decor lotus action
    // duration" a duration in seconds (float).
    EVENT_ANIMATE_LOTUSDEDUCT_FOR_DECOR = 53,
    // Declared and never raised.
    EVENT_SHOW_DECOR_INDICATOR = 54,
    EVENT_ROOM_PROGRESS_DONE = 55,
    EVENT_CLEAN_UP_DONE = 56,
    // A boxed integer: the extra coins, WIN_REWARD_COIN_COUNT times (multiplier - 1).
    EVENT_ON_REWARD_MULTIPLIER_REWARD_GRANTED = 57,
    EVENT_HIDE_ALL_OBJECTS_ON_DESIGN_CLICK = 58,
    EVENT_CHECK_BANK = 59,
    EVENT_PLAY_ON_CLICKED_FROM_EXIT_CONFIRMATION_POPUP = 60,
    EVENT_INIT_PLAY_ON_BUTTON = 61,
    // A boxed TimedEventState.
    EVENT_TIMED_EVENT_STATE_CHANGED = 62,
    EVENT_ON_TIMED_EVENT_CHEST_UNLOCKED = 63,
    EVENT_ON_TIMED_EVENT_REWARDS_CLAIMED = 64,
    EVENT_ON_TIMED_EVENT_CLAIM_CLICK = 65,
    // The new EventTimerData.
    EVENT_ON_TIMED_EVENT_DATA_CHANGED_FROM_SERVER = 66,
    EVENT_ON_TIMED_EVENT_HAULTED = 67,
    // The ended timer's key (text).
    EVENT_ON_TIMER_ENDED = 68,
    EVENT_ON_DASHBOARD_REWARDS_EFFECT_REQUESTED = 69,
    // Declared and never raised.
    EVENT_ON_ACTIVE_TIMED_EVENT_POPUP_REQUESTED = 70,
    EVENT_REQUEST_POPUP_SEQUENCE = 71,
};
