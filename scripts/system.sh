# Sourced by the scripts that change this machine or read its setup:
#   als_root       the prefix for a command that needs root: nothing when
#                  running as root, sudo otherwise ("${als_root[@]}" apt-get …)
#   apt_eintrag    this machine's apt source for a release
#   apt_archiv     the package archive's address in it
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)

# apt_eintrag [RELEASE]: this machine's first apt source of binary packages
# (type deb) whose suite is RELEASE (default: the machine's own release), in
# either format apt reads (one-line .list, deb822 .sources), as one line
# "ADDRESS<TAB>COMPONENTS<TAB>KEYRING" (the keyring empty when it names
# none); nothing when there is none. The address is never written into the
# project: every script that needs it asks here, at run time.
apt_eintrag() {
  local release=${1:-}
  [ -n "$release" ] || release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk -v r="$release" -v OFS='\t' '
        $1 == "deb" {
          i = 2; schluessel = ""
          if ($2 ~ /^\[/) {
            optionen = ""
            for (; i <= NF; i++) { optionen = optionen " " $i; if ($i ~ /\]$/) break }
            i++
            if (match(optionen, /signed-by=[^] ]+/)) schluessel = substr(optionen, RSTART + 10, RLENGTH - 10)
          }
          if ($(i + 1) == r) {
            teile = ""
            for (j = i + 2; j <= NF; j++) teile = teile (teile == "" ? "" : " ") $j
            print $i, teile, schluessel; exit
          }
        }' || true
    local datei
    for datei in /etc/apt/sources.list.d/*.sources; do
      [ -f "$datei" ] || continue
      awk -v r="$release" -v OFS='\t' 'BEGIN { RS = ""; FS = "\n" }
        { deb = 0; passt = 0; aus = 0; adresse = ""; teile = ""; schluessel = ""
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^#/) continue
            wert = $i; sub(/^[^:]*:[ \t]*/, "", wert)
            if ($i ~ /^Types:/ && (" " wert " ") ~ /[ \t]deb[ \t]/) deb = 1
            if ($i ~ /^Enabled:/ && wert == "no") aus = 1
            if ($i ~ /^URIs:/) { split(wert, t, /[ \t]+/); adresse = t[1] }
            if ($i ~ /^Suites:/) { n = split(wert, t, /[ \t]+/); for (j = 1; j <= n; j++) if (t[j] == r) passt = 1 }
            if ($i ~ /^Components:/) teile = wert
            if ($i ~ /^Signed-By:/) schluessel = wert
          }
          if (deb && passt && !aus && adresse != "") { print adresse, teile, schluessel; exit } }' "$datei"
    done
  } | head -n 1
}
# apt_archiv [RELEASE]: the address of that source's package archive.
apt_archiv() { apt_eintrag "$@" | cut -f 1; }
