# The kinds of target that the project is made of.

# Headers that nearly every file needs, compiled once for each set of flags.
function(add_precompiled_header name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <deque> <filesystem>
        <functional> <map> <memory> <mutex> <optional> <ranges> <set> <span> <stop_token> <string> <thread>
        <typeindex> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>
        <platform/assets/AssetLibrary.h> <platform/assets/Template.h> <platform/container/Container.h>
        <platform/core/Color.h> <platform/core/Log.h> <platform/core/Signal.h> <platform/reflection/TypeRegistry.h>
        <platform/scene/Node.h> <platform/tasks/TaskCompletionSource.h> <platform/tasks/Waits.h> ${ARGN})
endfunction()

# Under the sanitizers the code that runs every frame is still optimised a little, or journeys would crawl.
set(HOT_OPTIONS $<$<CONFIG:Debug>:-O1>)

add_precompiled_header(precompiled)
add_precompiled_header(precompiled_hot)
target_compile_options(precompiled_hot PRIVATE ${HOT_OPTIONS})

# add_floor(name [FOLDERS folder...] [SOURCES file...] [HOT] PUBLIC target... [PRIVATE target...])
function(add_floor name)
    cmake_parse_arguments(FLOOR "HOT" "" "FOLDERS;SOURCES;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM FLOOR_FOLDERS REPLACE "(.+)" "src/\\1/*.cpp")
    list(TRANSFORM FLOOR_SOURCES PREPEND "src/")
    set(sources ${FLOOR_SOURCES})
    if(FLOOR_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${FLOOR_FOLDERS})
        list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
        list(APPEND sources ${found})
    endif()
    add_library(${name} STATIC ${sources} cmake/Precompiled.cpp)
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${FLOOR_PUBLIC} PRIVATE ${FLOOR_PRIVATE})
    if(FLOOR_HOT)
        target_compile_options(${name} PRIVATE ${HOT_OPTIONS})
        target_precompile_headers(${name} REUSE_FROM precompiled_hot)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# add_program(name SOURCES pattern... LINKS target... [PRECOMPILED header-target])
function(add_program name)
    cmake_parse_arguments(PROGRAM "" "PRECOMPILED" "SOURCES;LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROGRAM_SOURCES})
    if(NOT sources)
        return()
    endif()
    if(NOT PROGRAM_PRECOMPILED)
        set(PROGRAM_PRECOMPILED precompiled)
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINKS})
    target_precompile_headers(${name} REUSE_FROM ${PROGRAM_PRECOMPILED})
endfunction()
