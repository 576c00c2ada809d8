#!/usr/bin/env python3
"""Cuts the game's fonts for the site.

    cut_fonts.py OUT_DIR "FAMILY|WEIGHT|SOURCE|TARGET"...

Each face cut down to Latin and Cyrillic, as WOFF2, under the tables' own
family name, with fonts.css naming them, and the licences and a README beside
them. OUT_DIR is made anew.
"""
import os
import shutil
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Basic Latin and Latin-1, the punctuation and signs a text may hold, and
# Russian with the rest of the basic Cyrillic block.
UNICODE_RANGE = ("U+0000-00FF, U+0131, U+0152-0153, U+02BB-02BC, U+02C6, U+02DA, U+02DC, "
                 "U+0400-045F, U+0490-0491, U+04B0-04B1, U+2000-206F, U+2074, U+20AC, "
                 "U+2116, U+2122, U+2191, U+2193, U+2212, U+2215, U+FEFF, U+FFFD")

# The Liberation fonts reserve their names (SIL OFL 1.1): a cut-down copy is
# a modified version and must be called otherwise.
# DejaVu's fonts keep the Bitstream Vera licence's rule alike.
RENAMED = {"Liberation Sans": "Kvarnus Sans", "Liberation Mono": "Kvarnus Mono",
           "DejaVu Sans": "Kvarnus Box Sans"}

# The licences of the packages the faces come from.
LICENCES = {"fonts-liberation2": "LICENSE.liberation.txt",
            "fonts-urw-base35": "LICENSE.urw-base35.txt",
            "fonts-dejavu-core": "LICENSE.dejavu.txt"}

README = """The game's fonts: faces of Debian's packages cut down to Latin and Cyrillic
and converted to WOFF2 with fontTools by scripts/web.sh of the game's sources.

kvarnus-sans.woff2, kvarnus-sans-bold.woff2, kvarnus-mono.woff2
  Liberation Sans Regular and Bold and Liberation Mono Regular, from
  fonts-liberation2 {fonts-liberation2}, under the SIL Open Font
  License 1.1 (LICENSE.liberation.txt); renamed Kvarnus Sans and Kvarnus Mono,
  as the licence asks of a modified version.
z003.woff2, p052-bold.woff2
  Z003 Medium Italic and P052 Bold, from fonts-urw-base35
  {fonts-urw-base35}, under the GNU Affero General Public License 3
  with the font exception (LICENSE.urw-base35.txt). Their source is the
  unmodified fonts of that package.
kvarnus-box-sans.woff2
  DejaVu Sans Book, from fonts-dejavu-core {fonts-dejavu-core}, under
  the Bitstream Vera licence with DejaVu's changes in the public domain
  (LICENSE.dejavu.txt); renamed Kvarnus Box Sans, as that licence asks of a
  modified version.
"""


def codepoints(ranges):
    for part in ranges.split(","):
        first, _, last = part.strip()[2:].partition("-")
        yield from range(int(first, 16), int(last or first, 16) + 1)


def version(package):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], check=True,
                              capture_output=True, text=True).stdout or "unknown"
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def cut(family, weight, source, target, out):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # FontForge's time stamps
    # The face keeps its source's date: with the build's own, each build
    # would give new bytes, a new version of the site, and every player's
    # copy of it fetched again for nothing.
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints(UNICODE_RANGE))
    subsetter.subset(font)
    for record in font["name"].names:
        text = record.toUnicode()
        for old, new in RENAMED.items():
            text = text.replace(old, new).replace(old.replace(" ", ""), new.replace(" ", ""))
        record.string = text
    subset.save_font(font, f"{out}/{target}", options)
    return ["@font-face {",
            f'  font-family: "{family}";',
            "  font-style: normal;",
            f"  font-weight: {weight};",
            "  font-display: block;",
            f'  src: url("{target}") format("woff2");',
            f"  unicode-range: {UNICODE_RANGE};",
            "}"]


def main():
    out, faces = sys.argv[1], [face.split("|") for face in sys.argv[2:]]
    for _, _, source, _ in faces:
        if not os.path.isfile(source):
            sys.exit(f"web: {source} is missing (fonts-liberation2, fonts-urw-base35, "
                     "fonts-dejavu-core)")
    new = out + ".new"
    shutil.rmtree(new, ignore_errors=True)
    os.makedirs(new)
    css = ["/* The game's fonts: the tables' families, drawn with free faces cut down",
           "   to Latin and Cyrillic. Licences: LICENSE.*.txt beside this file. */"]
    for family, weight, source, target in faces:
        css += cut(family, weight, source, target, new)
    with open(f"{new}/fonts.css", "w", encoding="utf-8") as f:
        f.write("\n".join(css) + "\n")
    for package, name in LICENCES.items():
        shutil.copyfile(f"/usr/share/doc/{package}/copyright", f"{new}/{name}")
    with open(f"{new}/README.txt", "w", encoding="utf-8") as f:
        f.write(README.format_map({package: version(package) for package in LICENCES}))
    shutil.rmtree(out, ignore_errors=True)
    os.rename(new, out)


main()
