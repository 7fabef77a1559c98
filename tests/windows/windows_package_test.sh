#!/usr/bin/env bash
# What the Windows programs and the installer carry, checked on Linux (no Wine needed):
#   windows_package_test.sh manifests FOLDER        each program of the portable folder has its
#                                                   manifest: well-formed, common controls 6,
#                                                   per-monitor v2 DPI awareness, the supported
#                                                   systems, the rights it asks for
#   windows_package_test.sh signing SETUP FOLDER SIGN SIGNED
#                                                   the installer and a program signed by SIGN
#                                                   (scripts/windows/sign) with a certificate made
#                                                   here, verified by osslsigncode; changed after
#                                                   signing, refused. SIGNED says whether the build
#                                                   signed them; unsigned, they carry no signature.
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/windows-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$1" in
manifests)
  folder=$2
  # program, the execution level it asks for
  while read -r program level; do
    # Resource 1 of type 24 (RT_MANIFEST): the manifest Windows reads when it starts the process.
    wrestool -x --raw --type=24 --name=1 "$folder/$program" >"$work/manifest" || fail "$program: wrestool failed"
    [ -s "$work/manifest" ] || fail "$program carries no manifest"
    python3 - "$program" "$level" "$work/manifest" <<'PY' || fail "$program: its manifest: $(cat "$work/manifest")"
import sys
import xml.etree.ElementTree as ET

program, level, path = sys.argv[1:4]
root = ET.parse(path).getroot()  # Windows refuses to start a program with a malformed one
ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
      "c": "urn:schemas-microsoft-com:compatibility.v1",
      "ws16": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
def one(path):
    found = root.findall(path, ns)
    if len(found) != 1:
        sys.exit(f"{program}: {len(found)} of {path}")
    return found[0]
controls = one("v1:dependency/v1:dependentAssembly/v1:assemblyIdentity")
if (controls.get("name"), controls.get("version")) != ("Microsoft.Windows.Common-Controls", "6.0.0.0"):
    sys.exit(f"{program}: common controls {controls.attrib}")
awareness = one("v3:application/v3:windowsSettings/ws16:dpiAwareness").text
if awareness.split(",")[0].strip() != "PerMonitorV2":
    sys.exit(f"{program}: DPI awareness {awareness}")
systems = {os.get("Id") for os in root.findall("c:compatibility/c:application/c:supportedOS", ns)}
if "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" not in systems:  # Windows 10 and 11
    sys.exit(f"{program}: supported systems {systems}")
asked = one("v3:trustInfo/v3:security/v3:requestedPrivileges/v3:requestedExecutionLevel")
if asked.get("level") != level or asked.get("uiAccess") != "false":
    sys.exit(f"{program}: execution level {asked.attrib}, not {level}")
PY
  done <<'ROWS'
fptool.exe asInvoker
fptool-cli.exe asInvoker
fptool-admin.exe requireAdministrator
ROWS
  echo "the manifests of fptool.exe, fptool-cli.exe, fptool-admin.exe: ok"
  ;;
signing)
  setup=$2 folder=$3 sign=$4 signed=$5
  if [ "$signed" != ON ]; then
    for file in "$setup" "$folder/fptool.exe"; do
      if osslsigncode verify -in "$file" >"$work/verify" 2>&1; then fail "$file is signed by default"; fi
      grep -q 'No signature found' "$work/verify" || fail "$file: $(cat "$work/verify")"
    done
  fi
  # A self-signed code-signing certificate of the test's own, the trusted root of its check.
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=fptool test signer" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/cert.pem" 2>"$work/openssl" \
    || fail "openssl: $(cat "$work/openssl")"
  cp "$setup" "$work/setup.exe"
  cp "$folder/fptool-cli.exe" "$work/fptool-cli.exe"
  FPTOOL_SIGN_CERT=$work/cert.pem FPTOOL_SIGN_KEY=$work/key.pem "$sign" "$work/setup.exe" "$work/fptool-cli.exe" \
    || fail "signing failed"
  for file in setup.exe fptool-cli.exe; do
    osslsigncode verify -CAfile "$work/cert.pem" -in "$work/$file" >"$work/verify" 2>&1 \
      || fail "$file: $(cat "$work/verify")"
    grep -q 'CN=fptool test signer' "$work/verify" || fail "$file: signed by another: $(cat "$work/verify")"
    # One byte of the signed part changed: the signature no longer holds.
    cp "$work/$file" "$work/changed.exe"
    printf '\x5a' | dd of="$work/changed.exe" bs=1 seek=1100 conv=notrunc status=none
    cmp -s "$work/$file" "$work/changed.exe" && printf '\x5b' | dd of="$work/changed.exe" bs=1 seek=1100 conv=notrunc status=none
    if osslsigncode verify -CAfile "$work/cert.pem" -in "$work/changed.exe" >/dev/null 2>&1; then
      fail "$file changed after signing still verifies"
    fi
  done
  echo "the installer and fptool-cli.exe signed and verified; changed, refused: ok"
  ;;
*)
  fail "give manifests or signing"
  ;;
esac
