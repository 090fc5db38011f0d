# A season of the season pass over three launches of the driver on one data folder:
#   cmake -DDRIVER=... -DDATA=... -P RunLumoPass.cmake
# From level 20 the won levels' cups fly into the home widget, which opens the pass on a new tier; a card
# is claimed by hand and the game quits. The next launch comes after the season's end: the pass opens in
# its Claim All state and pays the rest once; back home, the new day's timed-event popup comes first, and
# once it is closed the new-season popup starts the next season from no cups.
include(${CMAKE_CURRENT_LIST_DIR}/Drive.cmake)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})

set(scripts ${DATA}-scripts)
file(MAKE_DIRECTORY ${scripts})
# Three first-try wins from level 20 give 9 cups: the widget opens the pass, which credits them (tier 1).
file(WRITE ${scripts}/first.drive "home\nplay 3\ntap home\nuntil LumoPassScreen\nwait 8\nstate\n"
    "tap claim\nwait 2\nexpect errors 0\nstate\nquit\n")
# Fifteen days later the season has ended: Claim All; home offers the running timed event, then the
# new-season popup starts the next season.
file(WRITE ${scripts}/second.drive "wait 4\nuntil LumoPassScreen\nsee Finished\nstate\ntap claim-all\n"
    "until MainNavigation\nuntil TimedEventPopup\nwait 1\ntap close\n"
    "until LumoPassNewSeasonPopup\nwait 1\ntap continue\nuntil LumoPassScreen\nwait 4\nstate\n"
    "tap close\nuntil MainNavigation\nexpect errors 0\nquit\n")
file(WRITE ${scripts}/third.drive "home\nwait 3\nstate\nexpect errors 0\nquit\n")

launch(first 2026-03-05T10:00:00Z ${scripts}/first.drive --level 20)
launch(second 2026-03-20T10:00:00Z ${scripts}/second.drive)
launch(third 2026-03-20T11:00:00Z ${scripts}/third.drive)
file(REMOVE_RECURSE ${DATA} ${scripts})

list(GET first 0 credited)
list(GET first 1 claimed)
list(GET second 0 claimAll)
list(GET second 1 newSeason)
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
# The restart kept the cups; Claim All paid the other card, once.
field(cups "${claimAll}" cups)
if(NOT cups EQUAL 9)
    message(FATAL_ERROR "after the restart the pass holds ${cups} cups, not 9")
endif()
field(mixerNew "${newSeason}" mixer)
field(undoNew "${newSeason}" undo)
math(EXPR gained "${mixerNew} + ${undoNew} - ${mixerBefore} - ${undoBefore}")
if(NOT gained EQUAL 2)
    message(FATAL_ERROR "the season paid ${gained} power-ups for its two cards")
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
