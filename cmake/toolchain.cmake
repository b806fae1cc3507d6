# Compiler settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initializers may leave members at their defaults. Fused multiply-adds would make a race's result depend
# on the processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 reports these falsely inside std::string and std::vector when it optimizes.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                    -Wno-maybe-uninitialized)

option(CRAGFALL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(CRAGFALL_SANITIZE)
  add_compile_options(-Og -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
else()
  add_compile_options(-O2)
endif()

# For code that runs once (scene builders, tests), where compile time matters more than speed.
function(prefer_quick_compile target level)
  if(NOT CRAGFALL_SANITIZE)
    target_compile_options(${target} PRIVATE ${level})
  endif()
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(CRAGFALL_SANITIZE)
  add_library(sanitizer_support INTERFACE)
  target_sources(sanitizer_support INTERFACE ${PROJECT_SOURCE_DIR}/tests/support/outside_leaks.cpp)
  link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_support>")
endif()
