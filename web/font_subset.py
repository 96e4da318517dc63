"""Writes a TrueType face cut down to what the web page draws: the glyphs of the Windows-1252
characters (and the parts they are built of), without hinting instructions, in only the
tables the rasteriser reads. Glyph numbers, metrics and outlines stay as they were, so the
glyphs are drawn exactly as from the whole face.

Usage: python3 font_subset.py FACE.ttf OUT.ttf
"""

import struct
import sys

KEPT_TABLES = (b"cmap", b"glyf", b"head", b"hhea", b"hmtx", b"loca", b"maxp")

# The characters of Windows-1252 (its five undefined bytes have none).
CP1252 = {ord(bytes([b]).decode("cp1252")) for b in range(256)
          if b not in (0x81, 0x8D, 0x8F, 0x90, 0x9D)}

# Composite glyph flags.
ARGS_ARE_WORDS, HAVE_SCALE, MORE_COMPONENTS = 0x0001, 0x0008, 0x0020
HAVE_XY_SCALE, HAVE_TWO_BY_TWO, HAVE_INSTRUCTIONS = 0x0040, 0x0080, 0x0100


def tables_of(face):
    count = struct.unpack(">H", face[4:6])[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", face[12 + 16 * i:28 + 16 * i])
        tables[tag] = face[offset:offset + length]
    return tables


def glyphs_of_characters(cmap, characters):
    """Glyph numbers of the characters, from the Windows Unicode subtable (format 4)."""
    count = struct.unpack(">H", cmap[2:4])[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if (platform, encoding) == (3, 1) and struct.unpack(">H", cmap[offset:offset + 2])[0] == 4:
            break
    else:
        sys.exit("font_subset: no Windows Unicode character map")
    sub = cmap[offset:]
    segments = struct.unpack(">H", sub[6:8])[0] // 2
    ends = struct.unpack(">%dH" % segments, sub[14:14 + 2 * segments])
    base = 16 + 2 * segments
    starts = struct.unpack(">%dH" % segments, sub[base:base + 2 * segments])
    deltas = struct.unpack(">%dh" % segments, sub[base + 2 * segments:base + 4 * segments])
    ranges_at = base + 4 * segments
    ranges = struct.unpack(">%dH" % segments, sub[ranges_at:ranges_at + 2 * segments])
    glyphs = {0}
    for c in characters:
        for k in range(segments):
            if starts[k] <= c <= ends[k]:
                if ranges[k] == 0:
                    glyphs.add((c + deltas[k]) & 0xFFFF)
                else:
                    at = ranges_at + 2 * k + ranges[k] + 2 * (c - starts[k])
                    g = struct.unpack(">H", sub[at:at + 2])[0]
                    if g:
                        glyphs.add((g + deltas[k]) & 0xFFFF)
                break
    return glyphs


def components(glyph):
    """The glyph numbers a composite glyph is built of."""
    parts, at = [], 10
    while True:
        flags, index = struct.unpack(">HH", glyph[at:at + 4])
        parts.append(index)
        at += 4 + (4 if flags & ARGS_ARE_WORDS else 2)
        at += 8 if flags & HAVE_TWO_BY_TWO else 4 if flags & HAVE_XY_SCALE else \
            2 if flags & HAVE_SCALE else 0
        if not flags & MORE_COMPONENTS:
            return parts


def without_instructions(glyph):
    contours = struct.unpack(">h", glyph[0:2])[0]
    if contours < 0:
        return glyph
    at = 10 + 2 * contours
    length = struct.unpack(">H", glyph[at:at + 2])[0]
    return glyph[:at] + b"\0\0" + glyph[at + 2 + length:]


def subset(face):
    tables = tables_of(face)
    head, maxp = bytearray(tables[b"head"]), tables[b"maxp"]
    count = struct.unpack(">H", maxp[4:6])[0]
    long_loca = struct.unpack(">h", head[50:52])[0] == 1
    loca = struct.unpack(">%d%s" % (count + 1, "I" if long_loca else "H"), tables[b"loca"])
    if not long_loca:
        loca = [2 * o for o in loca]
    glyf = tables[b"glyf"]
    wanted, todo = set(), list(glyphs_of_characters(tables[b"cmap"], CP1252))
    while todo:
        g = todo.pop()
        if g in wanted or g >= count:
            continue
        wanted.add(g)
        data = glyf[loca[g]:loca[g + 1]]
        if len(data) >= 10 and struct.unpack(">h", data[0:2])[0] < 0:
            todo.extend(components(data))
    new_glyf, new_loca = bytearray(), []
    for g in range(count):
        new_loca.append(len(new_glyf))
        if g in wanted and loca[g + 1] > loca[g]:
            new_glyf += without_instructions(glyf[loca[g]:loca[g + 1]])
            new_glyf += b"\0" * (-len(new_glyf) % 4)
    new_loca.append(len(new_glyf))
    head[50:52] = struct.pack(">h", 1)
    tables[b"head"] = bytes(head)
    tables[b"glyf"] = bytes(new_glyf)
    tables[b"loca"] = struct.pack(">%dI" % (count + 1), *new_loca)
    return write({tag: tables[tag] for tag in KEPT_TABLES})


def write(tables):
    tags = sorted(tables)
    out = bytearray(struct.pack(">IHHHH", 0x00010000, len(tags), 0, 0, 0))
    offset = 12 + 16 * len(tags)
    body = bytearray()
    for tag in tags:
        data = tables[tag]
        out += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return bytes(out + body)


def checksum(data):
    padded = data + b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as source:
        face = source.read()
    with open(sys.argv[2], "wb") as target:
        target.write(subset(face))
