#!/usr/bin/env bash
# The Windows programs as a user meets them, under Wine:
#   wine_system_test.sh cli FOLDER FPSIM    fptool-cli.exe from FOLDER against fpsim on Linux over
#                                           socket://
#   wine_system_test.sh programs FOLDER     the programs of FOLDER as a user starts them: fptool-admin.exe
#                                           piped (UTF-8, Windows paths, the settings where no
#                                           variable moves them), both console programs on Wine's
#                                           console, fptool.exe double-clicked in the unpacked
#                                           folder without setup.ini
#   wine_system_test.sh serial FOLDER FPSIM fptool-cli.exe on COM ports that Wine maps to
#                                           pseudo-terminals: fpsim's, and a silent one the test
#                                           holds; the ports listed, a missing port's error
#   wine_system_test.sh window TEST FPSIM   the Windows build's window test TEST attached to fpsim
#                                           on Linux over socket:// (FpsimProcess::attach)
#   wine_system_test.sh installer SETUP     the installer installed silently, fptool-cli.exe
#                                           --version from the installed folder; the installer and
#                                           the uninstaller refused over a running fptool.exe; an
#                                           upgrade over an older installation; the uninstaller
#                                           run, and nothing left behind, in the registry neither
# The Wine prefix is $WINEPREFIX (the build's own); every Wine call is bounded by a timeout.
set -euo pipefail
wine=${FPTOOL_WINE:-/usr/lib/wine/wine64}
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
[ -x "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d "${TMPDIR:-/tmp}/wine-system-test.XXXXXX")
pids=()     # what the test started on Linux, ended by their ids
mapped=()   # COM ports the test mapped in the prefix
cleanup() {
  local pid com
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for com in "${mapped[@]}"; do
    timeout 60 "$wine" reg delete 'HKLM\Software\Wine\Ports' /v "$com" /f >/dev/null 2>&1 || true
  done
  # The server ends by itself, keeping the registry without them (the next Wine starts without).
  if [ "${#mapped[@]}" != 0 ]; then
    timeout 60 "$wineserver" -w 2>/dev/null || timeout 60 "$wineserver" -k 2>/dev/null || true
    for com in "${mapped[@]}"; do rm -f "$WINEPREFIX/dosdevices/${com,,}"; done
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
winepath_of() { echo "Z:${1//\//\\}"; }  # a Linux path as Windows programs under Wine name it
run() { timeout 120 "$wine" "$@"; }  # Wine's first start in a prefix takes a while

# fpsim started on Linux with --trace $work/trace and ARGS, its standard input the fifo
# $work/control kept open on descriptor 3, its standard output $work/sim.out; waits for "ready".
start_fpsim() { # FPSIM ARGS...
  local fpsim=$1; shift
  mkfifo "$work/control"
  XDG_RUNTIME_DIR=$work "$fpsim" --trace "$work/trace" "$@" <"$work/control" >"$work/sim.out" 2>&1 &
  pids+=($!)
  exec 3>"$work/control"  # its standard input stays open while the test runs
  for _ in $(seq 100); do grep -q '^ready' "$work/sim.out" 2>/dev/null && break; sleep 0.1; done
  grep -q '^ready' "$work/sim.out" || fail "fpsim did not start: $(cat "$work/sim.out")"
}

# A request frame as the device receives it, in hex as fpsim's trace writes it: 01 LEN SEQ CMD
# data 05 checksum 03.
frame_hex() { # SEQUENCE COMMAND [DATA]
  python3 - "$@" <<'PY'
import sys
seq, cmd, data = int(sys.argv[1]), int(sys.argv[2]), (sys.argv[3] if len(sys.argv) > 3 else "").encode("cp1251")
body = bytes([0x20 + 4 + len(data), seq, cmd]) + data + b"\x05"
total = sum(body) & 0xFFFF
check = bytes(0x30 + ((total >> shift) & 0xF) for shift in (12, 8, 4, 0))
print(" ".join(f"{byte:02X}" for byte in b"\x01" + body + check + b"\x03"))
PY
}

case "$1" in
cli)
  folder=$2 fpsim=$3
  # fpsim on a free TCP port; it names the address on its first line.
  start_fpsim "$fpsim" --tcp 0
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
  [ "$(tr -d '\r' <"$work/seq.ini" | awk 'NR == 1 { print $1 }')" = 33 ] || fail "seq.ini holds $(cat "$work/seq.ini")"
  grep -q " RX $(frame_hex 32 74)\$" "$work/trace" || fail "fpsim did not receive the status frame: $(cat "$work/trace")"
  echo "fptool-cli.exe over $address: ok"
  ;;
programs)
  folder=$2
  # fptool-admin.exe through a pipe: UTF-8 with its Cyrillic letters, whatever Windows's code page,
  # and its file where Windows keeps the machine's settings, with backslashes, though a user's
  # variable names another folder (which stays untouched).
  for words in --help show; do
    set +e
    XDG_CONFIG_HOME="Z:$work/mycfg" run "$folder/fptool-admin.exe" $words >"$work/admin.out" 2>"$work/admin.err"
    code=$?
    set -e
    [ "$code" = 0 ] || fail "fptool-admin.exe $words: exit $code, $(cat "$work/admin.out" "$work/admin.err")"
    python3 - "$work/admin.out" "$words" <<'PY' || fail "fptool-admin.exe $words piped: $(cat "$work/admin.out")"
