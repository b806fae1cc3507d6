# Item icons: photographs of the models become baked/icons/. Only the whole game waits for them, so that the tests of a
# lower folder need not build the models.
add_executable(bake_icons bake_icons.cpp)
target_link_libraries(bake_icons PRIVATE content_models engine_platform)
add_custom_command(OUTPUT icons.stamp
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake_icons> ${PROJECT_BINARY_DIR}/baked/icons
  COMMAND ${CMAKE_COMMAND} -E touch icons.stamp
  DEPENDS content_models engine_render
          ${PROJECT_SOURCE_DIR}/assets/tables/ItemLookOutData.json ${PROJECT_SOURCE_DIR}/assets/clips/poses.clips
  COMMENT "Baking item icons")
add_custom_target(baked_icons DEPENDS icons.stamp)
add_dependencies(app baked_icons)
