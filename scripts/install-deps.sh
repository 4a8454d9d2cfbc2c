#!/usr/bin/env bash
# Installs the Debian packages QX_vam needs to build, test and run, and only those missing; packages
# named as arguments are installed with them (`make fuzz` adds clang).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format lld
  qt6-base-dev libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n
  libxlsxwriter-dev libminizip-dev zlib1g-dev
  libreoffice-calc-nogui poppler-utils
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-cjk xvfb xauth
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
