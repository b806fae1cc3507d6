# Sprites: assets/sprites/**/*.svg become baked/sprites/. The tool itself skips what is up to date.
find_package(Threads REQUIRED)
find_file(CRAGFALL_ICON_NAMES materialdesignicons.css PATHS /usr/share/fonts-materialdesignicons-webfont/css REQUIRED)
add_executable(bake_sprites bake_sprites.cpp)
target_link_libraries(bake_sprites PRIVATE engine_core Outside::Svg Threads::Threads)
add_custom_target(baked_sprites
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake_sprites>
          ${PROJECT_SOURCE_DIR}/assets/sprites ${CRAGFALL_ICON_NAMES} ${PROJECT_BINARY_DIR}/baked/sprites
  DEPENDS bake_sprites
  COMMENT "Baking sprites")
add_dependencies(baked baked_sprites)

# Fonts: found by file name and linked into baked/fonts/, so that the game never gets a silent substitute.
file(GLOB_RECURSE installed_fonts /usr/share/fonts/*.ttf /usr/share/fonts/*.ttc)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/baked/fonts)
foreach(font RobotoCondensed-Medium.ttf RobotoCondensed-Bold.ttf Roboto-BlackItalic.ttf NotoSansThai-Bold.ttf
             NotoSansCJK-Bold.ttc NotoSansSymbols2-Regular.ttf materialdesignicons-webfont.ttf)
  set(found ${installed_fonts})
  list(FILTER found INCLUDE REGEX "/${font}$")
  if(NOT found)
    message(FATAL_ERROR "The font ${font} is not installed: run scripts/install_packages")
  endif()
  list(GET found 0 file)
  file(CREATE_LINK ${file} ${PROJECT_BINARY_DIR}/baked/fonts/${font} SYMBOLIC)
endforeach()
