#!/usr/bin/env bash
# Draws the README's picture of the window: the built program on a virtual
# X display, a few settings changed and a game of thirty spins clicked in with
# the mouse, then the window saved as docs/kelvora-window.png.
# Run scripts/run.sh or scripts/test.sh once first, so that build/run exists.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
run_dir="$root/build/run"
output="${1:-$root/docs/kelvora-window.png}"

[ -x "$run_dir/kelvora" ] || { echo "build/run/kelvora is missing: build first" >&2; exit 1; }
if ! command -v import >/dev/null || ! command -v xdotool >/dev/null || ! command -v xvfb-run >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    $sudo apt-get install -y imagemagick xdotool xvfb xauth
fi
mkdir -p "$(dirname "$output")"

xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$run_dir" "$output" <<'SESSION'
set -euo pipefail
run_dir="$1"
output="$2"
cd "$run_dir"
QT_QPA_PLATFORM=xcb ./kelvora &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
window="$(xdotool search --sync --onlyvisible --name '^Kelvora V2\.0$' | head -n 1)"
sleep 0.5

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.15; }
# A selector: open its list at (x, y), move with the keys given, take the item.
choose() {
    local x=$1 y=$2
    shift 2
    click "$x" "$y"
    for key in "$@"; do xdotool key "$key"; done
    xdotool key Return
    sleep 0.2
}
# The middle of number cell n on the layout.
number() {
    local n=$1
    if [ "$n" -eq 0 ]; then click 44 121; return; fi
    local column=$(((n - 1) / 3)) row=$((n % 3))
    local y=$((row == 1 ? 170 : row == 2 ? 121 : 72))
    click $((75 + 32 * column)) "$y"
}

choose 599 336 Home Down Down Down Down Down Down  # Full N. Total B.: "12"
choose 740 140 Up                                  # Dozen base bet: "0.1"
choose 740 53 Up                                   # Color base bet: "0.1"
for n in 23 1 31 26 10 18 7 9 17 19 27 32 4 34 8 5 30 33 16 22 27 4 29 21 0 25 35 24 7 11; do
    number "$n"
done
sleep 0.5
import -window "$window" "$output"
SESSION
echo "Saved $output"
