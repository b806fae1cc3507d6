# Makes one library of each folder in layers.txt (engine/core becomes engine_core), linked to the one before it.
# Leaves the folders in CRAGFALL_LAYERS.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/layers.txt)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/layers.txt rows REGEX "^[a-z]")

add_library(basics INTERFACE)
target_include_directories(basics INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(basics INTERFACE glm::glm fmt::fmt)
target_compile_definitions(basics INTERFACE GLM_FORCE_CTOR_INIT)

set(below basics)
foreach(row IN LISTS rows)
  string(REPLACE " " ";" outside ${row})
  list(POP_FRONT outside folder)
  list(TRANSFORM outside PREPEND Outside::)
  string(REPLACE "/" "_" library ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${library} STATIC ${sources})
    target_link_libraries(${library} PUBLIC ${below} PRIVATE ${outside})
    if(folder MATCHES "^(game|content/(theme|race|screens))")
      prefer_quick_compile(${library} -O1)
    endif()
  else()
    add_library(${library} INTERFACE)
    target_link_libraries(${library} INTERFACE ${below})
  endif()
  set(below ${library})
  list(APPEND CRAGFALL_LAYERS ${folder})
endforeach()

# A save passes megabytes through the loops of these two within one frame.
if(NOT CRAGFALL_SANITIZE)
  set_source_files_properties(src/game/player/save/save_cipher.cpp src/game/player/save/json_printer.cpp
                              PROPERTIES COMPILE_OPTIONS -O3)
endif()
