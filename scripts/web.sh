#!/usr/bin/env bash
# Builds the game for a browser: the static site BUILD_DIR/web (make web).
#
#   scripts/web.sh [BUILD_DIR]      (build by default)
#
#   BUILD_DIR/wasm   the emscripten build: the driver for node (bin/kvarnus-sim.js)
#                    and the page's program (kvarnus.js, kvarnus.wasm)
#   BUILD_DIR        the native build, for the tools that draw the pictures and
#                    render the tune with the game's own code
#   BUILD_DIR/web    the site: index.html (with the screen's style and script), kvarnus.js,
#                    kvarnus.wasm, pictures/, fonts/, music/
#   BUILD_DIR/web-test  the page's test build beside it, for tests/web alone: the same
#                    page without the splash and with the test's calls
#                    (tools/web_test), its own kvarnus.js and kvarnus.wasm, and the
#                    site's pictures, fonts and tune linked in
#
# Run again, it redoes only what changed: the two builds are cmake's, and each
# part of the site is made anew only when it is older than what it is made
# from (this script among them). The tools it needs come with
# `scripts/install-deps.sh web`.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
case $build in
  /*) ;;
  *) build=$root/$build ;;
esac
wasm=$build/wasm
site=$build/web
test_site=$build/web-test
self=$root/scripts/web.sh
jobs=$(nproc 2>/dev/null || echo 2)
# Debian's interpreter, whose fontTools the install step brings, whatever
# python3 comes first on PATH.
python=/usr/bin/python3
# Debian's emscripten finds its JavaScript modules (acorn, terser) there.
export NODE_PATH=/usr/share/nodejs

# The tune, the soundfont the game plays it with (src/music/sound_font.cpp)
# and the free fonts the screens map the tables' families to (src/ui/fonts.cpp).
tune=$root/Sound/bumer_2.mid
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
liberation=/usr/share/fonts/truetype/liberation2
urw=/usr/share/fonts/opentype/urw-base35
# The Vorbis quality of the tune (oggenc -q): about 80 kbit/s.
ogg_quality=1

say() { echo "web: $*"; }
fail() {
  echo "web: $*" >&2
  exit 1
}
need() {
  command -v "$1" >/dev/null 2>&1 || fail "$1 is missing ($2); scripts/install-deps.sh web installs it"
}
need emcmake "Debian's emscripten"
need oggenc "vorbis-tools"
need pngquant "pngquant"
if ! "$python" -c 'import fontTools.subset, brotli' 2>/dev/null; then
  fail "Debian's python3-fonttools and python3-brotli are missing; scripts/install-deps.sh web installs them"
fi
[ -f "$soundfont" ] || fail "$soundfont is missing (timgm6mb-soundfont)"

# True when $1 is missing or older than any of the other files.
stale() {
  local out=$1
  shift
  [ -e "$out" ] || return 0
  local input
  for input in "$@"; do
    [ "$input" -nt "$out" ] && return 0
  done
  return 1
}

# Copies a file only when its bytes differ, so that its time stays the same.
put() {
  cmp -s "$1" "$2" 2>/dev/null || cp "$1" "$2"
}

# --- the builds ------------------------------------------------------------
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$jobs" --target kvarnus-web-pictures kvarnus-render-tune kvarnus-web-splash
pictures_tool=$build/bin/kvarnus-web-pictures
splash_tool=$build/bin/kvarnus-web-splash
tune_tool=$build/bin/kvarnus-render-tune

if [ ! -f "$wasm/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$wasm" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$wasm" -j"$jobs" --target kvarnus-sim
page_js=$(cat "$wasm/web-page.txt" 2>/dev/null || true)
test_js=$(cat "$wasm/web-test-page.txt" 2>/dev/null || true)
if [ -n "$page_js" ]; then
  cmake --build "$wasm" -j"$jobs" --target kvarnus-web kvarnus-web-test
else
  say "src/web defines no kvarnus-web target yet: the site is assembled without the page's program"
fi

mkdir -p "$site"

# --- the page's program ------------------------------------------------------
# The game library and the web screen's C++ half; the page itself (index.html,
# with its style and script) is written once the pictures are drawn.
shopt -s nullglob
page_files=(index.html)
if [ -n "$page_js" ]; then
  put "$page_js" "$site/kvarnus.js"
  put "${page_js%.js}.wasm" "$site/kvarnus.wasm"
  page_files+=(kvarnus.js kvarnus.wasm)
fi
# What the site no longer has a use for goes.
for f in "$site"/*.html "$site"/*.js "$site"/*.css "$site"/*.wasm; do
  case " ${page_files[*]} " in
    *" $(basename "$f") "*) ;;
    *) rm -f "$f" ;;
  esac
done
shopt -u nullglob

# --- the pictures ------------------------------------------------------------
# Drawn by the game's own code at every size the tables show them, then made
# smaller by pngquant where it keeps the picture (the photographs, the
# gradients): a palette of at most 256 colours, skipped where it would look
# worse than quality 65 of 100 or save nothing.
if stale "$site/pictures/pictures.json" "$pictures_tool" "$self"; then
  say "drawing the pictures"
  rm -rf "$site/pictures.new"
  "$pictures_tool" "$site/pictures.new"
  for f in "$site"/pictures.new/*.png; do
    pngquant --quality 65-100 --speed 1 --strip --skip-if-larger --force --ext .png -- "$f" ||
      case $? in 98 | 99) ;; *) fail "pngquant failed on $f" ;; esac
  done
  rm -rf "$site/pictures"
  mv "$site/pictures.new" "$site/pictures"
fi

# --- the tune ------------------------------------------------------------------
# The whole piece rendered with the game's synthesiser, as Ogg Vorbis, and its
# length, after which the page starts it again.
music=$site/music
if stale "$music/bumer_2.json" "$tune_tool" "$tune" "$soundfont" "$self"; then
  say "rendering the tune"
  mkdir -p "$music"
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  length_ms=$("$tune_tool" "$tune" "$soundfont" "$tmp/bumer_2.wav")
  case $length_ms in
    '' | *[!0-9]*) fail "kvarnus-render-tune gave no length: $length_ms" ;;
  esac
  # A fixed stream serial number: the same tune gives the same file.
  oggenc --quiet --quality "$ogg_quality" --serial 1 --output "$tmp/bumer_2.ogg" "$tmp/bumer_2.wav"
  mv "$tmp/bumer_2.ogg" "$music/bumer_2.ogg"
  printf '{"lengthMs": %s}\n' "$length_ms" >"$music/bumer_2.json"
fi

# --- the fonts -----------------------------------------------------------------
# The faces the tables' families are drawn with on the desktop, cut down to
# Latin and Cyrillic, as WOFF2, under the tables' own family names. Only the
# faces the tables use: "MS Sans Serif" plain and bold, "Monotype Corsiva"
# plain (the browser thickens it where a row is bold, as the desktop does:
# the face has no bold), "Book Antiqua" bold, "Courier New" plain. And the
# face the desktop draws the game's message boxes in, the system's own (on
# Debian DejaVu Sans), under the name the page's styles give it.
dejavu=/usr/share/fonts/truetype/dejavu
fonts=$site/fonts
faces=(
  "MS Sans Serif|400|$liberation/LiberationSans-Regular.ttf|kvarnus-sans.woff2"
  "MS Sans Serif|700|$liberation/LiberationSans-Bold.ttf|kvarnus-sans-bold.woff2"
  "Monotype Corsiva|400|$urw/Z003-MediumItalic.otf|z003.woff2"
  "Book Antiqua|700|$urw/P052-Bold.otf|p052-bold.woff2"
  "Courier New|400|$liberation/LiberationMono-Regular.ttf|kvarnus-mono.woff2"
  "Kvarnus Box Sans|400|$dejavu/DejaVuSans.ttf|kvarnus-box-sans.woff2"
)
sources=()
for face in "${faces[@]}"; do
  IFS='|' read -r _ _ source _ <<<"$face"
  [ -f "$source" ] || fail "$source is missing (fonts-liberation2, fonts-urw-base35, fonts-dejavu-core)"
  sources+=("$source")
done
if stale "$fonts/fonts.css" "${sources[@]}" "$self"; then
  say "cutting the fonts"
  rm -rf "$fonts.new"
  mkdir -p "$fonts.new"
  "$python" - "$fonts.new" "${faces[@]}" <<'PY'
import sys
from fontTools import subset
from fontTools.ttLib import TTFont

# Basic Latin and Latin-1, the punctuation and signs a text may hold, and
# Russian with the rest of the basic Cyrillic block.
UNICODE_RANGE = ("U+0000-00FF, U+0131, U+0152-0153, U+02BB-02BC, U+02C6, U+02DA, U+02DC, "
                 "U+0400-045F, U+0490-0491, U+04B0-04B1, U+2000-206F, U+2074, U+20AC, "
                 "U+2116, U+2122, U+2191, U+2193, U+2212, U+2215, U+FEFF, U+FFFD")

def codepoints(ranges):
    for part in ranges.split(","):
        first, _, last = part.strip()[2:].partition("-")
        yield from range(int(first, 16), int(last or first, 16) + 1)

# The Liberation fonts reserve their names (SIL OFL 1.1): a cut-down copy is
# a modified version and must be called otherwise.
# DejaVu's fonts keep the Bitstream Vera licence's rule alike.
RENAMED = {"Liberation Sans": "Kvarnus Sans", "Liberation Mono": "Kvarnus Mono",
           "DejaVu Sans": "Kvarnus Box Sans"}

out = sys.argv[1]
css = ["/* The game's fonts: the tables' families, drawn with free faces cut down",
       "   to Latin and Cyrillic. Licences: LICENSE.*.txt beside this file. */"]
