# How everything is compiled, and the one way in which a folder becomes a target.

option(DROVANTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DROVANTA_WERROR "Treat warnings as errors" OFF)
option(DROVANTA_FUZZ "Build the fuzz targets as libFuzzer programs; needs clang, with DROVANTA_SANITIZE" OFF)
option(DROVANTA_SANITIZE_THREADS "Build with ThreadSanitizer; needs clang, without DROVANTA_SANITIZE" OFF)
if(DROVANTA_SANITIZE AND DROVANTA_SANITIZE_THREADS)
    message(FATAL_ERROR "ThreadSanitizer cannot share a build with AddressSanitizer: choose DROVANTA_SANITIZE or "
                        "DROVANTA_SANITIZE_THREADS")
endif()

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
if(DROVANTA_SANITIZE_THREADS)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# The hardening a distribution gives its packages, in every build: a canary on the stack, probes that keep a large
# frame from jumping past the guard page, marked branch targets and a shadow stack where compiler and processor have
# them, and a table of imports that is bound at start and then made read-only. Where the flags given from outside
# (CXXFLAGS, CPPFLAGS and LDFLAGS when first configured) already decide one of these, theirs stands.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
function(drovanta_harden flag decided_by)
    string(MAKE_C_IDENTIFIER "DROVANTA_TAKES${flag}" takes)
    check_cxx_compiler_flag(${flag} ${takes})
    if(${takes} AND NOT CMAKE_CXX_FLAGS MATCHES "${decided_by}")
        add_compile_options(${flag})
    endif()
endfunction()
function(drovanta_harden_link flag decided_by)
    string(MAKE_C_IDENTIFIER "DROVANTA_LINKS${flag}" takes)
    check_linker_flag(CXX ${flag} ${takes})
    if(${takes} AND NOT CMAKE_EXE_LINKER_FLAGS MATCHES "${decided_by}")
        add_link_options(${flag})
    endif()
endfunction()
drovanta_harden(-fstack-protector-strong "-f(no-)?stack-protector")
drovanta_harden(-fstack-clash-protection "-f(no-)?stack-clash-protection")
drovanta_harden(-fcf-protection "-f(no-)?cf-protection")
drovanta_harden_link(-Wl,-z,relro "-z,(no)?relro")
drovanta_harden_link(-Wl,-z,now "-z,(now|lazy)")

# The checked string and memory functions, in the optimised builds only: the headers warn that they cannot check
# without optimisation. The sanitizer builds go without them, as the sanitizers do not watch the checked functions
# and would miss faults in what they copy. Some compilers define the macro of their own accord, and would warn of it
# defined twice.
set(DROVANTA_OPTIMISED_CONFIGS Release RelWithDebInfo MinSizeRel)
if(NOT DROVANTA_SANITIZE AND NOT DROVANTA_SANITIZE_THREADS AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    list(JOIN DROVANTA_OPTIMISED_CONFIGS "," configs)
    add_compile_options("$<$<CONFIG:${configs}>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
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
