#!/usr/bin/python3
"""Makes the copy of a face of a font collection that the program prints with.

Noto CJK draws each Kangxi and supplementary radical (U+2E80 to U+2FDF) with the glyph of its ideograph, and a PDF
names a glyph by the lowest character that maps to it: 方 would read back as ⽅. The copy maps such a glyph from the
ideograph alone, and has a family of its own, so that it never stands in for the face it was made from.

    printface.py COLLECTION INDEX FAMILY OUTPUT
"""

import sys

from fontTools.ttLib import TTFont

RADICALS = range(0x2E80, 0x2FE0)


def shared_radicals(cmap):
    """The radicals whose glyph another character maps to as well."""
    users = {}
    for character, glyph in cmap.items():
        users[glyph] = users.get(glyph, 0) + 1
    return {character for character, glyph in cmap.items() if character in RADICALS and users[glyph] > 1}


def main(collection, index, family, output):
    # Only the character map and the names change: every other table, the outlines too, is copied as it stands.
    face = TTFont(collection, fontNumber=int(index), lazy=True, recalcBBoxes=False, recalcTimestamp=False)
    face.setGlyphOrder([f"glyph{number:05}" for number in range(face["maxp"].numGlyphs)])

    left_out = shared_radicals(face.getBestCmap())
    for table in face["cmap"].tables:
        if table.format != 14:
            table.cmap = {character: glyph for character, glyph in table.cmap.items() if character not in left_out}

    names = face["name"]
    former = names.getDebugName(1)
    postscript = former.replace(" ", "").replace("CJKSC", "CJKsc")
    for record in names.names:
        text = record.toUnicode()
        renamed = text.replace(former, family).replace(postscript, family.replace(" ", "").replace("CJKSC", "CJKsc"))
        if renamed != text:
            names.setName(renamed, record.nameID, record.platformID, record.platEncID, record.langID)
    face.save(output)
    print(f"{output}: {family} {names.getDebugName(2)}, {len(left_out)} radicals left out of the character map")


if __name__ == "__main__":
    main(*sys.argv[1:])
