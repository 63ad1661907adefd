# The game's rules and their tests, built for another processor and run under its emulator: typed ids and saved
# state, the conversion of bound numbers, characters' stats, skills and items, and battles. They stand on a small part
# of the platform, with no window, sound, network or keyring, so few libraries are needed (the armhf lines of
# packages.txt). A rule that comes to need more fails to link here.
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
foreach(package fmt glm nlohmann_json pugixml spdlog GTest)
    find_package(${package} CONFIG REQUIRED)
endforeach()

include(cmake/Targets.cmake)

# Under qemu-arm, UBSan's check of dynamic types overflows the stack at once; the x86-64 builds keep that check.
add_compile_options(-fno-sanitize=vptr)

add_floor(platform
    FOLDERS platform/assets platform/container platform/core platform/json platform/reflection platform/scene
        platform/tasks
    SOURCES platform/Engine.cpp platform/device/Files.cpp
    PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads
    PRIVATE OpenSSL::Crypto pugixml::pugixml spdlog::spdlog)
add_floor(backend SOURCES backend/Content.cpp PUBLIC platform)
add_floor(foundation FOLDERS foundation PUBLIC platform)
add_floor(databinding SOURCES databinding/conversion/DefaultConverter.cpp PUBLIC platform)
add_floor(features
    FOLDERS characters/catalogue characters/clothes characters/inventory characters/levelup characters/rewards
        characters/skills characters/stats characters/tags battle/config battle/flow battle/model
    PUBLIC foundation)

enable_testing()
include(GoogleTest)
set_target_properties(GTest::gtest GTest::gmock GTest::gmock_main PROPERTIES INTERFACE_COMPILE_OPTIONS "")
add_precompiled_header(precompiled_tests <gmock/gmock.h> <gtest/gtest.h>)

add_library(rules_support STATIC cmake/Precompiled.cpp tests/support/platform/EngineTest.cpp
    tests/support/platform/TemporaryFolder.cpp tests/support/foundation/FoundationTest.cpp
    tests/support/features/CharacterServices.cpp)
target_include_directories(rules_support PUBLIC tests)
target_link_libraries(rules_support PUBLIC features databinding backend GTest::gmock)
target_precompile_headers(rules_support REUSE_FROM precompiled_tests)

# These draw screens, move bars or log in to the local backend.
set(tests_left_out characters/CharacterLoginTests.cpp characters/inventory/ResourceWidgetTests.cpp
    characters/rewards/RewardsDisplayTests.cpp battle/BattlePaceTests.cpp battle/BattleFormationTests.cpp)

# add_rule_tests(folder subfolder...): the tests in those subfolders of tests/<folder>/ become <folder>_tests.
function(add_rule_tests folder)
    set(patterns tests/${folder}/*.cpp)
    if(ARGN)
        list(TRANSFORM ARGN REPLACE "(.+)" "tests/${folder}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests ${patterns})
    list(REMOVE_ITEM sources ${tests_left_out})
    list(TRANSFORM sources PREPEND tests/)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE rules_support GTest::gmock_main)
    target_precompile_headers(${folder}_tests REUSE_FROM precompiled_tests)
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        NO_PRETTY_VALUES WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

add_rule_tests(platform assets container core json reflection scene tasks)
add_rule_tests(foundation eventbus game)
add_rule_tests(databinding conversion)
add_rule_tests(characters)
add_rule_tests(battle)
