# Compiler, warnings and sanitizers, the same for every target.

# g++ 12 destroys a temporary twice in `co_await f(Event{...})`, and reflection reads member names as clang prints them.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Duskmere needs clang 19 or later. Run ./play or ./test, or configure with a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Battle rules depend on each float operation being rounded on its own.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_compile_options(-pthread)
add_link_options(-fuse-ld=mold)

set(DUSKMERE_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(DUSKMERE_SANITIZERS)
    add_compile_options(-fsanitize=${DUSKMERE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DUSKMERE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
