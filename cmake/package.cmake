# Installation and the Debian package. `make package` (cpack -G DEB in build/)
# writes build/kvarnus_VERSION_ARCH.deb. Installed under PREFIX (/usr in the
# package):
#
#   games/kvarnus                      the launcher, packaging/kvarnus.sh: it
#                                      starts the game in the player's folder
#   lib/kvarnus/kvarnus                the game itself
#   lib/kvarnus/kvarnus-music.so       its music (FluidSynth), loaded from
#                                      beside the game when the music starts
#   share/games/kvarnus/Sound/         the tune
#   share/applications/, share/metainfo/, share/icons/hicolor/
#                                      the menu entry, the software-centre
#                                      description and the icons
#
# The launcher finds the game and the tune from its own place, so these
# folders must move together.

find_package(Qt6 REQUIRED COMPONENTS Widgets)

set(KVARNUS_APP_ID io.github.kvarnus.Kvarnus)
set(KVARNUS_ICON_NAME kvarnus)
set(KVARNUS_ICON_SIZES 16 24 32 48 64 128 256)
set(KVARNUS_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)

# The icons: the logo as the game paints it, rendered into PNGs at build time
# by a small program made of the picture sources alone.
file(GLOB KVARNUS_ICON_PICTURE_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/ui/pictures*.cpp)
add_executable(kvarnus-render-icons
  ${PROJECT_SOURCE_DIR}/tools/art/render_icons.cpp ${KVARNUS_ICON_PICTURE_SOURCES})
target_include_directories(kvarnus-render-icons PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(kvarnus-render-icons PRIVATE Qt6::Widgets)

set(KVARNUS_ICON_FILES)
foreach(size ${KVARNUS_ICON_SIZES})
  list(APPEND KVARNUS_ICON_FILES
    ${KVARNUS_ICON_DIR}/${size}x${size}/apps/${KVARNUS_ICON_NAME}.png)
endforeach()
add_custom_command(OUTPUT ${KVARNUS_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:kvarnus-render-icons> ${KVARNUS_ICON_DIR} ${KVARNUS_ICON_NAME}
          ${KVARNUS_ICON_SIZES}
  DEPENDS kvarnus-render-icons
  COMMENT "Rendering the menu icons from the logo"
  VERBATIM)
add_custom_target(kvarnus-icons ALL DEPENDS ${KVARNUS_ICON_FILES})

# What gets installed.
install(TARGETS kvarnus kvarnus-music
  RUNTIME DESTINATION lib/kvarnus
  LIBRARY DESTINATION lib/kvarnus)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/kvarnus.sh
  DESTINATION games RENAME kvarnus)
install(FILES ${PROJECT_SOURCE_DIR}/Sound/bumer_2.mid DESTINATION share/games/kvarnus/Sound)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KVARNUS_APP_ID}.desktop
  DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KVARNUS_APP_ID}.metainfo.xml
  DESTINATION share/metainfo)
install(DIRECTORY ${KVARNUS_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${KVARNUS_ICON_NAME}.svg
  DESTINATION share/icons/hicolor/scalable/apps)

# The package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvarnus)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kvarnus developers")
set(CPACK_PACKAGE_CONTACT "Kvarnus developers <kvarnus@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "life simulation of a computer fan (in Russian)")
set(CPACK_PACKAGE_DESCRIPTION [[
Кварнус is a single-player game about a computer fan. Start with 12000 in
cash and a mood that drops every second: buy hardware and software until
the computer boots, take jobs on its Internet, keep the wages in the bank
and cheer yourself up at the disco or on a date.

The texts are in Russian and meant for grown-ups: they mention drinking,
sex and prostitution, the chat is crude, and the game-over message tells
of a suicide.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from the binary; the soundfont of the music and the fonts the
# screens are mapped to are read at run time and named here. The Russian
# toolkit texts (button captions of the message boxes) are welcome but not
# needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "timgm6mb-soundfont | fluid-soundfont-gm, fonts-liberation2, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
