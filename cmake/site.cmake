# The game for a browser, the static site (make web, scripts/web.sh): the
# target kvarnus-site builds KVARNUS_WEB_DIR and, beside it, the page's test
# build KVARNUS_WEB_TEST_DIR. Not a part of the default build: it needs
# emscripten, pngquant, vorbis-tools, fontTools and terser (scripts/install-deps.sh
# web).
#
# Each part is a command of its own with what it is made from, so a second
# build redoes only what changed:
#   the program      the emscripten build in KVARNUS_WASM_DIR, a build of its
#                    own that is asked every time and relinks what changed
#   pictures/        drawn anew when kvarnus-web-pictures changes
#   music/           rendered anew when the tune, its soundfont or
#                    kvarnus-render-tune change
#   fonts/           cut anew when a face changes
#   index.html       written anew when the page, its style, a part of its
#                    script, the test's calls, the splash (kvarnus-web-splash),
#                    the pictures' list, the fonts or the program's size
#                    change; the test build's page with it
#   icons/           the manifest's icons, drawn anew when the logo changes
#   sw.js            the service worker, written anew when any file of the
#                    site changes (its version is a hash of them all)
set(KVARNUS_WASM_DIR ${CMAKE_BINARY_DIR}/wasm CACHE PATH
  "The emscripten build the web tests run (scripts/web.sh builds it)")
set(KVARNUS_WEB_DIR ${CMAKE_BINARY_DIR}/web CACHE PATH
  "The site the browser tests load (scripts/web.sh builds it)")
set(KVARNUS_WEB_TEST_DIR ${CMAKE_BINARY_DIR}/web-test CACHE PATH
  "The page's test build beside the site, which the browser tests play (scripts/web.sh builds it)")

set(site_dir ${KVARNUS_WEB_DIR})
set(site_test_dir ${KVARNUS_WEB_TEST_DIR})
set(site_wasm_dir ${KVARNUS_WASM_DIR})
set(site_tools ${PROJECT_SOURCE_DIR}/tools/web)
# Debian's interpreter, whose fontTools the install step brings, whatever
# python3 comes first on PATH.
set(site_python /usr/bin/python3)

# --- the program: the game library and the web screen's C++ half
cmake_host_system_information(RESULT site_jobs QUERY NUMBER_OF_LOGICAL_CORES)
add_custom_target(kvarnus-web-program
  COMMAND bash ${site_tools}/build_program.sh ${PROJECT_SOURCE_DIR} ${site_wasm_dir} ${site_jobs}
  BYPRODUCTS ${site_wasm_dir}/bin/kvarnus.js ${site_wasm_dir}/bin/kvarnus.wasm
             ${site_wasm_dir}/web-test/kvarnus.js ${site_wasm_dir}/web-test/kvarnus.wasm
  COMMENT "The emscripten build"
  VERBATIM USES_TERMINAL)
add_custom_command(OUTPUT ${site_dir}/kvarnus.js ${site_dir}/kvarnus.wasm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${site_wasm_dir}/bin/kvarnus.js ${site_wasm_dir}/bin/kvarnus.wasm ${site_dir}
  DEPENDS ${site_wasm_dir}/bin/kvarnus.js ${site_wasm_dir}/bin/kvarnus.wasm
  COMMENT "The page's program" VERBATIM)
add_custom_command(OUTPUT ${site_test_dir}/kvarnus.js ${site_test_dir}/kvarnus.wasm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site_test_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${site_wasm_dir}/web-test/kvarnus.js ${site_wasm_dir}/web-test/kvarnus.wasm
          ${site_test_dir}
  DEPENDS ${site_wasm_dir}/web-test/kvarnus.js ${site_wasm_dir}/web-test/kvarnus.wasm
  COMMENT "The test build's program" VERBATIM)

