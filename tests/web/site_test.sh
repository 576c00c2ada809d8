#!/usr/bin/env bash
# The site make web builds holds what the page loads: the page's files and
# program; every picture pictures.json lists, at 1x and 2x and every frame, as
# a PNG of its size in pixels, and no picture it does not list; a web font for
# each family and weight of fonts.css, with the licences beside them; the tune
# with its length; the splash's window in the page. Nothing of the page's
# test build is in the site: no kv_test_ call in its program or its page.
# The test build beside it (TEST_SITE_DIR, when given) has them, so that the
# check would see them were they there.
#
#   site_test.sh SITE_DIR [TEST_SITE_DIR]
#
# Exit status 77 (skipped) where the site is missing, except under CI=true.
set -u
site=$1
test_site=${2:-}
if [ ! -f "$site/pictures/pictures.json" ]; then
  if [ "${CI:-}" = true ]; then
    echo "FAIL: no site in $site (scripts/web.sh or make web builds it)"
    exit 1
  fi
  echo "SKIP: no site in $site (scripts/web.sh or make web builds it)"
  exit 77
fi
exec /usr/bin/python3 - "$site" "$test_site" <<'PY'
import json, os, re, struct, sys

site, test_site = sys.argv[1:]
problems = []

def need(path):
    if not os.path.isfile(os.path.join(site, path)) or os.path.getsize(os.path.join(site, path)) == 0:
        problems.append(f"{path}: missing or empty")
        return False
    return True

# The page with the screen's style and script in it, and the splash's window,
# to be drawn before the program loads.
if need("index.html"):
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        page = f.read()
    if "<style>" not in page or "kvScreen" not in page:
        problems.append("index.html: the screen's style or script is not in the page")
    found = re.search(r'<script type="application/json" id="kv-splash-table">(.*?)</script>', page, re.S)
    try:
        splash = json.loads(found.group(1)) if found else None
    except ValueError as e:
        splash = None
        problems.append(f"index.html: the splash's table is not JSON ({e})")
    if not splash or splash.get("name") != "frmZast" or not splash.get("shown") or not splash.get("rows"):
        problems.append("index.html: no shown splash window with its controls")
if os.path.exists(os.path.join(site, "kvarnus.js")) or os.path.exists(os.path.join(site, "kvarnus.wasm")):
    need("kvarnus.js")
    if need("kvarnus.wasm"):
        with open(os.path.join(site, "kvarnus.wasm"), "rb") as f:
            if f.read(4) != b"\0asm":
                problems.append("kvarnus.wasm: not WebAssembly")

# The test's calls are the test build's alone.
TEST_CALL = b"kv_test_"

def holds(path, what):
    with open(path, "rb") as f:
        return what in f.read()

for name in ("index.html", "kvarnus.js", "kvarnus.wasm"):
    path = os.path.join(site, name)
    if os.path.isfile(path) and holds(path, TEST_CALL):
        problems.append(f"{name}: holds the test build's calls ({TEST_CALL.decode()}...)")
# (The program's export names are in its loader: the WebAssembly's own are
# shortened.)
if test_site and os.path.isfile(os.path.join(test_site, "kvarnus.js")):
    for name in ("index.html", "kvarnus.js"):
        path = os.path.join(test_site, name)
        if not os.path.isfile(path) or not holds(path, TEST_CALL + b"play"):
            problems.append(f"{test_site}/{name}: the test build without its calls")

def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])

# Every picture of the index, each frame at both densities, at its size.
with open(os.path.join(site, "pictures", "pictures.json"), encoding="utf-8") as f:
    index = json.load(f)
expected = set()
for stem, entry in index.items():
    m = re.fullmatch(r"(.+)-(\d+)x(\d+)", stem)
    frames, frame_ms = entry.get("frames"), entry.get("frameMs")
    if not m or not isinstance(frames, int) or frames < 1 or not isinstance(frame_ms, int) \
            or (frames > 1) != (frame_ms > 0):
        problems.append(f"pictures.json: {stem}: {entry}")
        continue
    w, h = int(m[2]), int(m[3])
    for n in range(frames):
        base = stem if frames == 1 else f"{stem}-f{n}"
        for suffix, scale in ((".png", 1), ("@2x.png", 2)):
            name = base + suffix
            expected.add(name)
            path = os.path.join(site, "pictures", name)
            if not os.path.isfile(path):
                problems.append(f"pictures/{name}: missing")
            elif png_size(path) != (w * scale, h * scale):
                problems.append(f"pictures/{name}: {png_size(path)} pixels, not {(w * scale, h * scale)}")
for name in sorted(os.listdir(os.path.join(site, "pictures"))):
    if name != "pictures.json" and name not in expected:
        problems.append(f"pictures/{name}: not in pictures.json")
for picture in ("logo-16x16", "face.laughing-21x21", "glyph.bank-40x40", "about.photo-206x271"):
    if picture not in index:
        problems.append(f"pictures.json: no {picture}")

# The tables' families under their own names, each face a WOFF2 file.
if need("fonts/fonts.css"):
    with open(os.path.join(site, "fonts", "fonts.css"), encoding="utf-8") as f:
        css = f.read()
    faces = re.findall(r'font-family:\s*"([^"]+)";.*?font-weight:\s*(\d+);.*?url\("([^"]+)"\)', css, re.S)
    wanted = {("MS Sans Serif", "400"), ("MS Sans Serif", "700"), ("Monotype Corsiva", "400"),
              ("Book Antiqua", "700"), ("Courier New", "400"), ("Kvarnus Box Sans", "400")}
    if {(family, weight) for family, weight, _ in faces} != wanted:
        problems.append(f"fonts.css: faces {sorted((f, w) for f, w, _ in faces)}")
    for _, _, url in faces:
        if need(f"fonts/{url}"):
            with open(os.path.join(site, "fonts", url), "rb") as f:
                if f.read(4) != b"wOF2":
                    problems.append(f"fonts/{url}: not WOFF2")
    licences = [n for n in os.listdir(os.path.join(site, "fonts")) if n.startswith("LICENSE")]
    if len(licences) < 3:
        problems.append(f"fonts: licences {licences}")

# The tune plays as long as its length says: the last Ogg page's sample
# position over the Vorbis stream's rate.
def ogg_ms(path):
    with open(path, "rb") as f:
        data = f.read()
    ident = data.find(b"\x01vorbis")
    last = data.rfind(b"OggS")
    if not data.startswith(b"OggS") or ident < 0 or last < 0:
        return None
    rate = struct.unpack("<I", data[ident + 12:ident + 16])[0]
    granule = struct.unpack("<q", data[last + 6:last + 14])[0]
    return granule * 1000 / rate if rate else None

if need("music/bumer_2.ogg") and need("music/bumer_2.json"):
    with open(os.path.join(site, "music", "bumer_2.json"), encoding="utf-8") as f:
        length = json.load(f).get("lengthMs")
    played = ogg_ms(os.path.join(site, "music", "bumer_2.ogg"))
    if not isinstance(length, int) or length <= 0 or played is None or abs(played - length) > 30:
        problems.append(f"music: lengthMs {length}, the Ogg file plays {played} ms")

for p in problems:
    print("FAIL", p)
if problems:
    sys.exit(1)
print(f"PASS: the page, {len(index)} pictures in {len(expected)} files, the fonts and the tune")
PY
