# The page in real browsers: Debian's chromium and Debian's firefox-esr,
# headless, driven through puppeteer-core (tests/web/package-lock.json; the
# DevTools protocol for chromium, WebDriver BiDi for firefox), which the tests
# install themselves into ${CMAKE_BINARY_DIR}/web-tests with
# `npm ci --ignore-scripts` the first time (no browser is downloaded). Each
# test runs once in each browser, as NAME.chromium and NAME.firefox; each is
# skipped (77) where the site KVARNUS_WEB_DIR or its browser is missing,
# except under CI=true, where that is a failure. Firefox takes a few seconds
# more than chromium for each test (it starts slower and plays a little
# slower): on 15 cores the firefox ones take about 80 seconds together, the
# two serial ones (real time, pictures) 45 of them.
#
# Not in the sanitized build: the page is the same site there, and its run
# would say nothing about the sanitized code.
if(KVARNUS_SANITIZE)
  return()
endif()

find_program(KVARNUS_NODE NAMES node nodejs)
set(web_test_env "KVARNUS_WEB_TEST_MODULES=${CMAKE_BINARY_DIR}/web-tests")
set(web_browsers chromium firefox)

# web_node_test(NAME SCRIPT ARG...): the test runs SCRIPT of this folder
# under node; without node, the same skip (or, under CI, failure) with its
# reason.
function(web_node_test name script)
  if(KVARNUS_NODE)
    add_test(NAME ${name} COMMAND ${KVARNUS_NODE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${script} ${ARGN})
  else()
    add_test(NAME ${name}
      COMMAND bash -c "echo 'node is not installed (make test-deps installs it)'; [ \"\${CI:-}\" = true ] && exit 1; exit 77")
  endif()
endfunction()

# web_browser_test(NAME SCRIPT TIMEOUT SECONDS [RUN_SERIAL] ARGS ARG...):
# NAME.chromium and NAME.firefox, each SCRIPT with ARGs in that browser
# (KVARNUS_BROWSER, tests/web/lib/browser.js); "{browser}" in an ARG is the
# browser's name (a folder of pictures for each).
function(web_browser_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RUN_SERIAL" "TIMEOUT" "ARGS")
  foreach(browser ${web_browsers})
    string(REPLACE "{browser}" "${browser}" args "${arg_ARGS}")
    web_node_test(${name}.${browser} ${script} ${args})
    set_tests_properties(${name}.${browser} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${arg_TIMEOUT}
      RUN_SERIAL ${arg_RUN_SERIAL} ENVIRONMENT "${web_test_env};KVARNUS_BROWSER=${browser}")
  endforeach()
endfunction()

# Every scenario file played through the page's test build (the site's page
# with the test's calls, on virtual time, KVARNUS_WEB_TEST_DIR): each event
# a DOM event on its control's element, each expect on a control checked on
# the page (its attributes, its place) and in the game. The page must pass
# them all and pass as many expect lines as the native driver on the same
# files, so that no check goes missing on the way. About a minute; a page
# that hangs costs each file a minute, hence the timeout.
#
# Files that cannot be played through a page are left out here, each with
# its reason (and listed in docs/web.md with the page's contract): none.
set(web_scenarios_left_out)
file(GLOB web_scenarios CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/scenarios/*.scn)
foreach(left_out ${web_scenarios_left_out})
  list(REMOVE_ITEM web_scenarios ${PROJECT_SOURCE_DIR}/tests/scenarios/${left_out})
endforeach()

# The files the driver refuses (tests/scenarios/errors) stop through the
# page at the line the driver stops at.
file(GLOB web_scenario_errors CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/scenarios/errors/*.scn)

web_browser_test(web.scenarios scenarios_test.js TIMEOUT 600
  ARGS $<TARGET_FILE:kvarnus-sim> ${KVARNUS_WEB_TEST_DIR} ${web_scenarios})
web_browser_test(web.scenario_errors errors_test.js TIMEOUT 600
  ARGS ${KVARNUS_WEB_TEST_DIR} ${web_scenario_errors})

# The page as a player opens it, on real time: frozen as a hidden tab is, it
# goes on with every wake it missed; the tune comes after the first click;
# a save survives a reload, whether a click or a key made it, and moves
# between the page and the headless driver both ways; a file that is no save
# or a storage that refuses the save leaves the save as it was; two tabs each
# load the newest save either made, read at the moment of the click; the page
# starts without site data and takes no input before it has loaded; boxes and
# modal windows take the focus and give it back (this last in the page's
# test build); the players' page offers no test call and lets no virtual
# time pass. About 20 seconds, alone, as it counts real seconds.
web_browser_test(web.real_time real_time_test.js TIMEOUT 180 RUN_SERIAL
  ARGS ${KVARNUS_WEB_DIR} $<TARGET_FILE:kvarnus-sim> ${KVARNUS_WEB_TEST_DIR})

# The page's pictures of the main window, the hardware shop, a message box
# and the desktop beside the desktop game's of the same states under Xvfb,
# compared region by region (tests/web/lib/compare.js says how and why so);
# the pictures and where they differ go to build/screenshots/web/BROWSER.
# Firefox's pictures are held to the same numbers as chromium's, as both are
# as near Qt's: of the 1.3 million pixels compared 84 differ in Firefox and 68
# in chromium, at most 21 in one region (the whole main window, which may
# have 253). About 15 seconds in each browser; it runs alone, as the desktop
# game's clicks wait on its clock.
if(TARGET kvarnus)
  web_browser_test(web.screenshots screenshots.js TIMEOUT 180 RUN_SERIAL
    ARGS ${KVARNUS_WEB_TEST_DIR} $<TARGET_FILE:kvarnus> ${PROJECT_SOURCE_DIR}/Sound
         ${CMAKE_BINARY_DIR}/screenshots/web/{browser})
endif()

# The page's test build on a phone, upright (390x844) and turned (844x390),
# played by touch alone and turned mid-game: the whole window on the screen,
# a shop's price on the first tap and the purchase on the second, the marks'
# tap areas a finger's size (the smallest printed), the bank by touch, and
# Tab going round inside a modal window. Its pictures go to
# build/screenshots/touch/BROWSER. About 10 seconds.
web_browser_test(web.touch touch_test.js TIMEOUT 120
  ARGS ${KVARNUS_WEB_TEST_DIR} ${CMAKE_BINARY_DIR}/screenshots/touch/{browser})

# The players' page kept for offline play (src/web/sw.js): on a slow link the
# splash shows the program's download; the first visit keeps the whole site;
# with the server stopped the game starts, plays and saves; a new version put
# on the server while a tab is open leaves the tab as it is, the page says it
# is ready, and the next start takes it with the save as it was. Served from
# a copy of the site, which it changes. About 15 seconds.
web_browser_test(web.offline offline_test.js TIMEOUT 180 ARGS ${KVARNUS_WEB_DIR})

# The events of the Qt screen's same-state test (tests/ui/same_state_test.cpp)
# played through the page's test build with real DOM events and through the
# headless driver: every control of every window shows on the page, read from
# its DOM, what the game's view says (text, colour, shown, enabled, focus,
# press, ARIA role, name and description, cursor, hint, place, bar, entry
# value), and the game's view in the page is the driver's. About 5 seconds.
web_browser_test(web.same_view same_view_test.js TIMEOUT 120
  ARGS ${KVARNUS_WEB_TEST_DIR} $<TARGET_FILE:kvarnus-driver-views> ${PROJECT_SOURCE_DIR}/tests/ui/same_state_test.cpp)

# What a screen reader is told on the page is what the game says, in the
# page's live region; a hidden window sends the page nothing until it shows,
# and then shows what the game has; the focus a window gives itself shows
# nothing. The page's test build, about 5 seconds.
web_browser_test(web.told told_test.js TIMEOUT 120 ARGS ${KVARNUS_WEB_TEST_DIR})
