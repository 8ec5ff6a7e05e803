# Instrumented builds. KELVO_SANITIZE builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer, so that the tests stop at the first fault; KELVO_BUILD_FUZZERS also
# adds libFuzzer's coverage hooks to every library, so that a fuzz target explores the code it calls.
# Both need clang.

option(KELVO_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KELVO_BUILD_FUZZERS "Build the libFuzzer targets of tests/fuzz (clang only; implies KELVO_SANITIZE)" OFF)

if(KELVO_BUILD_FUZZERS AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(WARNING "KELVO_BUILD_FUZZERS needs clang (CMAKE_CXX_COMPILER=clang++); the fuzz targets are left out")
  set(KELVO_BUILD_FUZZERS OFF CACHE BOOL "" FORCE)
endif()

if(KELVO_SANITIZE OR KELVO_BUILD_FUZZERS)
  # A finding stops the program, so that a test or a fuzz run fails rather than printing and going on.
  set(kelvo_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${kelvo_sanitizers})
  add_link_options(${kelvo_sanitizers})
endif()
if(KELVO_BUILD_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
