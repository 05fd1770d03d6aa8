#!/usr/bin/env bash
# Sets up, builds and runs every test headless: the tests of a normal build,
# the same tests built again with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the benchmark. The normal build's CTest summary ends the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-debian.sh"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$root/build" -j"$jobs"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DKELVORA_SANITIZE=ON
cmake --build "$root/build-sanitize" -j"$jobs"

echo "== Benchmark (build/run) =="
(cd "$root/build/run" && ../tests/benchmark/kelvora-bench)

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs"

echo "== Tests =="
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
