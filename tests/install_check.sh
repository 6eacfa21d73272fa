#!/usr/bin/env bash
# Stages an installation and checks that a Linux desktop finds the program,
# its menu entry, its icon and its metainfo, and that the standard validators accept them.
#   install_check.sh BUILD
set -euo pipefail
aufruf="Aufruf: tests/install_check.sh BAUORDNER
Prüft die Installation aus BAUORDNER in einem leeren Ordner."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 1 ] || falscher_aufruf "braucht ein Argument"
# shellcheck source=pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/pruefstand.sh"
lies_bau "${1:-}"
stage=$(mktemp -d)
beim_ende "rm -rf '$stage'"
DESTDIR="$stage" cmake --install "$bau" --prefix /usr >/dev/null
for f in usr/bin/Wartolin usr/share/applications/wartolin.desktop \
         usr/share/icons/hicolor/32x32/apps/wartolin.png usr/share/icons/hicolor/48x48/apps/wartolin.png usr/share/icons/hicolor/256x256/apps/wartolin.png "usr/share/metainfo/$WERT_KENNUNG.metainfo.xml"; do
  [ -e "$stage/$f" ] || { echo "FAIL es fehlt: $f"; exit 1; }
done
desktop-file-validate "$stage/usr/share/applications/wartolin.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$WERT_KENNUNG.metainfo.xml"
echo "ok   die Installation ist vollständig und gültig"
