#!/usr/bin/env bash
# Builds the Debian package of this build tree with CPack into a temporary folder and checks it:
# its control fields, dependencies computed by dpkg-shlibdeps, its contents, and lintian.
# Usage: package_test.sh BUILD_DIR APP_ID VERSION HAS_FPTOOL_CLI(0|1)
set -uo pipefail

build=$1
app_id=$2
version=$3
has_cli=$4

failures=0
passes=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { passes=$((passes + 1)); }
check() {
  local what=$1
  shift
  if "$@"; then pass; else fail "$what"; fi
}

for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing: run scripts/setup-deps"; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
debs=("$tmp"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made ${#debs[@]} packages: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}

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
  /usr/bin/fptool /usr/bin/fptool-admin /usr/bin/fpsim
  "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml"
  /usr/share/icons/hicolor/scalable/apps/fptool.svg
  /usr/share/man/man1/fptool.1.gz /usr/share/man/man1/fptool-admin.1.gz /usr/share/man/man1/fpsim.1.gz
  /usr/share/doc/fptool/copyright
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/fptool.png")
done
[ "$has_cli" = 1 ] && expected+=(/usr/bin/fptool-cli)
for p in "${expected[@]}"; do
  check "the package holds $p" grep -qxF "$p" <<<"$paths"
done
outside=$(grep -vE '^/usr/$|^/usr/(bin|share)/' <<<"$paths" || true)
check "nothing outside /usr/bin and /usr/share (found: $outside)" test -z "$outside"
check "every file belongs to root" test -z "$(awk '$2 != "root/root"' "$tmp/contents")"

lintian --fail-on error "$deb" >"$tmp/lintian.out" 2>&1
rc=$?
check "lintian finds no error: $(grep -v 'root privileges' "$tmp/lintian.out")" test $rc -eq 0

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