import sys
text = open(sys.argv[1], "rb").read().decode("utf-8")  # strict: a byte of another code page fails
expected = {"--help": "Употреба: fptool-admin", "show": "Лозинка за најава: не е поставена"}[sys.argv[2]]
assert expected in text, f"no {expected!r}"
assert "Датотека: C:\\ProgramData\\fptool\\settings.ini" in text, "not the machine's settings file"
PY
  done
  [ ! -e "$work/mycfg" ] || fail "fptool-admin.exe used XDG_CONFIG_HOME: $(find "$work/mycfg")"
  # On Wine's console (a pseudo-terminal, made by script) both console programs write their
  # Cyrillic whole, and the console's code page is the same after them as before.
  command=$(printf '%q ' "$wine" cmd /c "chcp & $(winepath_of "$folder")\\fptool-cli.exe --help & $(winepath_of "$folder")\\fptool-admin.exe --help & chcp")
  LC_ALL=C.UTF-8 timeout 120 script -qec "$command" /dev/null >"$work/console.out" 2>&1 \
    || fail "the console programs failed: $(cat -v "$work/console.out")"
  python3 - "$work/console.out" <<'PY' || fail "on the console: $(cat -v "$work/console.out")"
import re, sys
text = open(sys.argv[1], "rb").read().decode("utf-8")
for program in ("fptool-cli", "fptool-admin"):
    assert "Употреба: " + program in text, f"no usage of {program}"
pages = re.findall(r"code page: *(\d+)", text)
assert len(pages) == 2 and pages[0] == pages[1], f"code pages {pages}"
PY
  echo "fptool-admin.exe piped: UTF-8, C:\\ProgramData\\fptool\\settings.ini: ok"

  # fptool.exe started in its own folder without setup.ini (a double click on the unpacked zip's
  # fptool.exe) works in the per-user folder, as the Start menu's entry does: it makes the folder
  # with its setup.ini and shows its window, where it used to end with exit code 1.
  [ ! -e "$folder/setup.ini" ] || fail "the unpacked folder has a setup.ini"
  cd "$folder"
  XDG_DATA_HOME="Z:$work/data" timeout 200 "$wine" "$folder/fptool.exe" >"$work/fptool.out" 2>&1 &
  started=$!
  pids+=($started)
  cd - >/dev/null
  for _ in $(seq 300); do [ -s "$work/data/fptool/setup.ini" ] || ! kill -0 "$started" 2>/dev/null && break; sleep 0.2; done
  [ -s "$work/data/fptool/setup.ini" ] || fail "no per-user folder made: $(cat "$work/fptool.out")"
  [ "$(tr -d '\r' <"$work/data/fptool/setup.ini")" = "$(printf 'L:NE\nLanguage:Macedonian')" ] \
    || fail "setup.ini holds $(cat "$work/data/fptool/setup.ini")"
  kill -0 "$started" 2>/dev/null || fail "fptool.exe ended: $(cat "$work/fptool.out")"
  echo "fptool.exe started in its own folder: works in the per-user folder: ok"
  ;;
