# The weekly timed event over three launches of the driver on one data folder:
# cmake -DDRIVER=... -DDATA=... [-DSHOTS=DIR] -P RunTimedEvent.cmake
# Thursday: a player at level 15 finds the event locked, unlocks it with a win and wins 25 levels. After a
# restart the finished event's chest is claimed through the popup and the chest screen, and the clock
# runs past Monday's end: the event closes and its progress goes. The next launch finds next week's
# event, in the other art, with nothing carried over. Each state line shows the longest frame since the
# one before (longestFrameMs); no test asserts a time.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
if(NOT SHOTS)
    set(SHOTS ${DATA}-shots)
endif()
file(MAKE_DIRECTORY ${SHOTS})

# Runs one launch on `script`; sets `${out}` to its `state` answers. A launch that fails stops the test.
function(launch out now script)
    execute_process(COMMAND ${DRIVER} --data-dir ${DATA} --seed 1 --now ${now} ${ARGN}
        INPUT_FILE ${script} RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
    message("${answers}${errors}")
    if(NOT status EQUAL 0)
        file(REMOVE_RECURSE ${DATA})
        message(FATAL_ERROR "${script} failed with status ${status}")
    endif()
    string(REGEX MATCHALL "[^\n]+" lines "${answers}")
    set(states "")
    foreach(line ${lines})
        string(JSON window ERROR_VARIABLE none GET "${line}" window)
        if(NOT none)
            list(APPEND states "${line}")
        endif()
    endforeach()
    set(${out} "${states}" PARENT_SCOPE)
endfunction()

# Fails unless the `index`th state of `states` holds `wanted` in the timed event's `name`.
function(expect_event states index name wanted what)
    list(GET states ${index} state)
    string(JSON value GET "${state}" timedEvent ${name})
    if(NOT value STREQUAL "${wanted}")
        message(FATAL_ERROR "${what}: the event's ${name} is ${value}, not ${wanted}")
    endif()
endfunction()

function(field out states index name)
    list(GET states ${index} state)
    string(JSON value GET "${state}" ${name})
    set(${out} "${value}" PARENT_SCOPE)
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
field(before "${second}" 0 coins)
field(after "${second}" 1 coins)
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
    string(JSON errors GET "${last}" errors)
    if(NOT errors EQUAL 0)
        message(FATAL_ERROR "${run} launch: ${errors} errors")
    endif()
endforeach()
