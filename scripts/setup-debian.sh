#!/usr/bin/env bash
# Installs what building, running and testing Kelvora needs on Debian 12.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev
    fonts-dejavu-core fonts-liberation
    xvfb xauth xdotool x11-utils
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y "${missing[@]}"
