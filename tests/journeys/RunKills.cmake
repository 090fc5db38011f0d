# Kills at arbitrary instants of play: each next launch starts, with the level and balances the game had
# just before the kill or just after it, never a mixture of the two.
# cmake -DDRIVER=... -DDATA=... -P RunKills.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Drive.cmake)
set(base ${DATA}-base)
set(script ${DATA}-play.drive)
file(REMOVE_RECURSE ${DATA} ${base})
set(options --seed 1 --now 2026-03-05T10:00:00Z)
# Levels won one after another, with a state after each step of the way; every fifth level the home
# window opens on the decoration page, so each round goes to the Home page first. The player returns at
# level 10, from which the level-complete screen offers the way home.
set(round "tap tab-Home\nwait 0.5\ntap LevelPlayBtn\nstate\nsolve\nstate\nwait 0.5\nstate\nwait 2\nstate\nhome\nstate\n")
string(REPEAT "${round}" 8 rounds)
file(WRITE ${script} "home\nstate\n${rounds}quit\n")

function(fail message)
    file(REMOVE_RECURSE ${DATA} ${base} ${script})
    message(FATAL_ERROR "${message}")
endfunction()

execute_process(COMMAND ${DRIVER} --data-dir ${base} ${options} --level 10
    INPUT_FILE /dev/null RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    fail("the returning player could not be seeded: ${errors}")
endif()
file(COPY ${base}/ DESTINATION ${DATA})
execute_process(COMMAND ${DRIVER} --data-dir ${DATA} ${options} ${script} RESULT_VARIABLE status OUTPUT_VARIABLE answers)
if(NOT status EQUAL 0)
    fail("the uninterrupted run failed:\n${answers}")
endif()
balances(reference "${answers}")

# The kill instants, in seconds of the run's own time; the process ends with SIGKILL at each.
foreach(instant 0.3 0.55 0.8 1.05 1.3 1.55 1.8 2.05 2.3 2.55)
    file(REMOVE_RECURSE ${DATA})
    file(COPY ${base}/ DESTINATION ${DATA})
    execute_process(COMMAND ${DRIVER} --data-dir ${DATA} ${options} ${script} TIMEOUT ${instant}
        RESULT_VARIABLE status OUTPUT_VARIABLE answers)
    balances(printed "${answers}")
    list(LENGTH printed seen)
    execute_process(COMMAND ${DRIVER} --data-dir ${DATA} ${options} INPUT_FILE /dev/null
        RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        fail("after a kill at ${instant} s the game does not start: ${errors}")
    endif()
    file(WRITE ${DATA}-state.drive "state\nhome\nstate\nquit\n")
    execute_process(COMMAND ${DRIVER} --data-dir ${DATA} ${options} ${DATA}-state.drive
        RESULT_VARIABLE status OUTPUT_VARIABLE answers)
    file(REMOVE ${DATA}-state.drive)
    balances(next "${answers}")
    list(GET next 0 next)
    # Printed states end before the kill; the next one in the reference is the first the game had after it.
    math(EXPR first "${seen} - 1")
    if(first LESS 0)
        set(first 0)
    endif()
    set(found FALSE)
    foreach(index RANGE ${first} ${seen})
        list(LENGTH reference count)
        if(index LESS count)
            list(GET reference ${index} candidate)
            if(candidate STREQUAL next)
                set(found TRUE)
            endif()
        endif()
    endforeach()
    if(NOT found)
        fail("killed at ${instant} s after ${seen} states, the game starts with ${next}")
    endif()
    message("killed at ${instant} s after ${seen} states: starts with ${next}")
endforeach()
file(REMOVE_RECURSE ${DATA} ${base} ${script})
