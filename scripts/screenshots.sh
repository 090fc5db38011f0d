#!/usr/bin/env bash
# Writes a PNG of every window of the game and of every tab of the home window into build/screenshots/,
# each reached through the driver as a player would reach it (or opened directly, for the few windows that
# no control opens yet). Run from the repository's root after a build: make screenshots.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
driver="${LUMO_DRIVE:-$root/build/release/lumo-drive}"
out="$root/build/screenshots"
if [[ ! -x "$driver" ]]; then
    echo "screenshots: no driver at $driver; build first (make) or set LUMO_DRIVE" >&2
    exit 1
fi
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy

failed=0
# shoot NAME OPTIONS... <<< SCRIPT: runs SCRIPT in a fresh data folder; every "shot X" writes $out/X.png,
# and "shot X 1400x1000" draws it in a window of that size.
shoot() {
    local name="$1"
    shift
    local data="$work/$name"
    mkdir -p "$data"
    sed -E "s|^shot ([^ ]+)( [0-9]+x[0-9]+)?$|shot $out/\1.png\2|" >"$work/$name.drive"
    if ! "$driver" --data-dir "$data" --seed 1 --now 2026-03-05T10:00:00Z "$@" "$work/$name.drive" >"$work/$name.log" 2>&1; then
        echo "screenshots: $name failed:" >&2
        grep '"ok":false' "$work/$name.log" >&2 || tail -5 "$work/$name.log" >&2
        failed=1
    fi
}

shoot new-player <<'EOF'
until HowToPlayPopup
wait 1
shot HowToPlayPopup
tap close
wait 2
shot Gameplay
EOF

shoot home --level 30 <<'EOF'
home
shot MainNavigation-Home
tap tab-Rooms
wait 1
shot MainNavigation-Rooms
tap tab-CustomizePlace
wait 1
shot MainNavigation-CustomizePlace
tap tab-DailyPuzzle
wait 1
shot MainNavigation-DailyPuzzle
tap PrevMonth
wait 2
shot MainNavigation-DailyPuzzle-PastMonth
tap tab-Collections
wait 1
shot MainNavigation-Collections
tap tab-Home
wait 1
tap settings
until SettingPopup
wait 1
shot SettingPopup
home
tap store
until StorePopup
wait 1
shot StorePopup
tap more
wait 1
shot StorePopup-More
home
tap bank
until CoinBankPopup
wait 2
shot CoinBankPopup
home
open OutOfLivesPopup
wait 1
shot OutOfLivesPopup
home
tap GoldenTileProgress
until CommonInfoPopup
wait 1
shot CommonInfoPopup
home
open ComingSoonPopup
wait 1
shot ComingSoonPopup
home
open DailyPuzzlePromptPopUp
wait 1
shot DailyPuzzlePromptPopUp
home
tap lumoPass
until LumoPassScreen
wait 2
shot LumoPassScreen
tap info
until LumoPassInfoScreen
wait 4
shot LumoPassInfoScreen
home
tap lumoPass
until LumoPassScreen
wait 2
tap RewardCard
wait 1
shot LumoPassToolTip
tap close
home
open LumoPassNewSeasonPopup
wait 1
shot LumoPassNewSeasonPopup
home
tap timedEvent
until TimedEventPopup
wait 1
shot TimedEventPopup
home
tap luckyBonus
until LuckyBonusScreen
wait 2
shot LuckyBonusScreen
lucky win
wait 2
shot LuckyBonusScreen-Won
home
tap fortunePath
until FortunePathPopup
wait 1
shot FortunePathPopup
EOF

# A player before the daily puzzles and the timed event open: their locked buttons.
shoot early --level 10 <<'EOF'
home
shot MainNavigation-Home-Early
tap tab-DailyPuzzle
wait 1
shot MainNavigation-DailyPuzzle-Locked
EOF

shoot decor --level 30 <<'EOF'
home
tap tab-CustomizePlace
wait 1
tap Clean Up
wait 3
tap Room1-01
wait 2
shot MainNavigation-CustomizePlace-Picker
EOF

shoot daily --level 30 <<'EOF'
home
daily 5
solve
until PlantRewardScreen
wait 2
shot PlantRewardScreen
EOF

# The home window and two others in a large landscape window and a tall one, letterboxed as on a desktop.
shoot sizes --level 30 <<'EOF'
home
shot MainNavigation-Home-1400x1000 1400x1000
shot MainNavigation-Home-1080x1920 1080x1920
tap lumoPass
until LumoPassScreen
wait 2
shot LumoPassScreen-1400x1000 1400x1000
shot LumoPassScreen-1080x1920 1080x1920
home
tap settings
until SettingPopup
wait 1
shot SettingPopup-1400x1000 1400x1000
shot SettingPopup-1080x1920 1080x1920
EOF

shoot level-end --level 12 <<'EOF'
home
tap LevelPlayBtn
lose
until OutOfSpaceScreen
wait 1
shot OutOfSpaceScreen
tap continue
until Gameplay
lose
until OutOfSpaceScreen
tap continue
until MiniStore
wait 1
shot MiniStore
tap close
until OutOfSpaceScreen
tap give-up
until ExitConfirmationPopup
wait 1
shot ExitConfirmationPopup
home
tap LevelPlayBtn
until Gameplay
open OutOfTimePopup
wait 1
shot OutOfTimePopup
EOF

shoot won --level 41 <<'EOF'
home
tap LevelPlayBtn
solve
until GameOverScreen
wait 3
shot GameOverScreen
tap X3
wait 6
shot GameOverScreen-Multiplied
EOF

shoot chest --level 5 <<'EOF'
home
tap LevelPlayBtn
solve
until ChestRewardScreen
wait 4
shot ChestRewardScreen
EOF

shoot golden --level 17 <<'EOF'
home
open GoldenTileRewardScreen
wait 2
shot GoldenTileRewardScreen
EOF

ls "$out"
exit "$failed"
