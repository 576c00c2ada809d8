# Installation and the Debian package. `make package` (cpack -G DEB in build/)
# writes build/kvarnus_VERSION_ARCH.deb. Installed under PREFIX (/usr in the
# package):
#
#   games/kvarnus                      the launcher, packaging/kvarnus.sh: it
#                                      starts the game in the player's folder
#   lib/kvarnus/kvarnus                the game itself
#   lib/kvarnus/kvarnus-music.so       its music (FluidSynth), loaded from
#                                      beside the game when the music starts
#   lib/kvarnus/kvarnus-sound-probe    the check of the audio device, run by
#                                      the game from beside itself before it
#                                      loads the music, so that ALSA never
#                                      loads into the game without a device
#   share/games/kvarnus/Sound/         the tune
#   share/applications/, share/metainfo/, share/icons/hicolor/
#                                      the menu entry, the software-centre
#                                      description and the icons
#   share/doc/kvarnus/copyright        the licence, GPL-3+, in Debian's
#                                      machine-readable format
#   share/doc/kvarnus/changelog.gz     packaging/changelog, gzip -9n
#   share/man/man6/kvarnus.6.gz        the manual page, packaging/kvarnus.6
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

# The changelog and the manual page go in compressed, without a name or a
# time stamp in the gzip header, so that the same sources give the same
# package.
set(KVARNUS_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(KVARNUS_GZIPPED)
foreach(file changelog kvarnus.6)
  add_custom_command(OUTPUT ${KVARNUS_DOC_DIR}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KVARNUS_DOC_DIR}
    COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh
            ${PROJECT_SOURCE_DIR}/packaging/${file} ${KVARNUS_DOC_DIR}/${file}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND KVARNUS_GZIPPED ${KVARNUS_DOC_DIR}/${file}.gz)
endforeach()
add_custom_target(kvarnus-docs ALL DEPENDS ${KVARNUS_GZIPPED})

# What gets installed.
install(TARGETS kvarnus kvarnus-music kvarnus-sound-probe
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
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${KVARNUS_DOC_DIR}/changelog.gz
  DESTINATION share/doc/kvarnus)
install(FILES ${KVARNUS_DOC_DIR}/kvarnus.6.gz DESTINATION share/man/man6)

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
# The soundfont of the music and the fonts the screens are mapped to are read
# at run time and named here; the libraries the game, its music module and
# its device check link are added by dpkg-shlibdeps when cpack runs
# (packaging/depends.cmake.in).
# cpack's own scan is off: it takes the music module in lib/kvarnus for a
# shared library on the linker's path and adds ldconfig calls to the
# maintainer scripts, which a private module must not have. The Russian
# toolkit texts (button captions of the message boxes) are welcome but not
# needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "timgm6mb-soundfont | fluid-soundfont-gm, fonts-liberation2, fonts-urw-base35")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackDepends.cmake
  INPUT ${PROJECT_SOURCE_DIR}/packaging/depends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackDepends.cmake)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
