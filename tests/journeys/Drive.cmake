# What the journey scripts share: launches of the driver on one data folder, and reading its answers.
# include() it from a script run with -DDRIVER=... -DDATA=...; `seed` (1 unless the script sets it) is
# every launch's --seed.
if(NOT DEFINED seed)
    set(seed 1)
endif()

# Sets `${out}` to the `state` answers among a launch's output: the lines that are objects with a window.
function(states out answers)
    string(REGEX MATCHALL "[^\n]+" lines "${answers}")
    set(found "")
    foreach(line ${lines})
        string(JSON window ERROR_VARIABLE none GET "${line}" window)
        if(NOT none)
            list(APPEND found "${line}")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Runs one launch on `script` at the instant `now`, with any further driver options; sets `${out}` to its
# `state` answers. A launch that fails removes the data folder and stops the test.
function(launch out now script)
    execute_process(COMMAND ${DRIVER} --data-dir ${DATA} --seed ${seed} --now ${now} ${ARGN}
        INPUT_FILE ${script} RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
    message("${answers}${errors}")
    if(NOT status EQUAL 0)
        file(REMOVE_RECURSE ${DATA})
        message(FATAL_ERROR "${script} failed with status ${status}")
    endif()
    states(found "${answers}")
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sets `${out}` to the field `name` of one state; further names reach into a nested object.
function(field out state name)
    string(JSON value GET "${state}" ${name} ${ARGN})
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Sets `${out}` to the fields that must move together (the level and the balances), one string per
# `state` answer among a launch's output, so that two moments of the game compare as strings.
function(balances out answers)
    states(found "${answers}")
    set(rows "")
    foreach(state ${found})
        set(fields "")
        foreach(name level coins lotus undo mixer superUndo)
            field(value "${state}" ${name})
            string(APPEND fields "${name} ${value} ")
        endforeach()
        list(APPEND rows "${fields}")
    endforeach()
    set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# Fails unless the game had raised no error by `state`; `what` says which state it is.
function(expect_no_errors state what)
    field(errors "${state}" errors)
    if(NOT errors EQUAL 0)
        message(FATAL_ERROR "${what}: the game raised ${errors} errors")
    endif()
endfunction()
