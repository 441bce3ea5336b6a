# Fuzz build: every target of the tree is instrumented for libFuzzer's coverage and checked by the
# address and undefined-behaviour sanitizers, so a fault in core code shows where it happens.
# Needs clang; see scripts/run-fuzz.sh.
option(QUORVEL_FUZZ "Build the fuzz targets (clang, libFuzzer, ASan, UBSan)" OFF)

if(QUORVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUORVEL_FUZZ needs clang++ (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(QUORVEL_SANITIZERS address,undefined)
  # No recovery: the first report ends the run, so the fuzzer counts it as a crash.
  add_compile_options(-fsanitize=fuzzer-no-link,${QUORVEL_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUORVEL_SANITIZERS})
endif()
