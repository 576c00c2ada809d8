#!/usr/bin/env python3
"""The site's manifest, its icons and its service worker (web.manifest).

    manifest_test.py SITE_DIR

The manifest holds what installing the game needs, each field as a case of
the table below; every icon it names is a PNG of the size it says, and the
sizes and purposes a home screen asks for are there; the page links the
manifest with the same theme colour; the worker lists every file of the
site with its SHA-256 as it is now, so that a site changed after its worker
was written fails here and not on a player's phone.
Exit status 77 (skipped) where the site is missing, except under CI=true.
"""
import hashlib
import json
import os
import re
import struct
import sys

site = sys.argv[1]
if not os.path.isfile(os.path.join(site, "manifest.webmanifest")):
    why = f"no site with a manifest in {site} (scripts/web.sh or make web builds it)"
    print(("FAIL: " if os.environ.get("CI") == "true" else "SKIP: ") + why)
    sys.exit(1 if os.environ.get("CI") == "true" else 77)

problems = []
with open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8") as f:
    manifest = json.load(f)

FIELDS = [
    ("name", lambda v: v == "Кварнус"),
    ("short_name", lambda v: v == "Кварнус"),
    ("lang", lambda v: v == "ru"),
    ("start_url", lambda v: v == "./"),
    ("scope", lambda v: v == "./"),
    ("display", lambda v: v == "standalone"),
    # Either way up: the page fits a phone held upright too, and asks to turn it.
    ("orientation", lambda v: v == "any"),
    ("theme_color", lambda v: re.fullmatch(r"#[0-9a-f]{6}", v or "") is not None),
    ("background_color", lambda v: re.fullmatch(r"#[0-9a-f]{6}", v or "") is not None),
]
for field, good in FIELDS:
    if not good(manifest.get(field)):
        problems.append(f"manifest: {field} is {manifest.get(field)!r}")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


offered = set()
for icon in manifest.get("icons", []):
    path = os.path.join(site, icon.get("src", ""))
    size = png_size(path) if os.path.isfile(path) else None
    if size is None:
        problems.append(f"icon {icon.get('src')}: missing or not a PNG")
        continue
    if icon.get("type") != "image/png" or icon.get("sizes") != f"{size[0]}x{size[1]}":
        problems.append(f"icon {icon['src']}: is {size[0]}x{size[1]}, the manifest says "
                        f"{icon.get('sizes')} {icon.get('type')}")
    for purpose in icon.get("purpose", "any").split():
        offered.add((icon.get("sizes"), purpose))
for wanted in [("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")]:
    if wanted not in offered:
        problems.append(f"manifest: no {wanted[1]} icon of {wanted[0]}")

with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
    page = f.read()
if '<link rel="manifest" href="manifest.webmanifest">' not in page:
    problems.append("index.html: does not link the manifest")
theme = re.search(r'<meta name="theme-color" content="([^"]*)">', page)
if not theme or theme.group(1) != manifest.get("theme_color"):
    problems.append("index.html: its theme colour is not the manifest's")

with open(os.path.join(site, "sw.js"), encoding="utf-8") as f:
    worker = f.read()
found = re.search(r"^const SITE = (\{.*?\});$", worker, re.M | re.S)
listed = json.loads(found.group(1)) if found else {}
if not re.fullmatch(r"[0-9a-f]{16}", listed.get("version", "")):
    problems.append(f"sw.js: no version ({listed.get('version')!r})")
present = {}
for folder, _, entries in os.walk(site):
    for entry in entries:
        path = os.path.join(folder, entry)
        name = os.path.relpath(path, site).replace(os.sep, "/")
        if name != "sw.js":
            with open(path, "rb") as f:
                present[name] = hashlib.sha256(f.read()).hexdigest()
files = listed.get("files", {})
for name in sorted(set(present) | set(files)):
    if name not in files:
        problems.append(f"sw.js: does not keep {name}")
    elif name not in present:
        problems.append(f"sw.js: keeps {name}, which the site does not have")
    elif files[name] != present[name]:
        problems.append(f"sw.js: {name} has changed since the worker was written")

for p in problems:
    print("FAIL:", p)
print(f"{len(problems)} problems" if problems else "the manifest, its icons and the worker hold")
sys.exit(1 if problems else 0)
