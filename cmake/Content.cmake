# Builds content/ into bin/content, where the executables look for it. See docs/content.md.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(user_cache $ENV{XDG_CACHE_HOME})
else()
    set(user_cache $ENV{HOME}/.cache)
endif()
set(QINGYA_PICTURE_CACHE ${user_cache}/qingya/pictures CACHE PATH "Rasterised pictures, shared by all builds")

set(compiled_tables ${PROJECT_BINARY_DIR}/AllConfigData.bytes)
file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/tables/*.json)
add_custom_command(OUTPUT ${compiled_tables}
    COMMAND qingya-tables ${PROJECT_SOURCE_DIR}/content/tables ${compiled_tables}
    DEPENDS qingya-tables ${table_sources}
    COMMENT "Compiling the tables" VERBATIM)

# The tool works out for itself what has changed, so it runs on every build.
set(build_content qingya-content ${PROJECT_SOURCE_DIR}/content ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content
    ${QINGYA_PICTURE_CACHE} ${compiled_tables})

# qingya_assets does not wait for the tables, so the layers below them can be tested on their own.
add_custom_target(qingya_assets COMMAND ${build_content} COMMENT "Building the assets" VERBATIM)
add_custom_target(qingya_content ALL COMMAND ${build_content} DEPENDS ${compiled_tables}
    COMMENT "Adding the tables to the assets" VERBATIM)
add_dependencies(qingya_content qingya_assets)

add_dependencies(qingya qingya_content)
