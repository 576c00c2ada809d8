#!/usr/bin/env python3
"""Writes the site's page and the test build's page.

    write_page.py SPLASH_TOOL SRC_DIR PICTURES_JSON FONTS_CSS TEST_SCRIPT OUT TEST_OUT PROGRAM

src/web/index.html with the fonts' faces, the web screen's style and its
script in it, and, where its marker line stands, the pictures' list and the
splash's window and every window's size (as SPLASH_TOOL, kvarnus-web-splash,
prints them): no other
request stands between the page and its first frame, the splash, drawn before
the program has loaded, and the size of the program (PROGRAM, kvarnus.wasm),
by which the splash shows its download. The test build's page has no splash (its program
starts as the driver does, without one), and the test's calls after the
screen's script. The screen's script is cut down by terser (compressed, its
inner names shortened; the top-level names, which the test's calls use, kept):
on a phone's link it is most of the page's bytes before the splash.
"""
import json
import os
import re
import shutil
import subprocess
import sys

splash_tool, src, pictures, fonts_css, test_script, out, test_out, program = sys.argv[1:]
splash, sizes = subprocess.run([splash_tool], check=True, capture_output=True,
                               text=True).stdout.strip().split("\n")
json.loads(splash), json.loads(sizes)  # a broken table fails the build, not the page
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


with open(fonts_css, encoding="utf-8") as f:
    faces = f.read().replace('url("', 'url("fonts/')

# The screen's parts (src/web/screen/), in the order the page lists them, as
# one script: the lines that list them must stand together.
listed_parts = re.findall(r'^<script src="(screen/[a-z_]+\.js)"></script>\n', page, re.M)
script = "".join(f'<script src="{name}"></script>\n' for name in listed_parts)
if not listed_parts or script not in page:
    sys.exit("src/web/index.html must list the screen's parts (screen/*.js) together")
joined = "\n".join(text(name, "</script") for name in listed_parts)


def minified(script):
    terser = shutil.which("terser")
    if not terser:
        sys.exit("terser is missing (scripts/install-deps.sh web installs it)")
    # Debian's terser finds its modules there whichever node runs it.
    env = dict(os.environ)
    env["NODE_PATH"] = os.pathsep.join(p for p in (env.get("NODE_PATH"), "/usr/share/nodejs") if p)
    done = subprocess.run([terser, "--compress", "--mangle"], input=script, env=env,
                          check=True, stdout=subprocess.PIPE, text=True).stdout
    if "</script" in done.lower():
        sys.exit("the screen's script, cut down, holds '</script' and cannot stand in the page")
    return done


joined = minified(joined)

SPLASH_MARKER = "<!-- the splash window (scripts/web.sh) -->"
parts = {
    '<link rel="stylesheet" href="fonts/fonts.css">': "<style>\n" + faces + "</style>",
    '<link rel="stylesheet" href="screen.css">': "<style>\n" + text("screen.css", "</style") + "</style>",
    script: "<script>\n" + joined + "</script>\n",
    SPLASH_MARKER:
        f'<script type="application/json" id="kv-pictures">{listed}</script>\n'
        f'<script type="application/json" id="kv-splash-table">{splash}</script>\n'
        f'<script type="application/json" id="kv-window-sizes">{sizes}</script>\n'
        f'<script type="application/json" id="kv-program">{{"bytes":{os.path.getsize(program)}}}</script>',
}
for marker in parts:
    if page.count(marker) != 1:
        sys.exit(f"src/web/index.html must hold the line {marker} once")


def write(path, parts):
    text = page
    for marker, part in parts.items():
        text = text.replace(marker, part)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".new", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".new", path)


with open(test_script, encoding="utf-8") as f:
    calls = f.read()
if "</script" in calls.lower():
    sys.exit(f"{test_script} holds '</script' and cannot stand in the page")
test_parts = dict(parts)
test_parts[script] = parts[script] + "<script>\n" + calls + "</script>\n"
test_parts[SPLASH_MARKER] = f'<script type="application/json" id="kv-pictures">{listed}</script>'

write(out, parts)
write(test_out, test_parts)
