#!/usr/bin/env bash
# Installs the Debian packages the programs or the tests need; skips what is there.
# Usage: install-deps.sh [run|test]
set -euo pipefail
cd "$(dirname "$0")/.."

# libqt6gui6 carries the JPEG, GIF and icon image plugins the card's pictures load through.
# DejaVu is the sans-serif face a Debian desktop shows the windows in; Liberation stands in
# for Arial and Times New Roman, the faces of the printed document and the cards.
run_packages=(cmake g++ ninja-build qt6-base-dev libgl-dev qt6-qpa-plugins libqt6gui6
              fonts-dejavu-core fonts-liberation2)
# cups-client and the libraries cupsd links against serve the tests' own print scheduler;
# cupsd itself is unpacked into the build folder, so that no print service is installed.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               poppler-utils unrtf libreoffice-writer-nogui cups-client libcups2
               libavahi-client3 libavahi-common3 libdbus-1-3 libgssapi-krb5-2 libpam0g
               libpaper1 libsystemd0)

mode="${1:-run}"
wanted=("${run_packages[@]}")
if [ "$mode" = test ]; then
    wanted+=("${test_packages[@]}")
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
updated=no
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    updated=yes
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = test ] && ! bash scripts/print-scheduler.sh unpack; then
    # The package lists may be missing or stale, or the installed libcups2 gone from them:
    # the tests' scheduler then comes with the current libcups2. Without it the rest of the
    # tests still run, and the printing test fails saying why.
    { [ "$updated" = yes ] || $sudo apt-get update -q; } &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
            libcups2 &&
        bash scripts/print-scheduler.sh unpack ||
        echo "install-deps: no print scheduler for the tests; the printing test will fail" >&2
fi
exit 0