serial)
  folder=$2 fpsim=$3
  # fpsim on its pseudo-terminal, and a pseudo-terminal that the test holds and nobody answers on
  # (what comes is kept in $work/silent), each given to Wine as a COM port.
  start_fpsim "$fpsim"
  device=$(sed -n 's/^port [^ ]* //p' "$work/sim.out")
  python3 - "$work/silent" >"$work/silent.name" <<'PY' &
import os, pty, select, sys, time, tty
master, slave = pty.openpty()  # the slave stays open here: the line lives while the test runs
tty.setraw(slave)
print(os.ttyname(slave), flush=True)
with open(sys.argv[1], "wb", buffering=0) as out:
    end = time.monotonic() + 280
    while time.monotonic() < end:
        if select.select([master], [], [], 1)[0]:
            out.write(os.read(master, 4096))
PY
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/silent.name" ] && break; sleep 0.1; done
  silent=$(cat "$work/silent.name")
  [ -c "$device" ] && [ -c "$silent" ] || fail "no pseudo-terminals: '$device' '$silent'"
  # COM ports come from HKLM\Software\Wine\Ports when Wine's server starts. The server keeps the
  # registry when it ends by itself (ended by -k it may lose what was just written).
  for pair in "COM41=$device" "COM42=$silent"; do
    run reg add 'HKLM\Software\Wine\Ports' /v "${pair%%=*}" /d "${pair#*=}" /f >/dev/null || fail "reg add $pair"
    mapped+=("${pair%%=*}")
  done
  timeout 60 "$wineserver" -w 2>/dev/null || fail "Wine's server did not end within 60 s"
  # Wine's device manager makes them a moment after Wine starts: wait until it lists both.
  for _ in $(seq 60); do
    serialcomm=$(run reg query 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' 2>/dev/null || true)
    grep -qw COM41 <<<"$serialcomm" && grep -qw COM42 <<<"$serialcomm" && break
    sleep 0.5
  done
  grep -qw COM41 <<<"$serialcomm" && grep -qw COM42 <<<"$serialcomm" || fail "Wine made no COM41, COM42: $serialcomm"

  # fpsim's port: opened (without modem lines: a pseudo-terminal has none), written, answered.
  printf '40\r\n' >"$work/seq.ini"
  set +e
  json=$(cd "$work" && run "$folder/fptool-cli.exe" --json --work-dir "Z:$work" --port COM41 status 2>"$work/err")
  code=$?
  set -e
  [ "$code" = 0 ] || fail "status on COM41: exit $code, $json $(cat "$work/err")"
  grep -q '"exitCode": *0' <<<"$json" || fail "exit code 0 not in $json"
  grep -q " RX $(frame_hex 40 74)\$" "$work/trace" || fail "fpsim did not receive the status frame: $(cat "$work/trace")"
  [ "$(tr -d '\r' <"$work/seq.ini" | awk 'NR == 1 { print $1 }')" = 41 ] || fail "seq.ini holds $(cat "$work/seq.ini") after COM41"

  # The silent port: the frame reaches the line whole, once, and the operation ends with no answer.
  set +e
  out=$(run "$folder/fptool-cli.exe" --work-dir "Z:$work" --port COM42 status 2>&1)
  code=$?
  set -e
  [ "$code" = 2 ] || fail "status on COM42: exit $code, $out"
  grep -q 'Уредот на портата COM42 не одговори на „статус“' <<<"$out" || fail "COM42: $out"
  grep -q '^Error: Device timeout' <<<"$out" || fail "no Error: line for COM42: $out"
  sent=$(od -An -tx1 -v "$work/silent" | tr a-f A-F | xargs)
  [ "$sent" = "$(frame_hex 41 74)" ] || fail "the silent line received '$sent'"
  [ "$(tr -d '\r' <"$work/seq.ini" | awk 'NR == 1 { print $1 }')" = 42 ] || fail "seq.ini holds $(cat "$work/seq.ini") after COM42"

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
  for com in $registered COM41 COM42; do
    grep -qw "$com" <<<"$listed" || fail "$com not offered: $listed"
  done
  # In the order of their numbers, each with the system's description or null.
  run "$folder/fptool-cli.exe" --json ports >"$work/ports.json" 2>&1 || fail "ports --json: $(cat "$work/ports.json")"
  python3 - "$work/ports.json" <<'PY' || fail "ports --json: $(cat "$work/ports.json")"
import json, sys
ports = json.load(open(sys.argv[1], encoding="utf-8"))["result"]["ports"]
numbers = [int(p["name"][3:]) for p in ports if p["name"].upper().startswith("COM")]
assert 41 in numbers and 42 in numbers, numbers
assert numbers == sorted(numbers), f"not by number: {numbers}"
assert all("description" in p for p in ports), ports
PY
  echo "fptool-cli.exe on COM41 ($device), COM42 ($silent) and the ports: ok"
  ;;
window)
  test=$2 fpsim=$3
  # The test's control lines are appended to a file, which tail passes on to fpsim's standard
  # input; fpsim's answers go to a file the test reads (Wine's programs read and write files).
  : >"$work/lines"
  start_fpsim "$fpsim" --tcp 0
  tail -f -n +1 "$work/lines" >&3 &
  pids+=($!)
  export FPSIM_ATTACH_ADDRESS FPSIM_ATTACH_TRACE=Z:$work/trace FPSIM_ATTACH_CONTROL=Z:$work/lines \
         FPSIM_ATTACH_ANSWERS=Z:$work/sim.out
  FPSIM_ATTACH_ADDRESS=$(sed -n 's/^listen //p' "$work/sim.out")
  [ -n "$FPSIM_ATTACH_ADDRESS" ] || fail "fpsim did not say its address: $(cat "$work/sim.out")"
  # Arguments after FPSIM go to the test (a function or a row: 'everyOperation:socket://: status').
  set +e
  timeout 280 "$wine" "$test" "${@:4}"
  code=$?
  set -e
  [ "$code" = 0 ] || fail "$(basename "$test"): exit $code"
  ;;
