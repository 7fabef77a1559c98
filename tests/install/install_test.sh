#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR and checks what a Debian desktop expects:
# the programs under bin/, the desktop entry, the icons, the AppStream metadata and a manual page
# for each program, validated with desktop-file-validate, appstreamcli and man.
# Usage: install_test.sh BUILD_DIR APP_ID HAS_FPTOOL_CLI(0|1)
set -uo pipefail

build=$1
app_id=$2
has_cli=$3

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

if ! DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
usr=$root$prefix

# The programs.
programs=(fptool fptool-admin fpsim)
[ "$has_cli" = 1 ] && programs+=(fptool-cli)
for p in "${programs[@]}"; do
  check "bin/$p is an installed executable" test -f "$usr/bin/$p" -a -x "$usr/bin/$p"
  # The build tree's library path must not travel with an installed program.
  if readelf -d "$usr/bin/$p" 2>/dev/null | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "bin/$p still looks for libraries in the build tree"
  else
    pass
  fi
done
[ "$has_cli" = 1 ] || check "no bin/fptool-cli without its target" test ! -e "$usr/bin/fptool-cli"
unexpected=$(ls "$usr/bin" | grep -vxE 'fptool|fptool-admin|fpsim|fptool-cli')
check "nothing else under bin/ (found: $unexpected)" test -z "$unexpected"

# The installed programs start with the system's libraries alone.
"$usr/bin/fptool-admin" >/dev/null 2>"$tmp/admin.err"
rc=$?
check "installed fptool-admin prints its usage and exits with 2" test $rc -eq 2 -a -s "$tmp/admin.err"
check "installed fpsim --help" "$usr/bin/fpsim" --help >/dev/null 2>&1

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
  [fptool]='setup.ini|seq.ini|L:DA|Language:English|settings.ini|fptool-admin|dialout|fptool/ports|EXIT STATUS'
  [fptool-admin]='set-password|set-operator-password|set-transfer-code|show|settings.ini|Argon2id|EXIT STATUS'
  [fpsim]='--seed-days|--trace|fptool/ports|error N|silent on|reset|EXIT STATUS'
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

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
