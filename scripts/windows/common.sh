# What build-qt and build-libs share: sourced with PREFIX WORKDIR JOBS as $1 $2 $3.
# Both cross-build for 64-bit Windows from Debian's own source packages at the versions of the
# host's development packages (Qt's host tools must match the Qt they build for) and install into
# PREFIX; WORKDIR holds the sources and the build trees and may be removed afterwards.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
prefix=$1 work=$2 jobs=$3
toolchain=$repo/cmake/windows/toolchain-x86_64-w64-mingw32.cmake
triplet=x86_64-w64-mingw32
export FPTOOL_WINDOWS_PREFIX=$prefix
mkdir -p "$prefix" "$work"

stamp() { date +%s; }
took() { echo "build-windows: $1 took $(( $(stamp) - $2 )) s"; }

# The source package SRC at the version of the installed binary package BIN, unpacked in WORKDIR
# (Debian's patches applied); prints the unpacked folder.
fetch() {
  local src=$1 bin=$2 version dir
  version=$(dpkg-query -W -f='${source:Version}' "$bin")
  dir=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name "${src}-*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$work" && apt-get source -qq --only-source "$src=$version" >&2)
    dir=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name "${src}-*" | head -n1)
  fi
  [ -n "$dir" ] || { echo "build-windows: no source of $src $version" >&2; exit 1; }
  echo "$dir"
}

cmake_lib() { # SOURCE BUILD [cmake options]
  local src=$1 build=$2; shift 2
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$build.log" 2>&1 \
    || { tail -n 40 "$build.log"; exit 1; }
  cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1 || { tail -n 40 "$build.log"; exit 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 40 "$build.log"; exit 1; }
}

