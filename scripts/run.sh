#!/usr/bin/env bash
# Sets up, builds and starts Kelvora in its picture directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$root/build" -j"$(nproc)"
cd "$root/build/run"
exec ./kelvora "$@"