installer)
  setup=$2
  drive_c=$WINEPREFIX/drive_c
  installed="$drive_c/Program Files/fptool"
  win_installed='C:\Program Files\fptool'
  start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/fptool.lnk"
  uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\fptool'
  wer_key='Software\Microsoft\Windows\Windows Error Reporting\ExcludedApplications'
  # Where Wine's wer.dll writes what a program excludes (WerAddExcludedApplication).
  wine_wer_key='Software\Microsoft\Windows Error Reporting\ExcludedApplications'
  # The values naming fptool's programs in the user's Error Reporting keys.
  user_wer_values() {
    local key
    for key in "HKCU\\$wer_key" "HKCU\\$wine_wer_key"; do
      run reg query "$key" 2>/dev/null | tr -d '\r' | grep -i 'fptool' || true
    done
  }
  # The value of NAME in KEY as reg prints it ("" when there is none).
  reg_value() { run reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
  # Every file of the installation with its checksum: what a refused run must leave as it was.
  snapshot() { (cd "$installed" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
  # fptool.exe of the installation running (offscreen) until the test ends it, once Wine has
  # mapped its program file; its process id in $running. It makes the user's working folder,
  # which the test removes at its end when it was not there before.
  user_folder=$(ls -d "$drive_c"/users/*/AppData/Local 2>/dev/null | grep -v /Public/ | head -n 1)/fptool
  [ -e "$user_folder" ] || trap 'rm -rf "$user_folder"; cleanup' EXIT
  start_fptool() {
    "$wine" "$installed/fptool.exe" --user-folder >"$work/fptool.out" 2>&1 &
    running=$!
    pids+=("$running")
    for _ in $(seq 300); do grep -q 'fptool/fptool\.exe$' "/proc/$running/maps" 2>/dev/null && return; sleep 0.1; done
    fail "fptool.exe did not start: $(cat "$work/fptool.out")"
  }
  stop_fptool() { kill "$running"; wait "$running" 2>/dev/null || true; }
  # The uninstaller run in place and waited for (`_?=`, which must follow a blank, unquoted: cmd
  # passes the line as it is). Its exit code.
  uninstall() { (cd "$installed" && run cmd /c "uninstall.exe /S _?=$win_installed"); }

  # What a failed run of this test may have left: the installation and its registry keys.
  rm -rf "$installed" "$drive_c/Program Files/outside.txt"
  for key in "$uninstall_key" 'HKLM\Software\fptool'; do run reg delete "$key" /f >/dev/null 2>&1 || true; done

  # A new installation: the files, the settings folder, the Start menu, the uninstall entry, the
  # programs left out of Error Reporting for all users.
  run "$setup" /S || fail "the installer failed"
  [ -x "$installed/fptool-cli.exe" ] || fail "nothing installed in $installed"
  [ -e "$installed/platforms/qwindows.dll" ] || fail "no platform plugin installed"
  [ -d "$drive_c/ProgramData/fptool" ] || fail "no settings folder under ProgramData"
  [ -e "$start_menu" ] || fail "no Start-menu entry"
  version=$(run "$installed/fptool-cli.exe" --version | tr -d '\r')
  [[ "$version" == "fptool-cli "* ]] || fail "fptool-cli.exe --version says $version"
  [ "$(reg_value "$uninstall_key" DisplayVersion)" = "${version#fptool-cli }" ] \
    || fail "the uninstall entry's version: $(run reg query "$uninstall_key" 2>&1)"
  [ -n "$(reg_value "$uninstall_key" Publisher)" ] || fail "no Publisher in the uninstall entry"
  size=$(reg_value "$uninstall_key" EstimatedSize)
  (( size > 1024 )) || fail "the uninstall entry's estimated size is '$size' KB"
  for program in fptool.exe fptool-cli.exe fptool-admin.exe; do
    [ "$(reg_value "HKLM\\$wer_key" "$program")" = 0x1 ] || fail "$program not left out of Error Reporting"
  done
  (cd "$installed" && find . -type f ! -name uninstall.exe ! -name installed-files.txt | sed 's|^\./||' | tr / '\\' | sort) \
    >"$work/shipped"
  diff <(tr -d '\r' <"$installed/installed-files.txt" | sort) "$work/shipped" >&2 \
    || fail "installed-files.txt does not list the installed files"

  # What an older version installed and this one no longer ships, listed as it listed it; a file
  # of the user's that no list names; list lines that name something outside the installation,
  # several files, or the list itself. A shipped file changed, so that a refused run that
  # replaced it shows.
  mkdir -p "$installed/imageformats"
  echo old >"$installed/old-tool.exe"
  echo old >"$installed/imageformats/qold.dll"
  echo mine >"$installed/notes.txt"
  echo outside >"$drive_c/Program Files/outside.txt"
  printf 'old-tool.exe\r\nimageformats\\qold.dll\r\n..\\outside.txt\r\n*.txt\r\nC:\\Program Files\\outside.txt\r\ninstalled-files.txt\r\n' \
    >>"$installed/installed-files.txt"
  echo old >"$installed/qt.conf"

  # The installer and the uninstaller over a running fptool.exe: a non-zero exit, nothing changed.
  start_fptool
  before=$(snapshot)
  set +e
  run "$setup" /S; setup_code=$?
  uninstall; uninstall_code=$?
  set -e
  stop_fptool
  [ "$setup_code" != 0 ] || fail "the installer succeeded over a running fptool.exe"
  [ "$uninstall_code" != 0 ] || fail "the uninstaller succeeded over a running fptool.exe"
  [ "$(snapshot)" = "$before" ] || fail "changed over a running fptool.exe: $(diff <(echo "$before") <(snapshot))"
  [ -e "$start_menu" ] && run reg query "$uninstall_key" >/dev/null 2>&1 \
    || fail "the uninstaller over a running fptool.exe removed its entries"
  # fptool-cli.exe ran (its first step used to write them): no Error Reporting value of its own.
  values=$(user_wer_values)
  [ -z "$values" ] || fail "the programs wrote the user's Error Reporting values: $values"
  # The Error Reporting values an older version's programs wrote for the user who ran them.
  for value in "$wer_key=fptool-cli.exe" "$wer_key=$win_installed\fptool.exe" "$wine_wer_key=fptool-admin.exe"; do
    run reg add "HKCU\\${value%%=*}" /v "${value#*=}" /t REG_DWORD /d 1 /f >/dev/null || fail "reg add $value"
  done

  # The upgrade: what the older version listed is gone (its emptied folder too), the user's file
  # and everything outside the installation stay, the shipped files are this version's.
  run "$setup" /S || fail "the upgrade failed"
  [ ! -e "$installed/old-tool.exe" ] && [ ! -e "$installed/imageformats" ] \
    || fail "the upgrade left what the new version does not ship: $(ls -R "$installed")"
  [ -e "$installed/notes.txt" ] || fail "the upgrade removed a file no list names"
  [ -e "$drive_c/Program Files/outside.txt" ] || fail "the upgrade removed a file outside the installation"
  [ "$(cat "$installed/qt.conf")" != old ] || fail "the upgrade did not replace qt.conf"
  diff <(tr -d '\r' <"$installed/installed-files.txt" | sort) "$work/shipped" >&2 \
    || fail "installed-files.txt after the upgrade"
  rm "$drive_c/Program Files/outside.txt"
  values=$(user_wer_values)
  [ -z "$values" ] || fail "the upgrade left the user's Error Reporting values: $values"

  # The uninstaller, waited for: it removes exactly the installed files (the user's stays), the
  # settings folder left empty, the Start-menu entry, every registry value the installation wrote.
  uninstall || fail "the uninstaller failed"
  left=$(cd "$installed" && find . -mindepth 1 | sort | xargs)
  [ "$left" = "./notes.txt ./uninstall.exe" ] || fail "left behind in the installation: $left"
  rm "$installed/notes.txt" "$installed/uninstall.exe" && rmdir "$installed"
  [ ! -e "$drive_c/ProgramData/fptool" ] || fail "the empty settings folder left behind"
  [ ! -e "$start_menu" ] || fail "the Start-menu entry left"
  for key in "$uninstall_key" 'HKLM\Software\fptool'; do
    if run reg query "$key" >/dev/null 2>&1; then fail "$key left behind"; fi
  done
  values="$(run reg query "HKLM\\$wer_key" 2>/dev/null | tr -d '\r' | grep -i 'fptool' || true)$(user_wer_values)"
  [ -z "$values" ] || fail "Error Reporting values left: $values"
  echo "installed, $version, refused over a running fptool.exe, upgraded, uninstalled: ok"
  ;;
*)
  fail "give cli, programs, serial, window or installer"
  ;;
esac
