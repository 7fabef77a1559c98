#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR under umask 000 and checks what a Debian desktop
# expects: the programs under bin/, the desktop entry, the icons, the AppStream metadata and a manual
# page for each program, validated with desktop-file-validate, appstreamcli and man; the permissions
# of everything installed; fptool's --help and --version without a display; and the menu entry's
# start in a fresh home folder.
# Usage: install_test.sh BUILD_DIR APP_ID VERSION
set -uo pipefail

build=$1
app_id=$2
version=$3

failures=0
passes=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { passes=$((passes + 1)); }
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass; else fail "$what"; fi
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
prefix=/usr

for tool in desktop-file-validate appstreamcli man readelf; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: run scripts/setup-deps"; exit 1; }
done

# A permissive umask must not make anything installed writable by others.
if ! (umask 000 && DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1); then
  cat "$tmp/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
usr=$root$prefix

# Folders 0755, programs 0755, every other file 0644.
odd=$(find "$usr" -type d ! -perm 0755 -printf '%m %p\n')
check "every installed folder is 0755 (not: $odd)" test -z "$odd"
odd=$(find "$usr/bin" -type f ! -perm 0755 -printf '%m %p\n')
check "every installed program is 0755 (not: $odd)" test -z "$odd"
odd=$(find "$usr" -path "$usr/bin" -prune -o -type f ! -perm 0644 -printf '%m %p\n')
check "every other installed file is 0644 (not: $odd)" test -z "$odd"

# The programs.
programs=(fptool fptool-admin fpsim fptool-cli)
for p in "${programs[@]}"; do
  check "bin/$p is an installed executable" test -f "$usr/bin/$p" -a -x "$usr/bin/$p"
  # The build tree's library path must not travel with an installed program.
  if readelf -d "$usr/bin/$p" 2>/dev/null | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "bin/$p still looks for libraries in the build tree"
  else
    pass
  fi
done
unexpected=$(ls "$usr/bin" | grep -vxE 'fptool|fptool-admin|fpsim|fptool-cli')
check "nothing else under bin/ (found: $unexpected)" test -z "$unexpected"

# The installed programs start with the system's libraries alone.
"$usr/bin/fptool-admin" >/dev/null 2>"$tmp/admin.err"
rc=$?
check "installed fptool-admin prints its usage and exits with 2" test $rc -eq 2 -a -s "$tmp/admin.err"
check "installed fpsim --help" "$usr/bin/fpsim" --help >/dev/null 2>&1

# fptool's --help and --version need no display: no X, no Wayland, and a platform that cannot start.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
"${nodisplay[@]}" "$usr/bin/fptool" --version >"$tmp/version.out" 2>"$tmp/version.err"
rc=$?
check "fptool --version prints 'fptool $version' on stdout, exit 0 (rc $rc: $(cat "$tmp/version.out" "$tmp/version.err"))" \
  test $rc -eq 0 -a "$(cat "$tmp/version.out")" = "fptool $version" -a ! -s "$tmp/version.err"
HOME=$tmp/helphome XDG_DATA_HOME= "${nodisplay[@]}" "$usr/bin/fptool" --help >"$tmp/help.out" 2>"$tmp/help.err"
rc=$?
check "fptool --help exits 0 with nothing on stderr (rc $rc: $(cat "$tmp/help.err"))" test $rc -eq 0 -a ! -s "$tmp/help.err"
for w in --user-folder --help --version setup.ini seq.ini "$tmp/helphome/.local/share/fptool" Употреба; do
  check "fptool --help says '$w'" grep -qF -- "$w" "$tmp/help.out"
done
check "fptool --help makes no folder" test ! -e "$tmp/helphome"

# The desktop entry.
desktop=$usr/share/applications/$app_id.desktop
check "desktop entry $app_id.desktop" test -f "$desktop"
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" >"$tmp/desktop.out" 2>&1
  rc=$?
  check "desktop-file-validate accepts the entry without a word: $(cat "$tmp/desktop.out")" \
    test $rc -eq 0 -a ! -s "$tmp/desktop.out"
  key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
  exec_prog=$(key Exec | cut -d' ' -f1)
  check "the entry's Exec ($exec_prog) is an installed program" test -x "$usr/bin/$exec_prog"
  menu_exec=$(key Exec)
  for k in Name 'Comment' 'Comment\[mk\]' Categories Icon; do
    check "the entry has $k" test -n "$(key "$k")"
  done
  icon=$(key Icon)
  check "the entry's Icon ($icon) is an installed SVG" \
    test -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg"
fi

