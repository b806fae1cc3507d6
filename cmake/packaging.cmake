# `cmake --install build` and `cpack --config build/CPackConfig.cmake`, which makes a Debian package. What the package
# says of itself is here; the texts that it ships are filled in from packaging/.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME cragfall)
# The game has no mail address of its own yet: this one names it and reaches nobody else.
set(CPACK_PACKAGE_CONTACT "Vorlane <packaging@cragfall.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Downhill mountain-bike racing game")
# Lines of at most 79 characters, as the package's description shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
     "A downhill mountain-bike racing game made for touch, and just as playable"
     "with mouse and keys. Drift the bends, hit the ramps and land tricks through a"
     "campaign of fifty stages and a ladder of 28 bosses. Between races your rider"
     "lives in a little house: working, training and resting for the gold, gear and"
     "tricks that win the next one. In 17 languages.")

set(data ${CMAKE_INSTALL_DATADIR}/cragfall)
set(doc ${CMAKE_INSTALL_DATADIR}/doc/cragfall)
set(texts ${PROJECT_BINARY_DIR}/packaging)
install(TARGETS cragfall DESTINATION games)
# Sprites and sounds ship baked. The fonts stay links into the packages named below.
install(DIRECTORY assets DESTINATION ${data} PATTERN sprites EXCLUDE PATTERN sounds EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked DESTINATION ${data} PATTERN fonts EXCLUDE)
# Made again relative to where they are installed, so that they hold wherever the system is mounted.
install(CODE "
  set(fonts \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${data}/baked/fonts)
  file(MAKE_DIRECTORY \${fonts})
  file(GLOB links ${PROJECT_BINARY_DIR}/baked/fonts/*)
  foreach(link IN LISTS links)
    file(READ_SYMLINK \${link} font)
    file(RELATIVE_PATH font \${CMAKE_INSTALL_PREFIX}/${data}/baked/fonts \${font})
    cmake_path(GET link FILENAME name)
    file(CREATE_LINK \${font} \${fonts}/\${name} SYMBOLIC)
  endforeach()
")
install(FILES packaging/cragfall.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/cragfall.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The copyright, the changelog and the manual page, compressed as Debian wants them.
string(TIMESTAMP released "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(packaging/copyright.in ${texts}/copyright @ONLY)
configure_file(packaging/changelog.in ${texts}/changelog @ONLY)
configure_file(packaging/cragfall.6.in ${texts}/cragfall.6 @ONLY)
foreach(text changelog cragfall.6)
  add_custom_command(OUTPUT ${texts}/${text}.gz COMMAND gzip -9nkf ${texts}/${text} DEPENDS ${texts}/${text})
endforeach()
add_custom_target(packaging_texts ALL DEPENDS ${texts}/changelog.gz ${texts}/cragfall.6.gz)
install(FILES ${texts}/copyright ${texts}/changelog.gz DESTINATION ${doc})
install(FILES ${texts}/cragfall.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libegl1, libgl1-mesa-dri, fonts-noto-core, fonts-noto-cjk, fonts-roboto-unhinted, fonts-materialdesignicons-webfont")
# Opens the options' pages in the browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
