# The game loads everything from one folder: content/ as it is, plus what the builders make of it.
set(LUMO_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
add_custom_command(
    OUTPUT content.stamp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/content ${LUMO_CONTENT_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch content.stamp
    DEPENDS ${content_files}
    COMMENT "Copying content")
add_custom_target(content ALL DEPENDS content.stamp)

# TARGET loads the content folder, so it links once the folder is filled. A dependency on the content
# target instead would hold back its compiling until the tools that fill the folder had been built.
function(lumo_needs_content target)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/content.stamp)
endfunction()

# Runs `lumo-tools COMMAND content/ <content folder>` whenever a file below one of the INPUTS folders changes.
# Relinking the tool alone does not run it again.
function(lumo_content_builder command)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INPUTS")
    list(TRANSFORM arg_INPUTS PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM arg_INPUTS APPEND /*)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
    add_custom_command(
        OUTPUT ${command}.stamp
        COMMAND lumo-tools ${command} ${PROJECT_SOURCE_DIR}/content ${LUMO_CONTENT_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${command}.stamp
        DEPENDS ${inputs}
        COMMENT "Running ${command}")
    add_custom_target(${command} DEPENDS ${command}.stamp)
    add_dependencies(content ${command})
endfunction()
