# Every .cpp file below the given folders.
function(qingya_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(qingya_precompile target)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
endfunction()

# The library qingya_<name>, made of src/<name> or of the FOLDERS named. What it USES is passed on to
# the layers after it; what it uses PRIVATELY stays out of its public headers.
function(qingya_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;USES;PRIVATELY" ${ARGN})
    if(NOT layer_FOLDERS)
        set(layer_FOLDERS ${name})
    endif()
    list(TRANSFORM layer_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/src/)
    qingya_sources(sources ${layer_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()

    add_library(qingya_${name} STATIC ${sources})
    target_include_directories(qingya_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qingya_${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATELY})
    set_target_properties(qingya_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    qingya_precompile(qingya_${name})
endfunction()

add_custom_target(qingya_includes ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}/src -P ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake
    COMMENT "Checking who includes whom")
