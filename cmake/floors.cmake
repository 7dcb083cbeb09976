# add_floor(NAME [PUBLIC libraries...] [PRIVATE libraries...])
#
# Makes the library NAME of src/NAME. Its include path holds a link to that one folder and nothing else, so a floor
# sees only itself and the floors it stands on, and an include that points upwards fails the build.
function(add_floor name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(window ${PROJECT_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${window})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${window}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${window})
    target_link_libraries(${name} ${ARGN})
endfunction()
