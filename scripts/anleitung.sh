#!/usr/bin/env bash
# Puts the teachers' guide together in a folder, as every download carries it:
# Anleitung.html (German), its pictures in Anleitung-Bilder/ and the Aufgabe of
# its lesson idea. The pictures are the ones the tests took of the program as
# built, so the guide never shows an older program:
#   hauptfenster.png     tests/e2e/lektion.sh   (the main window with eight elements)
#   innenansicht-150.png tests/e2e/lektion.sh   (the inside view at 150 %, in the middle of an insertion)
#   aufgaben-frage-100.png tests/e2e/lektion.sh (the Aufgaben window asking the guide's question "Wer steht vorne?")
#   beamer-1024x768.png  tests/e2e/skalierung.sh (the projector start)
#   scripts/anleitung.sh BUILD FOLDER     (after ctest in BUILD)
set -euo pipefail
aufruf="Aufruf: scripts/anleitung.sh BAUORDNER ZIELORDNER
Stellt die Anleitung für Lehrkräfte in ZIELORDNER zusammen, mit den Bildern,
die die Tests in BAUORDNER gemacht haben (erst ctest in BAUORDNER)."
# shellcheck source=aufruf.sh
. "$(dirname "$(readlink -f "$0")")/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 2 ] || falscher_aufruf "braucht zwei Argumente"
cd "$(dirname "$0")/.."
bau=$(readlink -f "${1:?Aufruf: scripts/anleitung.sh BAUORDNER ZIELORDNER}")
ziel=${2:?Aufruf: scripts/anleitung.sh BAUORDNER ZIELORDNER}
# shellcheck source=/dev/null
. "$bau/werte.sh"

fehlt=""
for bild in hauptfenster.png innenansicht-150.png aufgaben-frage-100.png beamer-1024x768.png; do
  [ -s "$bau/$bild" ] || fehlt="$fehlt $bild"
done
if [ -n "$fehlt" ]; then
  echo "Anleitung: Es fehlen Bilder der Tests in $bau:$fehlt (erst ctest in $bau laufen lassen)" >&2
  exit 1
fi

mkdir -p "$ziel/Anleitung-Bilder"
cp "$bau/hauptfenster.png" "$ziel/Anleitung-Bilder/hauptfenster.png"
cp "$bau/innenansicht-150.png" "$ziel/Anleitung-Bilder/innenansicht.png"
cp "$bau/aufgaben-frage-100.png" "$ziel/Anleitung-Bilder/aufgaben.png"
# The projector's whole screen, smaller: the guide shows how much of it the program takes.
convert "$bau/beamer-1024x768.png" -resize 640x "$ziel/Anleitung-Bilder/beamer-1024x768.png"
cp docs/anleitung/wer-steht-vorne.wartolin "$ziel/"

WERT_VERSION=$WERT_VERSION python3 - "$ziel/Anleitung.html" <<'PYTHON'
import html, os, sys
seite = open("docs/anleitung/Anleitung.html", encoding="utf-8").read()
beispiel = open("docs/anleitung/wer-steht-vorne.wartolin", encoding="utf-8").read().rstrip("\n")
# The terms below their title line, one paragraph per block.
bedingungen = open("NUTZUNGSBEDINGUNGEN.txt", encoding="utf-8").read().split("\n", 1)[1].strip()
absaetze = "</p>\n<p>".join(html.escape(" ".join(a.split())) for a in bedingungen.split("\n\n"))
for name, wert in (("@VERSION@", html.escape(os.environ["WERT_VERSION"])),
                   ("@BEISPIEL@", html.escape(beispiel)),
                   ("@NUTZUNGSBEDINGUNGEN@", absaetze)):
    seite = seite.replace(name, wert)
if "@" in seite.replace("&#x27;", ""):
    offen = [w for w in seite.split() if w.count("@") >= 2]
    if offen:
        sys.exit("Anleitung: nicht ersetzt: " + " ".join(offen))
open(sys.argv[1], "w", encoding="utf-8").write(seite)
PYTHON
echo "Anleitung: $ziel/Anleitung.html"