# The icons: the PNG sizes the menus use, each of its own size.
for size in 16 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/${icon:-fptool}.png
  if [ -f "$png" ]; then
    dims=$(python3 -c 'import struct,sys
d=open(sys.argv[1],"rb").read(24)
assert d[:8]==b"\x89PNG\r\n\x1a\n" and d[12:16]==b"IHDR"
print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png" 2>/dev/null)
    check "${size}x${size} icon is a ${size}x${size} PNG (is: ${dims:-not a PNG})" test "$dims" = "${size}x${size}"
  else
    fail "${size}x${size} icon missing"
  fi
done

# The AppStream metadata, pointing at the desktop entry.
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
check "AppStream metadata $app_id.metainfo.xml" test -f "$metainfo"
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.out" 2>&1
  rc=$?
  check "appstreamcli validate --no-net: $(cat "$tmp/appstream.out")" test $rc -eq 0
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  check "the metadata launches an installed desktop entry ($launchable)" \
    test -n "$launchable" -a -f "$usr/share/applications/$launchable"
fi

# A manual page for each program (fptool-cli's comes with it), rendered by man without a warning
# and saying what the README says.
declare -A says=(
  [fptool]='setup.ini|seq.ini|L:DA|Language:English|settings.ini|fptool-admin|dialout|fptool/ports|EXIT STATUS|--user-folder|--version|--help|$XDG_DATA_HOME/fptool|~/.local/share/fptool|fptool-cli(1)|fpsim(1)|fptool-admin(1)'
  [fptool-admin]='set-password|set-operator-password|set-transfer-code|show|settings.ini|Argon2id|EXIT STATUS'
  [fpsim]='--seed-days|--trace|fptool/ports|error N|silent on|reset|EXIT STATUS|--version|fptool(1)|fptool-admin(1)|fptool-cli(1)'
)
for p in fptool fptool-admin fpsim; do
  page=$usr/share/man/man1/$p.1.gz
  if [ ! -f "$page" ]; then
    fail "manual page of $p missing"
    continue
  fi
  MANWIDTH=80 man --warnings -l "$page" >"$tmp/$p.txt" 2>"$tmp/$p.err"
  rc=$?
  check "man -l renders the page of $p: $(cat "$tmp/$p.err")" test $rc -eq 0 -a ! -s "$tmp/$p.err" -a -s "$tmp/$p.txt"
  MANWIDTH=1000 man --nh --nj -l "$page" 2>/dev/null | sed 's/‐/-/g' >"$tmp/$p.wide"
  IFS='|' read -ra words <<<"${says[$p]}"
  for w in "${words[@]}"; do
    check "the page of $p says '$w'" grep -qF -- "$w" "$tmp/$p.wide"
  done
done

check "copyright in the documentation folder" test -f "$usr/share/doc/fptool/copyright"

# The menu entry started in a fresh home folder, the way a desktop starts it: its Exec line, from the
# home folder, with nothing of fptool's there yet. The port dialog comes up, and the per-user folder
# holds setup.ini and seq.ini, closed to others even under umask 000.
home=$tmp/home
mkdir -p "$home" "$tmp/runtime"
chmod 0700 "$tmp/runtime"
if [ -n "${menu_exec:-}" ]; then
  read -ra words <<<"$menu_exec"
  words[0]=$usr/bin/${words[0]}
  (cd "$home" && umask 000 && exec env -u XDG_DATA_HOME HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$tmp/runtime" \
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="fptool.ui.debug=true" "${words[@]}") \
    >"$tmp/menu.out" 2>"$tmp/menu.err" &
  pid=$!
  for _ in $(seq 300); do
    grep -q "port dialog shown" "$tmp/menu.err" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  check "the menu start brings up the port dialog: $(cat "$tmp/menu.err")" grep -q "port dialog shown" "$tmp/menu.err"
  kill -0 "$pid" 2>/dev/null && kill "$pid"
  wait "$pid" 2>/dev/null
  folder=$home/.local/share/fptool
  check "the menu start makes $folder 0700 (is: $(stat -c %a "$folder" 2>&1))" test "$(stat -c %a "$folder" 2>/dev/null)" = 700
  check "the menu start writes setup.ini there" test -f "$folder/setup.ini" -a -s "$folder/setup.ini"
  check "the menu start's setup.ini: no login, Macedonian captions ($(cat "$folder/setup.ini" 2>&1))" \
    test -z "$(grep -E '^(L:DA|Language:English)' "$folder/setup.ini" 2>/dev/null)"
  check "the main window makes seq.ini there with 32" test "$(cat "$folder/seq.ini" 2>/dev/null)" = 32
  check "nothing of fptool's in the folder it was started from" test ! -e "$home/setup.ini" -a ! -e "$home/seq.ini"
else
  fail "no Exec line to start"
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