# --- the pictures, at 1x and 2x
add_custom_command(OUTPUT ${site_dir}/pictures/pictures.json
  COMMAND bash ${site_tools}/draw_pictures.sh $<TARGET_FILE:kvarnus-web-pictures> ${site_dir}/pictures
  DEPENDS kvarnus-web-pictures ${site_tools}/draw_pictures.sh
  COMMENT "Drawing the pictures" VERBATIM)

# --- the tune, as Ogg Vorbis at quality 1 (about 80 kbit/s), with the
# soundfont the game plays it with (src/music/sound_font.cpp)
set(site_tune ${PROJECT_SOURCE_DIR}/Sound/bumer_2.mid)
set(site_soundfont /usr/share/sounds/sf2/TimGM6mb.sf2)
set(site_tune_inputs ${site_tune} ${site_tools}/render_tune.sh)
if(EXISTS ${site_soundfont})
  list(APPEND site_tune_inputs ${site_soundfont})
endif()
add_custom_command(OUTPUT ${site_dir}/music/bumer_2.json ${site_dir}/music/bumer_2.ogg
  COMMAND bash ${site_tools}/render_tune.sh $<TARGET_FILE:kvarnus-render-tune> ${site_tune}
          ${site_soundfont} 1 ${site_dir}/music
  DEPENDS kvarnus-render-tune ${site_tune_inputs}
  COMMENT "Rendering the tune" VERBATIM)

# --- the fonts
# The faces the tables' families are drawn with on the desktop (src/ui/fonts.cpp),
# under the tables' own family names. Only the faces the tables use: "MS Sans
# Serif" plain and bold, "Monotype Corsiva" plain (the browser thickens it
# where a row is bold, as the desktop does: the face has no bold), "Book
# Antiqua" bold, "Courier New" plain. And the face the desktop draws the
# game's message boxes in, the system's own (on Debian DejaVu Sans), under
# the name the page's styles give it.
set(site_liberation /usr/share/fonts/truetype/liberation2)
set(site_urw /usr/share/fonts/opentype/urw-base35)
set(site_dejavu /usr/share/fonts/truetype/dejavu)
set(site_faces
  "MS Sans Serif|400|${site_liberation}/LiberationSans-Regular.ttf|kvarnus-sans.woff2"
  "MS Sans Serif|700|${site_liberation}/LiberationSans-Bold.ttf|kvarnus-sans-bold.woff2"
  "Monotype Corsiva|400|${site_urw}/Z003-MediumItalic.otf|z003.woff2"
  "Book Antiqua|700|${site_urw}/P052-Bold.otf|p052-bold.woff2"
  "Courier New|400|${site_liberation}/LiberationMono-Regular.ttf|kvarnus-mono.woff2"
  "Kvarnus Box Sans|400|${site_dejavu}/DejaVuSans.ttf|kvarnus-box-sans.woff2")
# A face that is missing makes the command say which packages to install.
set(site_font_inputs ${site_tools}/cut_fonts.py)
foreach(face ${site_faces})
  string(REPLACE "|" ";" site_face_fields "${face}")
  list(GET site_face_fields 2 site_face_source)
  if(EXISTS ${site_face_source})
    list(APPEND site_font_inputs ${site_face_source})
  endif()
endforeach()
add_custom_command(OUTPUT ${site_dir}/fonts/fonts.css
  COMMAND ${site_python} ${site_tools}/cut_fonts.py ${site_dir}/fonts ${site_faces}
  DEPENDS ${site_font_inputs}
  COMMENT "Cutting the fonts" VERBATIM)

