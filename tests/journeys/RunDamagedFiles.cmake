# Every file of the data folder, the settings laid over the game's own and the remote configuration they
# name, damaged one at a time: cut short, one bit flipped, emptied, swapped for rubbish. Each time the game
# starts and plays a level, or says in one line why it cannot and exits non-zero. A data file that it cannot
# read is kept as NAME.damaged, byte for byte; the event logs, which it only appends to, keep what they held.
# cmake -DDRIVER=... -DDATA=... -P RunDamagedFiles.cmake
set(base ${DATA}-base)
set(files ${DATA}-files)
file(REMOVE_RECURSE ${DATA} ${base} ${files})
file(MAKE_DIRECTORY ${files})
get_filename_component(content ${DRIVER} DIRECTORY)
set(remote ${files}/remote.json)
set(settings ${files}/settings.json)
file(COPY_FILE ${content}/content/remote_config.json ${remote})
file(WRITE ${settings} "{\"remoteConfig\": \"${remote}\"}\n")
# Last on the line: --settings takes every word after it.
set(options --seed 1 --now 2026-03-05T10:00:00Z --settings ${settings})

function(fail message)
    file(REMOVE_RECURSE ${DATA} ${base} ${files})
    message(FATAL_ERROR "${message}")
endfunction()

# Each case is FILE|DAMAGE|OUTCOME; the outcomes:
#   starts   the game starts; a file it set aside holds the damaged bytes
#   kept     the game starts, and the damaged file is kept aside as NAME.damaged
#   appended the game starts, and the file begins with the damaged bytes
#   refuses  one line on standard error that names the file, and a non-zero status
set(cases
    "playerData.dat|cut|kept" "playerData.dat|flip|starts" "playerData.dat|empty|kept" "playerData.dat|rubbish|kept"
    "roomData_1.dat|cut|kept" "roomData_1.dat|flip|starts" "roomData_1.dat|empty|kept" "roomData_1.dat|rubbish|kept"
    "preferences.db|cut|kept" "preferences.db|flip|starts" "preferences.db|empty|starts" "preferences.db|rubbish|kept"
    "notifications.json|cut|kept" "notifications.json|flip|starts" "notifications.json|empty|kept"
    "notifications.json|rubbish|kept"
    "remote_config.json|cut|kept" "remote_config.json|flip|starts" "remote_config.json|empty|kept"
    "remote_config.json|rubbish|kept"
    "device_id|cut|kept" "device_id|flip|starts" "device_id|empty|kept" "device_id|rubbish|kept"
    "analytics/attribution.jsonl|cut|appended" "analytics/backend.jsonl|flip|appended"
    "analytics/product.jsonl|empty|appended" "analytics/social.jsonl|rubbish|appended"
    "settings|cut|refuses" "settings|flip|starts" "settings|empty|refuses" "settings|rubbish|refuses"
    "remote|cut|starts" "remote|flip|starts" "remote|empty|starts" "remote|rubbish|starts")

# Damages `path` in place.
function(damage path how)
    file(SIZE ${path} size)
    math(EXPR half "${size} / 2")
    if(how STREQUAL "cut")
        execute_process(COMMAND truncate -s ${half} ${path} RESULT_VARIABLE status)
    elseif(how STREQUAL "flip")
        file(READ ${path} byte OFFSET ${half} LIMIT 1 HEX)
        math(EXPR value "0x${byte} ^ 4")
        math(EXPR high "${value} / 64")
        math(EXPR middle "${value} / 8 % 8")
        math(EXPR low "${value} % 8")
        execute_process(COMMAND sh -c "printf '\\${high}${middle}${low}' | dd of='${path}' bs=1 seek=${half} conv=notrunc status=none"
            RESULT_VARIABLE status)
    elseif(how STREQUAL "empty")
        file(WRITE ${path} "")
        set(status 0)
    else()
        # Bytes of no format of the game's: the start of the driver itself.
        execute_process(COMMAND head -c 4096 ${DRIVER} OUTPUT_FILE ${path}.rubbish RESULT_VARIABLE status)
        file(RENAME ${path}.rubbish ${path})
    endif()
    if(NOT status EQUAL 0)
        fail("${path} could not be damaged (${how})")
    endif()
endfunction()

# A returning player who has played, furnished a room and quit, so that the folder holds every file.
file(WRITE ${files}/seed.drive "home\nplay 10\nhome\ntap tab-CustomizePlace\nwait 2\ntap cleanUp\nwait 3\n"
    "tap Room1-01\nwait 1\ntap buy\nwait 5\nhome\nquit\n")
execute_process(COMMAND ${DRIVER} --data-dir ${base} ${files}/seed.drive --level 30 ${options}
    RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    fail("the returning player could not be seeded:\n${answers}${errors}")
endif()
# Every file of the folder has its cases.
file(GLOB_RECURSE held RELATIVE ${base} ${base}/*)
list(REMOVE_ITEM held .lock)
foreach(name ${held})
    if(NOT cases MATCHES "(^|;)${name}\\|")
        fail("the data folder holds ${name}, which no case damages")
    endif()
endforeach()

file(WRITE ${files}/play.drive "home\nstate\nplay 1\nquit\n")
file(COPY_FILE ${settings} ${files}/settings.good)
file(COPY_FILE ${remote} ${files}/remote.good)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 how)
    list(GET case 2 outcome)
    set(what "${name} ${how}")
    file(REMOVE_RECURSE ${DATA})
    file(COPY ${base}/ DESTINATION ${DATA})
    file(COPY_FILE ${files}/settings.good ${settings})
    file(COPY_FILE ${files}/remote.good ${remote})
    if(name MATCHES "^(settings|remote)$")
        set(path ${${name}})
    else()
        set(path ${DATA}/${name})
    endif()
    if(NOT EXISTS ${path})
        fail("${what}: the game keeps no ${name}")
    endif()
    damage(${path} ${how})
    file(COPY_FILE ${path} ${files}/damaged)
    execute_process(COMMAND ${DRIVER} --data-dir ${DATA} ${files}/play.drive ${options}
        RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
    if(outcome STREQUAL "refuses")
        get_filename_component(file ${path} NAME)
        if(status EQUAL 0 OR NOT errors MATCHES "^lumo-drive: [^\n]*${file}[^\n]*\n$")
            fail("${what}: status ${status}, not a refusal in one line that names ${file}:\n${errors}")
        endif()
        message("${what}: refuses: ${errors}")
        continue()
    endif()
    if(NOT status EQUAL 0)
        fail("${what}: the game does not start and play, status ${status}:\n${answers}${errors}")
    endif()
    set(aside ${path}.damaged)
    if(outcome STREQUAL "kept" AND NOT EXISTS ${aside})
        fail("${what}: the game started without keeping the damaged file as ${name}.damaged")
    endif()
    if(EXISTS ${aside})
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${aside} ${files}/damaged RESULT_VARIABLE differs)
        if(differs)
            fail("${what}: ${name}.damaged does not hold the damaged bytes")
        endif()
        set(outcome "kept")
    endif()
    if(outcome STREQUAL "appended")
        file(SIZE ${files}/damaged size)
        file(READ ${files}/damaged before HEX)
        if(size EQUAL 0)
            set(after "")
        else()
            file(READ ${path} after LIMIT ${size} HEX)
        endif()
        if(NOT after STREQUAL before)
            fail("${what}: the game wrote over what the file held")
        endif()
    endif()
    string(STRIP "${errors}" errors)
    message("${what}: ${outcome} ${errors}")
endforeach()
file(REMOVE_RECURSE ${DATA} ${base} ${files})
