# `cmake --install build` and `cpack --config build/CPackConfig.cmake`, which makes a Debian package.
include(GNUInstallDirs)

set(data ${CMAKE_INSTALL_DATADIR}/cragfall)
install(TARGETS cragfall DESTINATION games)
# Sprites and sounds ship baked. The fonts stay links into the packages named below.
install(DIRECTORY assets DESTINATION ${data} PATTERN sprites EXCLUDE PATTERN sounds EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked DESTINATION ${data})
install(FILES packaging/cragfall.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/cragfall.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cragfall)
set(CPACK_PACKAGE_CONTACT Vorlane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Downhill mountain-bike racing game")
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
