# The daily puzzles over a whole month, on one data folder: cmake -DDRIVER=... -DDATA=... -P RunDailyPuzzle.cmake
# The first launch unlocks them at level 11, wins today and two past days (two plants), lets one countdown
# run out and is killed in the middle of the next puzzle. The second finds the three days kept, wins the
# other 25 days of February (the tenth day's plant, then the month chest) and sees the month done. The
# third, on 1 March, starts a new month with February complete in the calendar and the plant history.
set(seed 3)
include(${CMAKE_CURRENT_LIST_DIR}/Drive.cmake)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
if(NOT SHOTS)
    set(SHOTS ${DATA}-shots)
endif()
file(MAKE_DIRECTORY ${SHOTS})

# One day from the daily page: a past day first plays its video. `after` is what the win opens.
function(day out label after)
    set(text "see Play ${label}\ntap DailyPlayBtn\nuntil Gameplay\nsolve\n")
    if(after STREQUAL "plant")
        string(APPEND text "until PlantRewardScreen\ntap claim\n")
    elseif(after STREQUAL "chest")
        string(APPEND text "until ChestRewardScreen\nwait 2\nshot ${SHOTS}/daily_month_chest.png\ntap claim\nwait 3\n")
    endif()
    string(APPEND text "until GameOverScreen\ntap home\nuntil MainNavigation\nwait 2\n")
    set(${out} "${${out}}${text}" PARENT_SCOPE)
endfunction()

set(scripts ${DATA}-scripts)
file(MAKE_DIRECTORY ${scripts})

set(first "home\nshot ${SHOTS}/daily_locked.png\ntap tab-DailyPuzzle\nsee Unlocks at level 11\nwait 1\n")
string(APPEND first "shot ${SHOTS}/daily_locked_page.png\ntap tab-Home\nwait 1\nplay 1\nhome\nexpect level 11\ntap tab-DailyPuzzle\n")
string(APPEND first "wait 1\nshot ${SHOTS}/daily_page.png\n")
string(APPEND first "see Play February 28\ntap DailyPlayBtn\nuntil Gameplay\nwait 2\nshot ${SHOTS}/daily_countdown.png\n")
string(APPEND first "solve\nuntil PlantRewardScreen\nwait 1\nshot ${SHOTS}/daily_plant.png\ntap claim\n")
string(APPEND first "until GameOverScreen\ntap home\nuntil MainNavigation\nwait 2\n")
day(first "February 27" none)
day(first "February 26" plant)
# The countdown of 25 February runs out: 90 seconds, then the out-of-time offer, given up.
# A tap picks another day (20 February is the cell Item26), and another picks 25 February back.
string(APPEND first "see Play February 25\ntap tab-DailyPuzzle\nwait 1\ntap Item26\nsee Play February 20\n")
string(APPEND first "shot ${SHOTS}/daily_past_day.png\ntap Item31\nsee Play February 25\ntap DailyPlayBtn\nuntil Gameplay\n")
string(APPEND first "wait 89\nsee 0:00\nwait 3\nshot ${SHOTS}/daily_out_of_time.png\nstate\nhome\ntap tab-DailyPuzzle\n")
string(APPEND first "see Play February 25\ntap DailyPlayBtn\nuntil Gameplay\nwait 5\nstate\nkill\n")
file(WRITE ${scripts}/first.drive "${first}")

set(second "home\ntap tab-DailyPuzzle\nsee Play February 25\nstate\n")
foreach(d RANGE 25 1 -1)
    if(d EQUAL 19)
        set(after plant)
    elseif(d EQUAL 1)
        set(after chest)
    else()
        set(after none)
    endif()
    day(second "February ${d}" ${after})
endforeach()
string(APPEND second "tap tab-DailyPuzzle\nsee Come back tomorrow for next puzzle\nwait 1\nshot ${SHOTS}/daily_month_done.png\n")
string(APPEND second "state\nquit\n")
file(WRITE ${scripts}/second.drive "${second}")

set(third "home\ntap tab-DailyPuzzle\nsee Play March 1\nwait 1\nshot ${SHOTS}/daily_new_month.png\n")
string(APPEND third "tap PrevMonth\nsee All puzzles are completed for this month\nsee February 2026\nwait 1\n")
string(APPEND third "shot ${SHOTS}/daily_february_done.png\ntap tab-Collections\ntap DailyTab\nsee Monstera Deliciosa\nwait 1\n")
string(APPEND third "shot ${SHOTS}/daily_history.png\nstate\nquit\n")
file(WRITE ${scripts}/third.drive "${third}")

launch(firstStates 2026-02-28T10:00:00Z ${scripts}/first.drive --level 10)
launch(secondStates 2026-02-28T18:00:00Z ${scripts}/second.drive)
launch(thirdStates 2026-03-01T09:00:00Z ${scripts}/third.drive)
file(REMOVE_RECURSE ${DATA} ${scripts})

# The countdown's end left the puzzle for the out-of-time offer, not a won or lost level.
list(GET firstStates 0 outOfTime)
field(window "${outOfTime}" window)
if(NOT window STREQUAL "OutOfTimePopup" AND NOT window STREQUAL "OutOfSpaceScreen")
    message(FATAL_ERROR "91 seconds into a daily puzzle the window is ${window}")
endif()
# The month paid once: 25 wins of 10 coins, the tenth day's 100 and the month chest's 300.
list(GET secondStates 0 restarted)
list(GET secondStates -1 monthDone)
expect_no_errors("${restarted}" "after the restart")
expect_no_errors("${monthDone}" "with the month done")
field(coinsBefore "${restarted}" coins)
field(coinsAfter "${monthDone}" coins)
math(EXPR gained "${coinsAfter} - ${coinsBefore}")
if(NOT gained EQUAL 650)
    message(FATAL_ERROR "25 days and the month's milestones gave ${gained} coins")
endif()
