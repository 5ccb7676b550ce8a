# How everything is compiled, and the one way in which a folder becomes a target.

option(DROVANTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DROVANTA_WERROR "Treat warnings as errors" OFF)
option(DROVANTA_FUZZ "Build the fuzz targets as libFuzzer programs; needs clang, with DROVANTA_SANITIZE" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-add: a recorded route must replay to the same pixel on every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wno-missing-field-initializers
                    -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)  # fires on correct std::string concatenation
endif()
if(DROVANTA_WERROR)
    add_compile_options(-Werror)
endif()
if(DROVANTA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(DROVANTA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# ccache takes a $ in its settings for the start of a variable's name, and has no way to escape one, so where the
# sources' path holds one the base is the nearest folder above them whose path has none. Every path below the base
# is made relative all the same; the root would make the system's headers relative too.
find_program(CCACHE ccache)
if(CCACHE)
    set(base ${PROJECT_SOURCE_DIR})
    while(base MATCHES [[\$]])
        cmake_path(GET base PARENT_PATH base)
    endwhile()
    if(base STREQUAL "/")
        set(base "")
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${base}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)

# file(GLOB) or file(GLOB_RECURSE), as `mode` says, of the patterns in that folder. file() would read a [, * or ? in
# the folder's own path as a pattern too, and find nothing there, or another folder's files; in brackets of its own
# each stands for itself. Below a pattern no folder is named `.`, so none is left in the path.
function(drovanta_glob variable mode folder)
    string(REGEX REPLACE "([[*?])" "[\\1]" folder "${folder}")
    set(patterns)
    foreach(pattern IN LISTS ARGN)
        cmake_path(SET pattern NORMALIZE "${folder}/${pattern}")
        list(APPEND patterns ${pattern})
    endforeach()
    file(${mode} found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Sets `variable` to every source file in and below the given folders.
function(drovanta_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    drovanta_glob(sources GLOB_RECURSE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Most of a small file's compile time goes into the standard headers.
function(drovanta_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory>
        <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <vector> ${ARGN})
endfunction()

# Names the sources that use std::regex, whose inside GCC wrongly suspects when the sanitizers are on.
function(drovanta_uses_regex)
    if(DROVANTA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
    endif()
endfunction()
