# The weekly timed event over three launches of the driver on one data folder:
# cmake -DDRIVER=... -DDATA=... [-DSHOTS=DIR] -P RunTimedEvent.cmake
# Thursday: a player at level 15 finds the event locked, unlocks it with a win and wins 25 levels. After a
# restart the finished event's chest is claimed through the popup and the chest screen, and the clock
# runs past Monday's end: the event closes and its progress goes. The next launch finds next week's
# event, in the other art, with nothing carried over. Each state line shows the longest frame since the
# one before (longestFrameMs); no test asserts a time.
include(${CMAKE_CURRENT_LIST_DIR}/Drive.cmake)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
if(NOT SHOTS)
    set(SHOTS ${DATA}-shots)
endif()
file(MAKE_DIRECTORY ${SHOTS})

# Fails unless the `index`th state of `states` holds `wanted` in the timed event's `name`.
function(expect_event states index name wanted what)
    list(GET states ${index} state)
    field(value "${state}" timedEvent ${name})
    if(NOT value STREQUAL "${wanted}")
        message(FATAL_ERROR "${what}: the event's ${name} is ${value}, not ${wanted}")
    endif()
endfunction()

set(scripts ${DATA}-scripts)
file(MAKE_DIRECTORY ${scripts})
# State rows: 0 locked, 2 running, 5 none.
file(WRITE ${scripts}/first.drive
    "home\nwait 2\nstate\nshot ${SHOTS}/event_button_locked.png\n"
    "tap timedEvent\nwait 1\nshot ${SHOTS}/event_popup_locked.png\ntap close\nwait 1\n"
    "play 1\nhome\ntap tab-Home\nwait 2\nstate\nshot ${SHOTS}/event_button_running.png\n"
    "tap timedEvent\nwait 1\nshot ${SHOTS}/event_popup_running.png\ntap close\nwait 1\n"
    "play 25\nhome\ntap tab-Home\nwait 2\nstate\nshot ${SHOTS}/event_button_finished.png\nquit\n")
file(WRITE ${scripts}/second.drive
    "home\ntap tab-Home\nwait 2\nstate\n"
    "tap timedEvent\nwait 1\nshot ${SHOTS}/event_popup_claim.png\n"
    "tap claim\nuntil ChestRewardScreen\nwait 2\nshot ${SHOTS}/event_chest.png\ntap claim\nwait 3\n"
    "state\nshot ${SHOTS}/event_popup_claimed.png\ntap understood\nwait 2\n"
    # Thursday 12:00 to Monday 00:00, and a minute more.
    "clock 302460\nwait 2\nstate\nshot ${SHOTS}/event_button_over.png\nquit\n")
file(WRITE ${scripts}/third.drive "home\ntap tab-Home\nwait 2\nstate\nshot ${SHOTS}/event_button_next.png\n"
    "tap timedEvent\nwait 1\nshot ${SHOTS}/event_popup_next.png\nquit\n")

launch(first 2026-03-05T10:00:00Z ${scripts}/first.drive --level 15)
launch(second 2026-03-05T12:00:00Z ${scripts}/second.drive)
launch(third 2026-03-09T01:00:00Z ${scripts}/third.drive)
file(REMOVE_RECURSE ${DATA} ${scripts})

expect_event("${first}" 0 state 0 "at level 15")
expect_event("${first}" 1 state 2 "after the win that reaches level 16")
expect_event("${first}" 1 wins 0 "after the win that reaches level 16")
expect_event("${first}" 2 wins 25 "after 25 more wins")
expect_event("${second}" 0 wins 25 "after the restart")
expect_event("${second}" 0 claimed OFF "after the restart")
expect_event("${second}" 1 claimed ON "after the claim")
list(GET second 0 claimable)
list(GET second 1 claimed)
field(before "${claimable}" coins)
field(after "${claimed}" coins)
math(EXPR paid "${after} - ${before}")
if(NOT paid EQUAL 250)
    message(FATAL_ERROR "the event's chest paid ${paid} coins, not 250")
endif()
expect_event("${second}" 2 state 5 "past the end")
expect_event("${second}" 2 wins 0 "past the end")
expect_event("${third}" 0 state 2 "next week")
expect_event("${third}" 0 wins 0 "next week")
expect_event("${third}" 0 claimed OFF "next week")
expect_event("${first}" 0 art 0 "this week")
expect_event("${third}" 0 art 1 "next week")
foreach(run first second third)
    list(GET ${run} -1 last)
    expect_no_errors("${last}" "${run} launch")
endforeach()