for face in sys.argv[2:]:
    family, weight, source, target = face.split("|")
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # FontForge's time stamps
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints(UNICODE_RANGE))
    subsetter.subset(font)
    for record in font["name"].names:
        text = record.toUnicode()
        for old, new in RENAMED.items():
            text = text.replace(old, new).replace(old.replace(" ", ""), new.replace(" ", ""))
        record.string = text
    subset.save_font(font, f"{out}/{target}", options)
    css += ["@font-face {",
            f'  font-family: "{family}";',
            "  font-style: normal;",
            f"  font-weight: {weight};",
            "  font-display: block;",
            f'  src: url("{target}") format("woff2");',
            f"  unicode-range: {UNICODE_RANGE};",
            "}"]
with open(f"{out}/fonts.css", "w", encoding="utf-8") as f:
    f.write("\n".join(css) + "\n")
PY
  cp /usr/share/doc/fonts-liberation2/copyright "$fonts.new/LICENSE.liberation.txt"
  cp /usr/share/doc/fonts-urw-base35/copyright "$fonts.new/LICENSE.urw-base35.txt"
  cp /usr/share/doc/fonts-dejavu-core/copyright "$fonts.new/LICENSE.dejavu.txt"
  version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo unknown; }
  cat >"$fonts.new/README.txt" <<EOF
