# Three launches of the driver on one data folder: cmake -DDRIVER=... -DDATA=... -P RunRestarts.cmake
# A restart after a proper quit keeps the level, the balances, the three switches and the lives timer; a
# kill in the middle of a level leaves a folder the next launch starts from, with the level and balances
# of just before or just after, and the lives timer still running.
include(${CMAKE_CURRENT_LIST_DIR}/Drive.cmake)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})

set(scripts ${DATA}-scripts)
file(MAKE_DIRECTORY ${scripts})
# The settings window's switches turn music, sound and vibration off; one level is won and the next lost,
# which costs one life.
file(WRITE ${scripts}/first.drive "home\ntap settings\nwait 1\ntap music\ntap sound\ntap vibration\nwait 1\nhome\n"
    "tap LevelPlayBtn\nsolve\nuntil GameOverScreen\nhome\ntap LevelPlayBtn\nlose\nhome\nstate\nquit\n")
# Killed straight after a win, while the level-end screens still settle the rewards.
file(WRITE ${scripts}/second.drive "home\nstate\ntap LevelPlayBtn\nsolve\nstate\nkill\n")
file(WRITE ${scripts}/third.drive "home\nstate\nquit\n")

# A life comes back 30 minutes after the loss: not yet at the restart, by the launch after the kill.
launch(first 2026-03-05T10:00:00Z ${scripts}/first.drive --level 12)
launch(second 2026-03-05T10:05:00Z ${scripts}/second.drive)
launch(third 2026-03-05T10:45:00Z ${scripts}/third.drive)
file(REMOVE_RECURSE ${DATA} ${scripts})

list(GET first -1 quitState)
list(GET second 0 restartState)
list(GET second -1 killedAfter)
list(GET third -1 nextState)
foreach(name level coins lotus undo mixer superUndo lives music settings)
    field(quitValue "${quitState}" ${name})
    field(restartValue "${restartState}" ${name})
    if(NOT quitValue STREQUAL restartValue)
        message(FATAL_ERROR "after a restart ${name} is ${restartValue}, before it ${quitValue}")
    endif()
endforeach()
field(level "${quitState}" level)
field(lives "${quitState}" lives)
field(music "${quitState}" music)
string(JSON settings GET "${quitState}" settings)
string(JSON sound GET "${settings}" sound)
string(JSON vibration GET "${settings}" vibration)
if(NOT level EQUAL 13 OR NOT lives EQUAL 4 OR NOT music STREQUAL "[]" OR sound OR vibration)
    message(FATAL_ERROR "one won and one lost level and the switches off left level ${level}, lives ${lives}, "
        "music ${music}, switches ${settings}")
endif()
# The lives timer ran on through the restart and the kill: one life back in the 45 minutes.
field(nextLives "${nextState}" lives)
math(EXPR wanted "${lives} + 1")
if(NOT nextLives EQUAL wanted)
    message(FATAL_ERROR "45 minutes after the loss, past a kill, lives are ${nextLives}, not ${wanted}")
endif()
# After the kill: all of one side, never a mixture.
foreach(side restartState killedAfter)
    set(same TRUE)
    foreach(name level coins lotus undo mixer superUndo)
        field(sideValue "${${side}}" ${name})
        field(nextValue "${nextState}" ${name})
        if(NOT sideValue STREQUAL nextValue)
            set(same FALSE)
        endif()
    endforeach()
    if(same)
        message("after the kill the game starts as it was at ${side}")
        return()
    endif()
endforeach()
message(FATAL_ERROR "after a kill the game starts with ${nextState}, neither ${restartState} nor ${killedAfter}")
