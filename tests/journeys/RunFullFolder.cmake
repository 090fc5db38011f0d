# A data folder that has no room left: under a limit on the size of the files the game may write (and
# with SIGXFSZ ignored, so that a write past it fails as on a full disk), a returning player plays on. The
# game reports the writes that fail and loses nothing already saved: the next launch, with room again,
# starts with the level and balances of before those levels or of after them, never a mixture.
# cmake -DDRIVER=... -DDATA=... -P RunFullFolder.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Drive.cmake)
set(base ${DATA}-base)
set(script ${DATA}-play.drive)
file(REMOVE_RECURSE ${DATA} ${base})
set(options --seed 1 --now 2026-03-05T10:00:00Z)

function(fail message)
    file(REMOVE_RECURSE ${DATA} ${base} ${script})
    message(FATAL_ERROR "${message}")
endfunction()

# A returning player who has played before, so that every file exists and has its size.
file(WRITE ${script} "home\nplay 2\nhome\nstate\nquit\n")
execute_process(COMMAND ${DRIVER} --data-dir ${base} ${options} --level 12 ${script}
    RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    fail("the returning player could not be seeded:\n${answers}${errors}")
endif()
balances(seeded "${answers}")

file(WRITE ${script} "home\nstate\nplay 3\nhome\nstate\nquit\n")
file(WRITE ${DATA}-state.drive "state\nhome\nstate\nquit\n")
# Limits in blocks of 512 bytes, and what the game does under them: with no room for the preferences'
# shared memory it cannot start and says so in one line; with room for that alone it plays on.
foreach(limit "1;refuses" "64;plays")
    list(GET limit 0 blocks)
    list(GET limit 1 outcome)
    file(REMOVE_RECURSE ${DATA})
    file(COPY ${base}/ DESTINATION ${DATA})
    execute_process(COMMAND sh -c "ulimit -f ${blocks} && trap '' XFSZ && exec \"$@\"" sh
            ${DRIVER} --data-dir ${DATA} ${options} ${script}
        RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
    string(REGEX MATCHALL "\n" lines "${errors}")
    list(LENGTH lines count)
    if(outcome STREQUAL "refuses")
        if(status EQUAL 0 OR NOT errors MATCHES "^lumo-drive: [^\n]*preferences[^\n]*\n$")
            fail("with files limited to ${blocks} blocks the game neither starts nor says why in one line:\n${errors}")
        endif()
    elseif(NOT status EQUAL 0)
        fail("with files limited to ${blocks} blocks the game does not play on, status ${status}:\n${answers}${errors}")
    elseif(NOT errors MATCHES "(^|\n)lumo: [^\n]*(saving|cannot be saved)")
        fail("with files limited to ${blocks} blocks the failed writes go unreported:\n${errors}")
    endif()
    balances(played "${answers}")
    set(before "${seeded}")
    set(after "${seeded}")
    if(played)
        list(GET played -1 after)
    endif()
    if(outcome STREQUAL "plays" AND before STREQUAL after)
        fail("with files limited to ${blocks} blocks three levels changed nothing: ${before}")
    endif()
    execute_process(COMMAND ${DRIVER} --data-dir ${DATA} ${options} ${DATA}-state.drive
        RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        fail("with room again after a limit of ${blocks} blocks the game does not start:\n${answers}${errors}")
    endif()
    balances(next "${answers}")
    list(GET next 0 next)
    if(NOT next STREQUAL before AND NOT next STREQUAL after)
        fail("after a limit of ${blocks} blocks the game starts with ${next}, neither ${before} nor ${after}")
    endif()
    message("files limited to ${blocks} blocks: ${outcome}, ${count} lines reported, from ${before}to ${after}; "
        "with room again ${next}")
endforeach()
file(REMOVE_RECURSE ${DATA} ${base} ${script} ${DATA}-state.drive)
