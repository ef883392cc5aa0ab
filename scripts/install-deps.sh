#!/usr/bin/env bash
# Installs the Debian packages Quorvit needs to build, test and run.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  qt6-l10n-tools qt6-tools-dev
  libgl-dev libgtest-dev libbenchmark-dev libmuparser-dev
  fonts-dejavu-core locales-all
  xvfb adwaita-qt6 clang python3 dpkg-dev appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
# Refresh the package lists when one of the packages is not known yet.
for p in "${missing[@]}"; do
  if ! apt-cache show "$p" >/dev/null 2>&1; then
    "${sudo[@]}" apt-get update -q
    break
  fi
done
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
