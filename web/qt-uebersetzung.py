#!/usr/bin/env python3
"""Qt's German catalogue without the parts that the browser edition never shows.

The browser edition carries Qt's own German texts (buttons of message boxes,
the entry field's context menu, key names, the screen reader's action names).
Most of Qt's catalogue belongs to parts this Qt for WebAssembly does not hold
(network, printing, databases, XML, the file, colour and font dialogs), to
other platforms (macOS, Windows, Android, GNOME, the Linux screen reader
bridge), or is an error text of files, processes, libraries and regular
expressions that the program never shows. Those are left out; every other
context stays, whole.

    qt-uebersetzung.py IN.qm OUT.qm

Prints how many messages it kept of how many.
"""
import re
import struct
import sys
from pathlib import Path

LEFT_OUT = re.compile(
    r"^(Q(Ssl|Dtls|Http|Socks5|NativeSocketEngine|AbstractSocket|UdpSocket|SctpSocket|TcpServer"
    r"|LocalSocket|LocalServer|HostInfo|Dns|Network)"
    r"|Q(Print|PageSize|PageSetup|Cups)|Print Device"
    r"|Q(IBase|Mimer|ODBC|MYSQL|OCI|PSQL|SQLite|DB2|Sql)"
    r"|Q(Xml|Dom)"
    r"|Q(FileDialog|FileSystemModel|AbstractFileIconProvider|ColorDialog|FontDialog|FontDatabase|Wizard"
    r"|MdiArea|MdiSubWindow|Undo)"
    r"|Q(Cocoa|Windows|Android|Gnome|DBus|SpiAccessible|AxSelect)|MAC_APPLICATION_MENU|quiaccessibilityelement"
    r"|Q(RegularExpression|Library|PluginLoader|FactoryLoader|SharedMemory|SystemSemaphore|Process"
    r"|StandardPaths|TgaFile|JsonParseError|SaveFile|FileDevice|File|IODevice|ImageReader|ImageWriter)$"
    r"|Assets::)")

MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
HASHES, MESSAGES, CONTEXTS = 0x42, 0x69, 0x2F
END, TRANSLATION, OBSOLETE1, SOURCE, CONTEXT, COMMENT = 1, 3, 5, 6, 7, 8


def fail(message):
    sys.exit(f"qt-uebersetzung.py: {message}")


def sections(data):
    if data[:16] != MAGIC:
        fail("keine .qm-Datei")
    at, found = 16, []
    while at < len(data):
        tag, length = data[at], struct.unpack(">I", data[at + 1:at + 5])[0]
        found.append((tag, data[at + 5:at + 5 + length]))
        at += 5 + length
    return found


def messages(block):
    """(offset, bytes, context) of each message of the messages section."""
    at = 0
    while at < len(block):
        start, context = at, None
        while True:
            tag = block[at]
            at += 1
            if tag == END:
                break
            if tag in (TRANSLATION, SOURCE, CONTEXT, COMMENT):
                length = struct.unpack(">I", block[at:at + 4])[0]
                at += 4
                if length != 0xFFFFFFFF:
                    if tag == CONTEXT:
                        context = block[at:at + length].decode("utf-8")
                    at += length
            elif tag == OBSOLETE1:
                at += 4
            else:
                fail(f"unbekanntes Feld {tag}")
        yield start, block[start:at], context


AUFRUF = """Aufruf: qt-uebersetzung.py EIN.qm AUS.qm
Schreibt Qts deutschen Katalog EIN.qm ohne die Teile, die die Browserfassung
nie zeigt, nach AUS.qm."""


def main():
    if "-h" in sys.argv[1:] or "--help" in sys.argv[1:]:
        print(AUFRUF)
        return
    falsch = [a for a in sys.argv[1:] if a.startswith("-")]
    if falsch or len(sys.argv) != 3:
        grund = f"unbekannte Option {falsch[0]}" if falsch else "braucht zwei Argumente"
        sys.stderr.write(f"qt-uebersetzung.py: {grund}\n{AUFRUF}\n")
        sys.exit(2)
    parts = sections(Path(sys.argv[1]).read_bytes())
    block = dict(parts).get(MESSAGES)
    hashes = dict(parts).get(HASHES)
    if block is None or hashes is None:
        fail("Abschnitt fehlt")
    kept, moved, count = bytearray(), {}, 0
    for offset, message, context in messages(block):
        count += 1
        if context is None:
            fail("Nachricht ohne Kontext")
        if not LEFT_OUT.match(context):
            moved[offset] = len(kept)
            kept += message
    table = bytearray()
    for at in range(0, len(hashes), 8):
        value, offset = struct.unpack(">II", hashes[at:at + 8])
        if offset in moved:
            table += struct.pack(">II", value, moved[offset])
    out = bytearray(MAGIC)
    for tag, body in parts:
        # The optional table of contexts would name contexts left out: without
        # it every lookup goes to the messages, as Qt allows.
        if tag == CONTEXTS:
            continue
        body = {HASHES: table, MESSAGES: kept}.get(tag, body)
        out += bytes([tag]) + struct.pack(">I", len(body)) + body
    Path(sys.argv[2]).write_bytes(out)
    print(f"{len(moved)} von {count} Meldungen behalten")


if __name__ == "__main__":
    main()
