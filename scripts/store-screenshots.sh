#!/usr/bin/env bash
# Makes the screenshots that the AppStream metainfo lists for software
# stores: the real program, built like the package (Release, prefix /usr),
# in its default settings, each window with its frame under the openbox
# window manager on a virtual display. Saved readings written here open the
# result screens; keys pressed as a user would open the report.
# Usage: scripts/store-screenshots.sh [output folder]   (default: docs/store-screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-docs/store-screenshots}
scripts/install-deps.sh

cmake --preset package
cmake --build --preset package --target zodiquill -j "$(nproc)"
program=$PWD/build/package/zodiquill

work=$(mktemp -d "${TMPDIR:-/tmp}/zodiquill-shots.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, at a desktop size, and the window manager on it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    cat "$work/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(cat "$work/display")"
export DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# A saved reading: five lines (name, sex, day, month, year), each character
# shifted up by three, ending in CR LF.
write_record() {
    local file=$1
    shift
    for line in "$@"; do
        printf '%s\r\n' "$(printf '%s' "$line" | perl -pe 's/(.)/chr(ord($1) + 3)/ge')"
    done >"$file"
}
write_record "$work/mei.chi" "Mei Chen" "Female" "5" "March" "1980"
write_record "$work/leo.str" "Leo Marsh" "Male" "1" "August" "1990"

# start <args>: starts Zodiquill as on a new account (no settings, its own
# runtime folder), waits for its window and gives it the time to settle.
start() {
    rm -rf "${work:?}/home" "${work:?}/runtime"
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    env -u QT_QPA_PLATFORM -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR -u XDG_CONFIG_HOME \
        -u XDG_DATA_HOME HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        "$program" "$@" >"$work/program.log" 2>&1 &
    running=$!
    pids+=("$running")
    xdotool search --sync --onlyvisible --pid "$running" --name Zodiquill >/dev/null
    settle
}

# Waits until the program's windows stay the same for a second: a start with
# a record shows the main screen first and replaces it with the reading.
settle() {
    local before="" now
    for _ in $(seq 30); do
        sleep 1
        now=$(xdotool search --onlyvisible --pid "$running" --name Zodiquill 2>/dev/null |
            sort | tr '\n' ' ')
        if [ -n "$now" ] && [ "$now" = "$before" ]; then
            return 0
        fi
        before=$now
    done
    echo "the program's windows did not settle" >&2
    exit 1
}

stop() {
    kill "$running"
    wait "$running" 2>/dev/null || true
}

# shoot <name>: the active window with its frame, without the time stamps
# that would change the file at every run.
shoot() {
    local window
    window=$(xdotool getactivewindow)
    import -window "$window" -frame "$work/shot.png"
    convert "$work/shot.png" -strip "$out/$1.png"
    local size
    size=$(identify -format '%wx%h' "$out/$1.png")
    echo "wrote $out/$1.png ($size)"
    if [ "${size%x*}" -gt 1000 ] || [ "${size#*x}" -gt 700 ]; then
        echo "$1.png is larger than 1000x700" >&2
        exit 1
    fi
}

mkdir -p "$out"
rm -f "$out"/*.png

start
shoot main-screen
stop

start "$work/mei.chi"
shoot chinese-reading
# Print on the result screen opens the reading's report.
xdotool key --clearmodifiers alt+p
settle
shoot chinese-report
stop

start "$work/leo.str"
shoot star-reading
stop
