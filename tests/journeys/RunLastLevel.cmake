# Past the last level: winning it unlocks the level after it once, the home window tells the player that
# every level is played and goes on naming the last one, and each further win plays that level again
# without an error; `play` answers the level reached and how many of its wins were such replays.
# cmake -DDRIVER=... -DDATA=... -P RunLastLevel.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Drive.cmake)
file(REMOVE_RECURSE ${DATA})
set(script ${DATA}-last.drive)
file(WRITE ${script} [[
home
play 3
until ChestRewardScreen
tap claim
tap home
until ComingSoonPopup
see You have played every level
tap close
home
see Level 5000
play 2
home
see Level 5000
tap LevelPlayBtn
until Gameplay
see Level 5000
state
quit
]])
execute_process(COMMAND ${DRIVER} --data-dir ${DATA} --seed ${seed} --now 2026-03-05T10:00:00Z --level 4998
    INPUT_FILE ${script} RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
message("${answers}${errors}")
file(REMOVE_RECURSE ${DATA} ${script})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the run past the last level failed with status ${status}")
endif()

# The answers of the two `play` lines: those with a level and no window.
string(REGEX MATCHALL "[^\n]+" lines "${answers}")
set(plays "")
foreach(line ${lines})
    string(JSON level ERROR_VARIABLE noLevel GET "${line}" level)
    string(JSON window ERROR_VARIABLE noWindow GET "${line}" window)
    if(NOT noLevel AND noWindow)
        list(APPEND plays "${line}")
    endif()
endforeach()
list(LENGTH plays count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "expected the answers of two play lines, found ${count}")
endif()
list(GET plays 0 first)
list(GET plays 1 second)
field(level "${first}" level)
string(JSON replays ERROR_VARIABLE none GET "${first}" lastLevelReplays)
if(NOT level EQUAL 5001 OR NOT none)
    message(FATAL_ERROR "winning levels 4998 to 5000 should reach 5001 with no replay: ${first}")
endif()
field(level "${second}" level)
field(replays "${second}" lastLevelReplays)
if(NOT level EQUAL 5001 OR NOT replays EQUAL 2)
    message(FATAL_ERROR "two wins past the last level should replay it twice and stay at 5001: ${second}")
endif()

states(found "${answers}")
list(GET found 0 playing)
field(key "${playing}" levelKey)
if(NOT key STREQUAL "5000_0")
    message(FATAL_ERROR "the level window past the last level plays ${key}, not 5000_0")
endif()
expect_no_errors("${playing}" "the level window past the last level")