# --- the page and the test build's page
file(GLOB site_script_parts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/web/screen/*.js)
add_custom_command(OUTPUT ${site_dir}/index.html ${site_test_dir}/index.html
  COMMAND ${site_python} ${site_tools}/write_page.py $<TARGET_FILE:kvarnus-web-splash>
          ${PROJECT_SOURCE_DIR}/src/web ${site_dir}/pictures/pictures.json ${site_dir}/fonts/fonts.css
          ${PROJECT_SOURCE_DIR}/tools/web_test/test_mode.js ${site_dir}/index.html
          ${site_test_dir}/index.html ${site_dir}/kvarnus.wasm
  DEPENDS kvarnus-web-splash ${site_tools}/write_page.py ${PROJECT_SOURCE_DIR}/src/web/index.html
          ${PROJECT_SOURCE_DIR}/src/web/screen.css ${site_script_parts}
          ${PROJECT_SOURCE_DIR}/tools/web_test/test_mode.js
          ${site_dir}/pictures/pictures.json ${site_dir}/fonts/fonts.css ${site_dir}/kvarnus.wasm
  COMMENT "Writing the page" VERBATIM)

# --- installing: the manifest, its icons (the logo as the game draws it,
# kvarnus-render-icons of cmake/package.cmake) and the service worker, which
# keeps every file of the site for offline play (src/web/sw.js)
set(site_background 1f3d5c)
set(site_icons ${site_dir}/icons/kvarnus-192.png ${site_dir}/icons/kvarnus-512.png
               ${site_dir}/icons/kvarnus-maskable-512.png)
add_custom_command(OUTPUT ${site_icons}
  COMMAND bash ${site_tools}/render_icons.sh $<TARGET_FILE:kvarnus-render-icons> ${site_background}
          ${site_dir}/icons
  DEPENDS kvarnus-render-icons ${site_tools}/render_icons.sh
  COMMENT "Drawing the site's icons" VERBATIM)
add_custom_command(OUTPUT ${site_dir}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/src/web/manifest.webmanifest
          ${site_dir}/manifest.webmanifest
  DEPENDS ${PROJECT_SOURCE_DIR}/src/web/manifest.webmanifest
  COMMENT "The site's manifest" VERBATIM)
# Every file the site serves but the worker itself: the page's, and every
# file of its folders.
set(site_served index.html kvarnus.js kvarnus.wasm manifest.webmanifest pictures fonts music icons)
add_custom_command(OUTPUT ${site_dir}/sw.js
  COMMAND ${site_python} ${site_tools}/write_worker.py ${site_dir} ${PROJECT_SOURCE_DIR}/src/web/sw.js
          ${site_dir}/sw.js ${site_served}
  DEPENDS ${site_tools}/write_worker.py ${PROJECT_SOURCE_DIR}/src/web/sw.js
          ${site_dir}/index.html ${site_dir}/kvarnus.js ${site_dir}/kvarnus.wasm
          ${site_dir}/manifest.webmanifest ${site_icons} ${site_dir}/pictures/pictures.json
          ${site_dir}/fonts/fonts.css ${site_dir}/music/bumer_2.json ${site_dir}/music/bumer_2.ogg
  COMMENT "Writing the service worker" VERBATIM)

# --- the site's pictures, fonts and tune in the test build
set(site_test_links ${CMAKE_BINARY_DIR}/web-test-parts.stamp)
add_custom_command(OUTPUT ${site_test_links}
  COMMAND bash ${site_tools}/link_test_parts.sh ${site_dir} ${site_test_dir} ${site_test_links}
  DEPENDS ${site_tools}/link_test_parts.sh ${site_dir}/pictures/pictures.json
          ${site_dir}/fonts/fonts.css ${site_dir}/music/bumer_2.json
  COMMENT "Linking the site's parts into the test build" VERBATIM)

add_custom_target(kvarnus-site
  DEPENDS ${site_dir}/kvarnus.js ${site_dir}/kvarnus.wasm ${site_dir}/index.html
          ${site_dir}/pictures/pictures.json ${site_dir}/fonts/fonts.css ${site_dir}/music/bumer_2.json
          ${site_dir}/manifest.webmanifest ${site_icons} ${site_dir}/sw.js
          ${site_test_dir}/kvarnus.js ${site_test_dir}/kvarnus.wasm ${site_test_dir}/index.html
          ${site_test_links})
add_dependencies(kvarnus-site kvarnus-web-program)
