#!/usr/bin/env bash
# Makes the MSI for Windows networks from the download's folder (the same
# files as the zip): a per-machine install into Program Files\Wartolin, the
# Start-menu entries "Wartolin" and "Wartolin (Beamer)", the file type
# .wartolin (Aufgaben) opened by the program, an entry in the installed
# programs, German. The UpgradeCode never changes, so a later
# version replaces this one in place (a major upgrade).
# The maker and the description come from the build folder's werte.sh.
#   windows/msi.sh FOLDER VERSION OUT.msi WERTE.sh
set -euo pipefail
aufruf="Aufruf: windows/msi.sh ORDNER VERSION AUSGABE.msi WERTE.sh
Macht das MSI für Windows-Netze aus dem Ordner des Downloads."
# shellcheck source=../scripts/aufruf.sh
. "$(dirname "$(readlink -f "$0")")/../scripts/aufruf.sh"
pruefe_aufruf "$@"
[ $# -eq 4 ] || falscher_aufruf "braucht vier Argumente"
ordner=$(readlink -f "$1")
version=$2
ausgabe=$3
# shellcheck source=/dev/null
. "$4"
hier=$(cd "$(dirname "$0")" && pwd)
# Fixed for all versions of Wartolin: how Windows knows that a new MSI
# replaces the installed one.
upgrade_code=C294565A-6E14-4CEE-82D4-97BED70ACB0B
# wixl takes source files relative to the .wxs: a work folder holds it, the
# icon and a link to the download's folder.
arbeit=$(mktemp -d)
# shellcheck source=../tests/pruefstand.sh
. "$(dirname "$(readlink -f "$0")")/../tests/pruefstand.sh"
beim_ende "rm -rf '$arbeit'"
wxs=$arbeit/wartolin.wxs
ln -s "$ordner" "$arbeit/dateien"
cp "$hier/../resources/wartolin.ico" "$arbeit/"

# One component per file, in a tree of Directory elements as the folder has.
dateien() { # relative folder, indentation
  local teil=$1 einzug=$2 f name id
  for f in "$ordner/$teil"*; do
    name=$(basename "$f")
    id=$(echo "${teil}${name}" | tr -c 'A-Za-z0-9\n' '_')
    if [ -d "$f" ]; then
      echo "$einzug<Directory Id=\"d_$id\" Name=\"$name\">"
      dateien "$teil$name/" "$einzug  "
      echo "$einzug</Directory>"
    else
      echo "$einzug<Component Id=\"c_$id\" Guid=\"*\"><File Id=\"f_$id\" Source=\"dateien/$teil$name\" KeyPath=\"yes\"/></Component>"
      echo "c_$id" >>"$wxs.komponenten"
    fi
  done
}
: >"$wxs.komponenten"
baum=$(dateien "" "          ")
verweise=$(sed 's|.*|      <ComponentRef Id="&"/>|' "$wxs.komponenten")
rm -f "$wxs.komponenten"

cat >"$wxs" <<WXS
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="Wartolin" Language="1031" Codepage="1252" Version="$version"
           Manufacturer="$WERT_HERSTELLER" UpgradeCode="$upgrade_code">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perMachine"
             Languages="1031" SummaryCodepage="1252" Manufacturer="$WERT_HERSTELLER"
             Description="Wartolin $version: $WERT_BESCHREIBUNG"/>
    <Media Id="1" Cabinet="wartolin.cab" EmbedCab="yes"/>
    <MajorUpgrade DowngradeErrorMessage="Eine neuere Version von Wartolin ist schon installiert."/>
    <Icon Id="wartolin.ico" SourceFile="wartolin.ico"/>
    <Property Id="ARPPRODUCTICON" Value="wartolin.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Property Id="ARPNOREPAIR" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFiles64Folder">
        <Directory Id="INSTALLDIR" Name="Wartolin">
$baum
          <!-- Aufgabe files open with Wartolin: a double click starts it with
               the file's path as its one argument, quoted for names with
               blanks (a file dropped on its icon comes the same way). -->
          <Component Id="c_dateityp" Guid="6F0B5C1E-2D47-4B8A-9E53-7A1C0D4E8B21">
            <RegistryValue Root="HKLM" Key="Software\\Classes\\.wartolin" Type="string" Value="Wartolin.Aufgabe" KeyPath="yes"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\Wartolin.Aufgabe" Type="string" Value="Wartolin-Aufgabe"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\Wartolin.Aufgabe\\DefaultIcon" Type="string" Value="[INSTALLDIR]Wartolin.exe,0"/>
            <RegistryValue Root="HKLM" Key="Software\\Classes\\Wartolin.Aufgabe\\shell\\open\\command" Type="string"
                           Value="&quot;[INSTALLDIR]Wartolin.exe&quot; &quot;%1&quot;"/>
          </Component>
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="c_startmenue" Guid="BE5202AB-4202-4A84-A8D5-2A78E4745CA0">
          <Shortcut Id="s_wartolin" Name="Wartolin" Target="[INSTALLDIR]Wartolin.exe"
                    WorkingDirectory="INSTALLDIR" Icon="wartolin.ico"
                    Description="$WERT_BESCHREIBUNG. Mit Bildschirmleser: jedes Ergebnis als kurzer Satz (UI-Automation-Benachrichtigung für NVDA, JAWS und die Sprachausgabe)"/>
          <Shortcut Id="s_beamer" Name="Wartolin (Beamer)" Target="[INSTALLDIR]Wartolin.exe" Arguments="--zoom beamer"
                    WorkingDirectory="INSTALLDIR" Icon="wartolin.ico"
                    Description="Wartolin doppelt so groß, für den Beamer"/>
          <!-- A per-machine shortcut needs a key path of its own. -->
          <RegistryValue Root="HKLM" Key="Software\\Wartolin" Name="Startmenue" Type="integer" Value="1" KeyPath="yes"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="Wartolin" Title="Wartolin" Level="1">
$verweise
      <ComponentRef Id="c_startmenue"/>
      <ComponentRef Id="c_dateityp"/>
    </Feature>
  </Product>
</Wix>
WXS
ausgabe=$(readlink -f "$ausgabe")
(cd "$arbeit" && wixl -a x64 -o "$ausgabe" wartolin.wxs)
