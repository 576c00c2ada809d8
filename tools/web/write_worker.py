#!/usr/bin/env python3
"""Writes the site's service worker.

    write_worker.py SITE_DIR TEMPLATE OUT NAME...

TEMPLATE (src/web/sw.js) with its line `const SITE = { version: '', files: {} };`
filled in: each NAME of SITE_DIR (a file, or a folder for every file under
it) with its SHA-256, and the site's version, a hash of the worker's own code
and of every name with its hash. So any change to a file the site serves
gives a new worker, which the browser takes as an update, and the same files
give the same worker byte for byte.
"""
import hashlib
import json
import os
import sys

site, template, out, *names = sys.argv[1:]
LINE = "const SITE = { version: '', files: {} };\n"


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


files = {}
for name in names:
    top = os.path.join(site, name)
    if os.path.isfile(top):
        files[name] = digest(top)
        continue
    if not os.path.isdir(top):
        sys.exit(f"write_worker.py: {top} is not in the site")
    for folder, _, entries in os.walk(top):
        for entry in entries:
            path = os.path.join(folder, entry)
            files[os.path.relpath(path, site).replace(os.sep, "/")] = digest(path)
files = dict(sorted(files.items()))

with open(template, encoding="utf-8") as f:
    code = f.read()
if code.count(LINE) != 1:
    sys.exit(f"{template} must hold the line {LINE.strip()} once")
version = hashlib.sha256(code.encode("utf-8"))
for name, sha in files.items():
    version.update(f"{name}\0{sha}\n".encode("utf-8"))
site_line = "const SITE = " + json.dumps(
    {"version": version.hexdigest()[:16], "files": files}, ensure_ascii=False, indent=1) + ";\n"
with open(out + ".new", "w", encoding="utf-8") as f:
    f.write(code.replace(LINE, site_line))
os.replace(out + ".new", out)
