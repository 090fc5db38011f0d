# Random play on several seeds, from a new player and from returning players at levels 12, 35 and 910,
# with ads that fill and ads that fail: no error, and the way home stays open every time.
# cmake -DDRIVER=... -DDATA=... -P RunMonkeys.cmake
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
set(noFill ${DATA}-no-fill.json)
file(WRITE ${noFill} "{\"ads\": {\"fill\": false}}\n")
file(WRITE ${DATA}-monkey.drive "monkey 1000\nhome\nexpect window \"MainNavigation\"\nexpect errors 0\nquit\n")

# Each run: seed, highest level, whether ads fill.
foreach(run "2;1;ON" "3;12;OFF" "4;35;ON" "5;910;OFF")
    list(GET run 0 seed)
    list(GET run 1 level)
    list(GET run 2 fill)
    set(options --seed ${seed} --now 2026-03-05T10:00:00Z)
    if(level GREATER 1)
        list(APPEND options --level ${level})
    endif()
    if(NOT fill)
        list(APPEND options --settings ${noFill})
    endif()
    file(REMOVE_RECURSE ${DATA})
    execute_process(COMMAND ${DRIVER} --data-dir ${DATA} ${options} INPUT_FILE ${DATA}-monkey.drive
        RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        file(REMOVE_RECURSE ${DATA} ${noFill} ${DATA}-monkey.drive)
        message(FATAL_ERROR "seed ${seed} from level ${level}, ads filling ${fill}: status ${status}\n${answers}${errors}")
    endif()
    message("seed ${seed} from level ${level}, ads filling ${fill}: home and no error")
endforeach()
file(REMOVE_RECURSE ${DATA} ${noFill} ${DATA}-monkey.drive)
