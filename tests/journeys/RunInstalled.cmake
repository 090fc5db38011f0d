# Installs the build into a fresh prefix and plays the launch journey with the installed driver, started
# from another folder: cmake -DBUILD=... -DPREFIX=... -DJOURNEY=... -P RunInstalled.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "install failed: ${errors}")
endif()
foreach(file bin/lumo bin/lumo-drive share/lumo-puzzle/content/settings.json
        share/applications/lumo-puzzle.desktop share/icons/hicolor/scalable/apps/lumo-puzzle.svg)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the installed tree lacks ${file}")
    endif()
endforeach()
file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
execute_process(COMMAND ${PREFIX}/bin/lumo-drive --data-dir ${PREFIX}/data --seed 1 ${JOURNEY}
    WORKING_DIRECTORY ${PREFIX}/elsewhere RESULT_VARIABLE status OUTPUT_VARIABLE answers ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${PREFIX})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed game failed with status ${status}: ${answers}${errors}")
endif()
