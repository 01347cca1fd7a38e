set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Everything is included by its path from the root.
include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)

# gcc's undefined-behaviour sanitizer leaves out float-to-integer conversions that overflow: they
# are asked for by name.
if(CORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# Everything is instrumented for the fuzzer; only the fuzz targets link its driver. Coroutines
# trip clang's function sanitizer, which the fuzz targets do not need.
if(CORVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The test programs link several times faster with mold.
find_program(MOLD_LINKER mold)
if(MOLD_LINKER AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to every source file in the folder and below it.
function(corvane_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library corvane_<name> of a folder; the other arguments are what it links with.
function(corvane_layer name folder)
  corvane_sources(sources ${folder})
  add_library(corvane_${name} STATIC ${sources})
  target_link_libraries(corvane_${name} ${ARGN})
endfunction()
