#!/usr/bin/env python3
"""The target and the icon that a Windows shortcut (.lnk) names: the local path of its link info,
and its icon location, one a line."""
import struct, sys
d = open(sys.argv[1], 'rb').read()
flags = struct.unpack_from('<I', d, 0x14)[0]
pos = 0x4C
if flags & 0x1:  # an ID list first
    pos += 2 + struct.unpack_from('<H', d, pos)[0]
ziel = ''
if flags & 0x2:  # link info, with the target's local path
    groesse, _, infoFlags, _, pfad = struct.unpack_from('<5I', d, pos)
    if infoFlags & 0x1:
        ziel = d[pos + pfad:d.index(b'\0', pos + pfad)].decode('cp1252')
    pos += groesse
texte = {}
for bit in (0x4, 0x8, 0x10, 0x20, 0x40):  # name, relative path, folder, arguments, icon
    if flags & bit:
        n = struct.unpack_from('<H', d, pos)[0]
        pos += 2
        breite = 2 if flags & 0x80 else 1
        texte[bit] = d[pos:pos + breite * n].decode('utf-16-le' if breite == 2 else 'cp1252').rstrip('\0')  # wine counts the terminator
        pos += breite * n
print(ziel)
print(texte.get(0x40, ''))
