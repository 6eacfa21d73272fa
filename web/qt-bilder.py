#!/usr/bin/env python3
"""Takes files out of a resource compiled into a static Qt for WebAssembly.

Qt links each of its resources whole: Widgets' common style brings some 370 KB
of PNG icons (file dialog, drives, folders, standard buttons at 128 pixels),
which a page would fetch on every first visit although the program shows only
a handful of them. The program links its own copy of such a resource under
the same name instead, holding only the files it keeps; Qt's then stays out
of the link. Those files are read here from Qt's own library, so they are
exactly the ones that Qt would have shown.

    qt-bilder.py ARCHIVE MEMBER FOLDER REGEX...

reads MEMBER (an object file that rcc made, e.g. qrc_qstyle.cpp.o) out of
ARCHIVE (e.g. libQt6Widgets.a), writes every file of the resource whose name
(without its folder) matches one of the regular expressions into FOLDER at its
path in the resource, and prints those paths, one a line.
"""
import re
import struct
import sys
import zlib
from pathlib import Path


def fail(message):
    sys.exit(f"qt-bilder.py: {message}")


def member(archive, wanted):
    """An object file of a Unix archive (GNU's long names included)."""
    data = Path(archive).read_bytes()
    if data[:8] != b"!<arch>\n":
        fail(f"{archive} ist kein Archiv")
    at, long_names = 8, b""
    while at + 60 <= len(data):
        header = data[at:at + 60]
        name = header[:16].decode().rstrip()
        size = int(header[48:58])
        body = data[at + 60:at + 60 + size]
        if name == "//":
            long_names = body
        elif name.startswith("/") and name[1:].isdigit():
            start = int(name[1:])
            name = long_names[start:long_names.index(b"\n", start)].decode()
        if name.rstrip("/") == wanted:
            return body
        at += 60 + size + (size & 1)
    fail(f"{wanted} fehlt in {archive}")


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def data_symbols(obj):
    """The bytes of each defined data symbol of a WebAssembly object file."""
    if obj[:4] != b"\0asm":
        fail("keine WebAssembly-Objektdatei")
    at, segments, symbols = 8, [], {}
    while at < len(obj):
        section = obj[at]
        size, at = leb(obj, at + 1)
        end = at + size
        if section == 11:  # data: the segments
            count, p = leb(obj, at)
            for _ in range(count):
                flags, p = leb(obj, p)
                if flags == 2:
                    _, p = leb(obj, p)
                if flags in (0, 2):  # i32.const OFFSET end
                    _, p = leb(obj, p + 1)
                    p += 1
                length, p = leb(obj, p)
                segments.append(obj[p:p + length])
                p += length
        elif section == 0:  # custom: the linking section holds the symbols
            length, p = leb(obj, at)
            if obj[p:p + length] == b"linking":
                _, p = leb(obj, p + length)
                while p < end:
                    kind = obj[p]
                    size, p = leb(obj, p + 1)
                    following = p + size
                    if kind == 8:  # symbol table
                        count, q = leb(obj, p)
                        for _ in range(count):
                            symbol_kind = obj[q]
                            flags, q = leb(obj, q + 1)
                            undefined = flags & 0x10
                            if symbol_kind == 1:  # data
                                length, q = leb(obj, q)
                                name = obj[q:q + length].decode()
                                q += length
                                if not undefined:
                                    segment, q = leb(obj, q)
                                    offset, q = leb(obj, q)
                                    size, q = leb(obj, q)
                                    symbols[name] = segments[segment][offset:offset + size]
                            elif symbol_kind == 3:  # section
                                _, q = leb(obj, q)
                            else:  # function, global, tag, table
                                _, q = leb(obj, q)
                                if not undefined or flags & 0x40:
                                    length, q = leb(obj, q)
                                    q += length
                    p = following
        at = end
    return symbols


def files(obj):
    """(path, contents) of each file of the resource rcc compiled into obj."""
    symbols = data_symbols(obj)

    def table(suffix):
        for name, value in symbols.items():
            if name.endswith(suffix):
                return value
        fail(f"{suffix} fehlt")

    tree, names, payload = table("qt_resource_struct"), table("qt_resource_name"), table("qt_resource_data")
    entry = 22  # rcc's format 2 and 3: with the time of last change

    def name(offset):
        length = struct.unpack(">H", names[offset:offset + 2])[0]
        return names[offset + 6:offset + 6 + 2 * length].decode("utf-16-be")

    def walk(node, path):
        name_offset, flags = struct.unpack(">IH", tree[node * entry:node * entry + 6])
        if node:
            path = f"{path}/{name(name_offset)}"
        if flags & 2:  # a folder
            count, first = struct.unpack(">II", tree[node * entry + 6:node * entry + 14])
            for child in range(first, first + count):
                yield from walk(child, path)
            return
        offset = struct.unpack(">I", tree[node * entry + 10:node * entry + 14])[0]
        length = struct.unpack(">I", payload[offset:offset + 4])[0]
        contents = payload[offset + 4:offset + 4 + length]
        if flags & 4:
            fail(f"{path} ist mit zstd gepackt")
        if flags & 1:  # qCompress: the length, then zlib
            contents = zlib.decompress(contents[4:])
        yield path, contents

    return walk(0, "")


AUFRUF = """Aufruf: qt-bilder.py ARCHIV MITGLIED ORDNER REGEX...
Schreibt die Dateien der Ressource MITGLIED aus ARCHIV, deren Name zu einem
REGEX passt, nach ORDNER."""


def main():
    eigene = sys.argv[1:4]
    if "-h" in eigene or "--help" in eigene:
        print(AUFRUF)
        return
    falsch = [a for a in eigene if a.startswith("-")]
    if falsch or len(sys.argv) < 5:
        grund = f"unbekannte Option {falsch[0]}" if falsch else "zu wenige Argumente"
        sys.stderr.write(f"qt-bilder.py: {grund}\n{AUFRUF}\n")
        sys.exit(2)
    archive, wanted, folder = sys.argv[1:4]
    keep = [re.compile(pattern) for pattern in sys.argv[4:]]
    kept = []
    for path, contents in files(member(archive, wanted)):
        if any(pattern.search(path.rsplit("/", 1)[-1]) for pattern in keep):
            target = Path(folder) / path.lstrip("/")
            target.parent.mkdir(parents=True, exist_ok=True)
            if not target.exists() or target.read_bytes() != contents:
                target.write_bytes(contents)
            kept.append(path.lstrip("/"))
    if not kept:
        fail(f"keine Datei aus {wanted} behalten")
    print("\n".join(sorted(kept)))


if __name__ == "__main__":
    main()
