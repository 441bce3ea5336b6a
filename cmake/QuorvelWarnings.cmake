# Shared warning set for every target of the project.
option(QUORVEL_WARNINGS_AS_ERRORS
  "Fail the build on any warning in src/, conversions between number types included" OFF)

function(quorvel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
  # Only the program's own code is held to it: tests and benchmarks convert freely in their tables.
  get_target_property(target_dir ${target} SOURCE_DIR)
  set(src_dir "${PROJECT_SOURCE_DIR}/src")
  cmake_path(IS_PREFIX src_dir "${target_dir}" NORMALIZE in_src)
  if(QUORVEL_WARNINGS_AS_ERRORS AND in_src)
    target_compile_options(${target} PRIVATE -Werror -Wconversion -Wsign-conversion)
  endif()
endfunction()