The game's fonts: faces of Debian's packages cut down to Latin and Cyrillic
and converted to WOFF2 with fontTools by scripts/web.sh of the game's sources.

kvarnus-sans.woff2, kvarnus-sans-bold.woff2, kvarnus-mono.woff2
  Liberation Sans Regular and Bold and Liberation Mono Regular, from
  fonts-liberation2 $(version fonts-liberation2), under the SIL Open Font
  License 1.1 (LICENSE.liberation.txt); renamed Kvarnus Sans and Kvarnus Mono,
  as the licence asks of a modified version.
z003.woff2, p052-bold.woff2
  Z003 Medium Italic and P052 Bold, from fonts-urw-base35
  $(version fonts-urw-base35), under the GNU Affero General Public License 3
  with the font exception (LICENSE.urw-base35.txt). Their source is the
  unmodified fonts of that package.
kvarnus-box-sans.woff2
  DejaVu Sans Book, from fonts-dejavu-core $(version fonts-dejavu-core), under
  the Bitstream Vera licence with DejaVu's changes in the public domain
  (LICENSE.dejavu.txt); renamed Kvarnus Box Sans, as that licence asks of a
  modified version.
EOF
  rm -rf "$fonts"
  mv "$fonts.new" "$fonts"
fi

# --- the page -----------------------------------------------------------------
# src/web/index.html with the fonts' faces, the web screen's style and its
# script in it, and, where its marker line stands, the pictures' list and the
# splash's window: no other request stands between the page and its first
# frame, the splash, drawn before the program has loaded.
splash_json=$("$splash_tool") || fail "kvarnus-web-splash failed"
KVARNUS_SPLASH=$splash_json "$python" - "$root/src/web" "$site/pictures/pictures.json" \
  "$site/index.html.new" "$root/tools/web_test/test_mode.js" "$site/index-test.html.new" \
  <<'PY' || fail "the page could not be written"
import json, os, re, sys

src, pictures, out, test_script, test_out = sys.argv[1:]
splash = os.environ["KVARNUS_SPLASH"].strip()
json.loads(splash)  # a broken table fails the build, not the page
with open(pictures, encoding="utf-8") as f:
    listed = json.dumps(json.load(f), separators=(",", ":")).replace("<", "\\u003c")
