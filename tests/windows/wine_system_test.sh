#!/usr/bin/env bash
# The Windows programs as a user meets them, under Wine:
#   wine_system_test.sh cli FOLDER FPSIM    fptool-cli.exe from FOLDER against fpsim on Linux over
#                                           socket://, and the serial ports Wine gives it
#   wine_system_test.sh installer SETUP     the installer installed silently, fptool-cli.exe
#                                           --version from the installed folder, the uninstaller
#                                           run, and nothing left behind
# The Wine prefix is $WINEPREFIX (the build's own); every Wine call is bounded by a timeout.
set -euo pipefail
wine=${FPTOOL_WINE:-/usr/lib/wine/wine64}
work=$(mktemp -d "${TMPDIR:-/tmp}/wine-system-test.XXXXXX")
sim_pid=
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { timeout 120 "$wine" "$@"; }  # Wine's first start in a prefix takes a while

case "$1" in
cli)
  folder=$2 fpsim=$3
  # fpsim on a free TCP port; it names the address on its first line.
  mkfifo "$work/control"
  "$fpsim" --tcp 0 --trace "$work/trace" <"$work/control" >"$work/sim.out" 2>&1 &
  sim_pid=$!
  exec 3>"$work/control"  # its standard input stays open while the test runs
  for _ in $(seq 100); do grep -q '^ready' "$work/sim.out" 2>/dev/null && break; sleep 0.1; done
  address=$(sed -n 's/^listen //p' "$work/sim.out")
  [ -n "$address" ] || fail "fpsim did not start: $(cat "$work/sim.out")"

  set +e
  json=$(cd "$work" && run "$folder/fptool-cli.exe" --json --work-dir "Z:$work" --port "$address" status 2>"$work/err")
  code=$?
  set -e
  [ "$code" = 0 ] || fail "status over $address: exit $code, $json $(cat "$work/err")"
  grep -q '"command": *"status"' <<<"$json" || fail "no status in $json"
  grep -q '"exitCode": *0' <<<"$json" || fail "exit code 0 not in $json"
  # The counter made in the working folder and one number taken from it.
  [ "$(tr -d '\r\n' <"$work/seq.ini")" = 33 ] || fail "seq.ini holds $(cat "$work/seq.ini")"
  [ -s "$work/trace" ] || fail "fpsim received nothing"

  # A port that is not there: exit code 3 and the words for it; the ports Wine lists are offered.
  set +e
  out=$(run "$folder/fptool-cli.exe" --work-dir "Z:$work" --port COM97 status 2>&1)
  code=$?
  set -e
  [ "$code" = 3 ] || fail "COM97: exit $code, $out"
  grep -q 'Нема таква порта COM97' <<<"$out" || fail "COM97: $out"
  grep -q '/dev/' <<<"$out" && fail "a Linux path shown for COM97: $out"
  listed=$(run "$folder/fptool-cli.exe" ports 2>&1) || fail "ports: $listed"
  registered=$(run reg query 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' 2>/dev/null | grep -o 'COM[0-9]\+' || true)
  for com in $registered; do
    grep -qw "$com" <<<"$listed" || fail "$com not offered: $listed"
  done
  echo "fptool-cli.exe over $address and the ports: ok"
  ;;
installer)
  setup=$2
  drive_c=$WINEPREFIX/drive_c
  run "$setup" /S || fail "the installer failed"
  installed="$drive_c/Program Files/fptool"
  [ -x "$installed/fptool-cli.exe" ] || fail "nothing installed in $installed"
  [ -e "$installed/platforms/qwindows.dll" ] || fail "no platform plugin installed"
  [ -d "$drive_c/ProgramData/fptool" ] || fail "no settings folder under ProgramData"
  [ -e "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/fptool.lnk" ] || fail "no Start-menu entry"
  version=$(run "$installed/fptool-cli.exe" --version | tr -d '\r')
  [[ "$version" == "fptool-cli "* ]] || fail "fptool-cli.exe --version says $version"
  run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\fptool' /v DisplayVersion >/dev/null \
    || fail "no uninstall entry"
  # The uninstaller copies itself away and returns at once: wait for the folder to go.
  run "$installed/uninstall.exe" /S || fail "the uninstaller failed"
  for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.2; done
  [ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
  [ ! -e "$drive_c/ProgramData/fptool" ] || fail "the empty settings folder left behind"
  [ ! -e "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/fptool.lnk" ] || fail "the Start-menu entry left"
  if run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\fptool' >/dev/null 2>&1; then
    fail "the uninstall entry left behind"
  fi
  echo "installed, $version, uninstalled: ok"
  ;;
*)
  fail "give cli or installer"
  ;;
esac
