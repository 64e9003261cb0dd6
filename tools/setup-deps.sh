#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when
# they are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-serialport-dev libgtest-dev libgmock-dev
          libbenchmark-dev nlohmann-json3-dev xvfb xauth openbox qt6-translations-l10n fonts-liberation
          clang libclang-rt-14-dev strace libxlsxwriter-dev libzip-dev libexpat1-dev libcsv-dev
          python3-openpyxl libzint-dev poppler-utils zbar-tools libcups2-dev cups
          printer-driver-cups-pdf fonts-dejavu-core nettle-dev "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