with open(f"{src}/index.html", encoding="utf-8") as f:
    page = f.read()

def text(name, closing):
    with open(f"{src}/{name}", encoding="utf-8") as f:
        body = f.read()
    if closing in body.lower():
        sys.exit(f"{name} holds '{closing}' and cannot stand in the page")
    return body

with open(f"{os.path.dirname(pictures)}/../fonts/fonts.css", encoding="utf-8") as f:
    faces = f.read().replace('url("', 'url("fonts/')

# The screen's parts (src/web/screen/), in the order the page lists them, as
# one script: the lines that list them must stand together.
listed_parts = re.findall(r'^<script src="(screen/[a-z_]+\.js)"></script>\n', page, re.M)
script = "".join(f'<script src="{name}"></script>\n' for name in listed_parts)
if not listed_parts or script not in page:
    sys.exit("src/web/index.html must list the screen's parts (screen/*.js) together")
joined = "\n".join(text(name, "</script") for name in listed_parts)

parts = {
    '<link rel="stylesheet" href="fonts/fonts.css">': "<style>\n" + faces + "</style>",
    '<link rel="stylesheet" href="screen.css">': "<style>\n" + text("screen.css", "</style") + "</style>",
    script: "<script>\n" + joined + "</script>\n",
    "<!-- the splash window (scripts/web.sh) -->":
        f'<script type="application/json" id="kv-pictures">{listed}</script>\n'
        f'<script type="application/json" id="kv-splash-table">{splash}</script>',
}
for marker in parts:
    if page.count(marker) != 1:
        sys.exit(f"src/web/index.html must hold the line {marker} once")

def write(path, parts):
    text = page
    for marker, part in parts.items():
        text = text.replace(marker, part)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)

write(out, parts)
# The test build's page: no splash (its program starts as the driver does,
# without one), and the test's calls after the screen's script.
with open(test_script, encoding="utf-8") as f:
    calls = f.read()
if "</script" in calls.lower():
    sys.exit(f"{test_script} holds '</script' and cannot stand in the page")
test_parts = dict(parts)
test_parts[script] = parts[script] + "<script>\n" + calls + "</script>\n"
test_parts["<!-- the splash window (scripts/web.sh) -->"] = (
    f'<script type="application/json" id="kv-pictures">{listed}</script>')
write(test_out, test_parts)
PY
put "$site/index.html.new" "$site/index.html"
rm -f "$site/index.html.new"

# --- the page's test build ------------------------------------------------------
# Beside the site, never in it: its page and program, and the site's pictures,
# fonts and tune as hard links (the tests' server follows no link out of the
# folder it serves).
mkdir -p "$test_site"
put "$site/index-test.html.new" "$test_site/index.html"
rm -f "$site/index-test.html.new"
if [ -n "$test_js" ]; then
  put "$test_js" "$test_site/kvarnus.js"
  put "${test_js%.js}.wasm" "$test_site/kvarnus.wasm"
fi
for part in pictures fonts music; do
  rm -rf "$test_site/$part"
  cp -al "$site/$part" "$test_site/$part" 2>/dev/null || cp -a "$site/$part" "$test_site/$part"
done

# --- what the site weighs ------------------------------------------------------
# Each part raw and as a server sends it compressed: file by file with gzip
# -9 where that makes it smaller (not the PNG, WOFF2 and Ogg files, which are
# compressed already).
sizes() {
  local raw=0 packed=0 f size gz
  while IFS= read -r -d '' f; do
    size=$(stat -c %s "$f")
    gz=$(gzip -9 -c "$f" | wc -c)
    raw=$((raw + size))
    packed=$((packed + (gz < size ? gz : size)))
  done < <(find "$@" -type f -print0)
  echo "$raw $packed"
}
kb() { awk -v b="$1" 'BEGIN { printf "%8.1f kB", b / 1024 }'; }
total_raw=0
total_packed=0
echo "web: the site in $site"
printf '  %-14s %11s %11s\n' part raw compressed
for part in "${page_files[@]}" pictures fonts music; do
  [ -e "$site/$part" ] || continue
  read -r raw packed < <(sizes "$site/$part")
  printf '  %-14s %s %s\n' "$part" "$(kb "$raw")" "$(kb "$packed")"
  total_raw=$((total_raw + raw))
  total_packed=$((total_packed + packed))
done
printf '  %-14s %s %s\n' total "$(kb "$total_raw")" "$(kb "$total_packed")"
