#!/usr/bin/env bash
# Builds the Debian package as a packager does, with scripts/build-package in a build folder of its
# own made from nothing (under umask 000, as a careless packager might), and checks it: its control
# fields, dependencies computed by dpkg-shlibdeps, its contents and their permissions, and lintian.
# Usage: package_test.sh SOURCE_DIR APP_ID VERSION
set -uo pipefail

source_dir=$1
app_id=$2
version=$3

failures=0
passes=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { passes=$((passes + 1)); }
check() {
  local what=$1
  shift
  if "$@"; then pass; else fail "$what"; fi
}

for tool in cmake cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: run scripts/setup-deps"; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! deb=$(umask 000 && "$source_dir/scripts/build-package" "$tmp/build" 2>"$tmp/build.log"); then
  tail -n 50 "$tmp/build.log"
  echo "FAIL: scripts/build-package"
  exit 1
fi
check "the package is in the build folder's package/ ($deb)" test -f "$deb" -a "$(dirname "$deb")" = "$(realpath "$tmp/build/package")"
built=$(ls "$tmp/build/bin")
check "only what the package holds was built (bin/: $(echo $built))" \
  test "$(echo $built | tr ' ' '\n' | sort | tr '\n' ' ')" = "fpsim fptool fptool-admin fptool-cli "

field() { dpkg-deb --field "$deb" "$1"; }
check "Package is fptool" test "$(field Package)" = fptool
check "Version is $version (is: $(field Version))" test "$(field Version)" = "$version"
check "Architecture is the machine's" test "$(field Architecture)" = "$(dpkg --print-architecture)"
depends=$(field Depends)
# Computed from the programs' libraries: each runtime package named, with a version.
for dep in 'libqt6core6 \(>= ' 'libqt6gui6 \(>= ' 'libqt6widgets6 \(>= ' 'libqt6serialport6 \(>= ' \
           'libxlsxwriter[0-9]+ \(>= ' 'libsodium[0-9]+ \(>= ' 'libc6 \(>= '; do
  check "Depends names ${dep%% *} (Depends: $depends)" grep -qE "(^|, )$dep" <<<"$depends"
done

dpkg-deb --contents "$deb" >"$tmp/contents"
paths=$(awk '{print $NF}' "$tmp/contents" | sed 's:^\./:/:')
expected=(
  /usr/bin/fptool /usr/bin/fptool-admin /usr/bin/fpsim /usr/bin/fptool-cli
  "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml"
  /usr/share/icons/hicolor/scalable/apps/fptool.svg
  /usr/share/man/man1/fptool.1.gz /usr/share/man/man1/fptool-admin.1.gz /usr/share/man/man1/fpsim.1.gz
  /usr/share/man/man1/fptool-cli.1.gz
  /usr/share/doc/fptool/copyright
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/fptool.png")
done
for p in "${expected[@]}"; do
  check "the package holds $p" grep -qxF "$p" <<<"$paths"
done
outside=$(grep -vE '^/usr/$|^/usr/(bin|share)/' <<<"$paths" || true)
check "nothing outside /usr/bin and /usr/share (found: $outside)" test -z "$outside"
check "every file belongs to root" test -z "$(awk '$2 != "root/root"' "$tmp/contents")"
odd=$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print $1, $NF}
           $1 ~ /^-/ && $NF ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" {print $1, $NF}
           $1 ~ /^-/ && $NF !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" {print $1, $NF}' "$tmp/contents")
check "folders and programs 0755, other files 0644 (not: $odd)" test -z "$odd"

lintian --fail-on error "$deb" >"$tmp/lintian.out" 2>&1
rc=$?
check "lintian finds no error: $(grep -v 'root privileges' "$tmp/lintian.out")" test $rc -eq 0

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
