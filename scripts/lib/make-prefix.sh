#!/usr/bin/env bash
# Makes the base Wine prefix. Runs inside the sandbox.
set -eu

wineboot -i >/dev/null 2>&1
wine winecfg -v win10

drive=$WINEPREFIX/drive_c
cat >"$drive/setup.reg" <<'REG'
REGEDIT4

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"Trebuchet MS"="Liberation Sans"
"Segoe UI"="Tahoma"
"Verdana"="Tahoma"

; Windows' set-up names an owner, whom the launcher greets.
[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion]
"RegisteredOwner"="Guest"

; Windows has this; without it the shell shows no program's own icon.
[HKEY_CLASSES_ROOT\.exe]
@="exefile"

[HKEY_CURRENT_USER\Control Panel\Desktop]
"FontSmoothing"="2"
"FontSmoothingType"=dword:00000001

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
wine regedit /S 'C:\setup.reg'
rm "$drive/setup.reg"
wineserver -w

# Nothing in the prefix may lead to the host.
find "$WINEPREFIX/dosdevices" -mindepth 1 ! -name 'c:' -delete
find "$drive/users" -type l -print0 | while IFS= read -r -d '' link; do
  rm "$link"
  mkdir "$link"
done
echo disable >"$WINEPREFIX/.update-timestamp"

# Windows has these; Wine ships look-alikes of them.
cp /usr/share/wine/fonts/{tahoma*,marlett,wingding}.ttf "$drive/windows/Fonts"
mkdir -p "$XDG_DATA_HOME"
# Test programs refuse to run without this.
echo "This prefix is a sandbox." >"$drive/sandbox.marker"
