# A whole season of the season pass over three launches of the driver on one data folder:
#   cmake -DDRIVER=... -DDATA=... -P RunLumoPass.cmake
# From level 20 the won levels' cups fly into the home widget, which opens the pass on a new tier; a card
# is claimed by hand, and more wins climb to the last tier before the game quits. The next launch comes
# after the season's end: the pass opens in its Claim All state and pays every other card once; back
# home, the new day's timed-event popup comes first, and once it is closed the new-season popup starts
# the next season from no cups.
include(${CMAKE_CURRENT_LIST_DIR}/Drive.cmake)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})

set(scripts ${DATA}-scripts)
file(MAKE_DIRECTORY ${scripts})
# Three first-try wins from level 20 give 9 cups: the widget opens the pass, which credits them (tier 1).
# Forty-one more give 123: the pass opens again and reaches its last tier.
file(WRITE ${scripts}/first.drive "home\nplay 3\ntap home\nuntil LumoPassScreen\nwait 8\nstate\n"
    "tap claim-card\nwait 2\nexpect errors 0\nstate\n"
    "home\nplay 41\ntap home\nuntil LumoPassScreen\nwait 8\nsee 30/30\nstate\nexpect errors 0\nquit\n")
# Fifteen days later the season has ended: Claim All; home pays the golden tiles of those wins and
# offers the running timed event and the full coin bank, then the new-season popup starts the next
# season.
file(WRITE ${scripts}/second.drive "wait 4\nuntil LumoPassScreen\nsee Finished\nstate\ntap claim-all\n"
    "until MainNavigation\nstate\nuntil GoldenTileRewardScreen\nwait 2\ntap claim\n"
    "until TimedEventPopup\nwait 1\ntap close\nuntil CoinBankPopup\nwait 1\ntap close\n"
    "until LumoPassNewSeasonPopup\nwait 1\ntap continue\nuntil LumoPassScreen\nwait 4\nstate\n"
    "tap close\nuntil MainNavigation\nexpect errors 0\nquit\n")
file(WRITE ${scripts}/third.drive "home\nwait 3\nstate\nexpect errors 0\nquit\n")

launch(first 2026-03-05T10:00:00Z ${scripts}/first.drive --level 20)
launch(second 2026-03-20T10:00:00Z ${scripts}/second.drive)
launch(third 2026-03-20T11:00:00Z ${scripts}/third.drive)
file(REMOVE_RECURSE ${DATA} ${scripts})

list(GET first 0 credited)
list(GET first 1 claimed)
list(GET first 2 top)
list(GET second 0 claimAll)
list(GET second 1 paid)
list(GET second 2 newSeason)
list(GET third -1 after)

field(cups "${credited}" cups)
field(pending "${credited}" pendingCups)
if(NOT cups EQUAL 9 OR NOT pending EQUAL 0)
    message(FATAL_ERROR "three wins credited ${cups} cups with ${pending} pending, not 9 and 0")
endif()
# The one card claimed by hand: tier 0's mixer or tier 1's undo.
field(mixerBefore "${credited}" mixer)
field(undoBefore "${credited}" undo)
field(mixerClaimed "${claimed}" mixer)
field(undoClaimed "${claimed}" undo)
math(EXPR gained "${mixerClaimed} + ${undoClaimed} - ${mixerBefore} - ${undoBefore}")
if(NOT gained EQUAL 1)
    message(FATAL_ERROR "a claim by hand paid ${gained} power-ups")
endif()
field(topCups "${top}" cups)
field(pending "${top}" pendingCups)
if(topCups LESS 130 OR NOT pending EQUAL 0)
    message(FATAL_ERROR "the last tier was reached with ${topCups} cups and ${pending} pending")
endif()
# The restart kept the cups; Claim All paid every other card of the eleven tiers, once: 130 coins,
# 9 super-undo and 30 undo and mixer, less the one claimed by hand.
field(cups "${claimAll}" cups)
if(NOT cups EQUAL topCups)
    message(FATAL_ERROR "after the restart the pass holds ${cups} cups, not ${topCups}")
endif()
foreach(name coins superUndo mixer undo)
    field(${name}Before "${claimAll}" ${name})
    field(${name}After "${paid}" ${name})
endforeach()
math(EXPR coins "${coinsAfter} - ${coinsBefore}")
math(EXPR superUndo "${superUndoAfter} - ${superUndoBefore}")
math(EXPR powerUps "${mixerAfter} + ${undoAfter} - ${mixerBefore} - ${undoBefore}")
if(NOT coins EQUAL 130 OR NOT superUndo EQUAL 9 OR NOT powerUps EQUAL 29)
    message(FATAL_ERROR "the season paid ${coins} coins, ${superUndo} super-undo and ${powerUps} undo and "
        "mixer, not 130, 9 and 29")
endif()
field(cups "${newSeason}" cups)
field(window "${newSeason}" window)
if(NOT cups EQUAL 0 OR NOT window STREQUAL "LumoPassScreen")
    message(FATAL_ERROR "the new season starts on ${window} with ${cups} cups")
endif()
foreach(name cups mixer undo)
    field(value "${after}" ${name})
    field(wanted "${newSeason}" ${name})
    if(NOT value STREQUAL wanted)
        message(FATAL_ERROR "the next launch has ${name} ${value}, not ${wanted}")
    endif()
endforeach()
