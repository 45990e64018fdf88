#!/usr/bin/env bash
# The whole process, from launch to its window on the display: kiila against a bare Qt window
# showing a 1024 x 768 picture (bare_window, built with the benchmarks), launched in turn
# under a virtual display. Run by hand, never by ctest:
#   bench/launch/launch_bench.sh [BUILD] [RUNS]          (default build, 31 runs of each)
# Each program, started with KIILA_FIRST_PAINT_EXIT, writes the time at which its first paint
# has been handed to the display (the X server) and the processor time it has used by then, and
# ends, before anything it leaves for later: launch to visible is that time less the time of the
# launch. The processor time, which other work on the machine disturbs far less than the wall
# clock, is given beside it.
# Then each is started once more and left running until its window is mapped, to count the
# shared libraries it has loaded by then (/proc/PID/maps). Needs Xvfb and xvfb-run (package
# xvfb) and xdotool.
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-31}
kiila=$build/bin/kiila
bare=$build/bin/bare_window
for program in "$kiila" "$bare"; do
    [ -x "$program" ] || { echo "no $program (build with -DKIILA_BUILD_BENCHMARKS=ON)" >&2; exit 1; }
done
# -noreset: an X server resets when its last client leaves, and a program launched during the
# reset cannot connect; here every launch is the only client and leaves at once.
if [ -z "${LAUNCH_BENCH_DISPLAY:-}" ]; then
    LAUNCH_BENCH_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' "$0" "$build" "$runs"
fi
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Microseconds from launch to the first paint on the display, appended to the file $1, and the
# processor time used by then, to $1.cpu.
launch() {
    local out=$1 start painted cpu
    shift
    start=${EPOCHREALTIME/./}
    read -r painted cpu < <(KIILA_FIRST_PAINT_EXIT=1 "$@")
    echo $((painted - start)) >>"$out"
    # A build from before the processor time was written gives none.
    if [ -n "$cpu" ]; then echo "$cpu" >>"$out.cpu"; fi
}

# One of each to fill the file cache, then the runs in turn.
launch "$work/warm" "$kiila"
launch "$work/warm" "$bare"
for ((i = 0; i < runs; ++i)); do
    launch "$work/bare" "$bare"
    launch "$work/kiila" "$kiila"
done

# The shared libraries a program has loaded once its window is mapped, one a line.
libraries() {
    "$@" &
    local pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u
    kill "$pid"
    wait "$pid" || true
}
libraries "$kiila" >"$work/kiila.so"
libraries "$bare" >"$work/bare.so"

# median, min and max of a file of numbers, in milliseconds
stats() { sort -n "$1" | awk '{v[NR] = $1 / 1000} END {printf "%.1f %.1f %.1f\n", v[int((NR + 1) / 2)], v[1], v[NR]}'; }
read -r k kmin kmax < <(stats "$work/kiila")
read -r b bmin bmax < <(stats "$work/bare")
echo "launch to visible, medians of $runs alternating runs, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "bare window: $b ms ($bmin to $bmax), $(wc -l <"$work/bare.so") shared libraries"
echo "kiila:       $k ms ($kmin to $kmax), $(wc -l <"$work/kiila.so") shared libraries"
awk -v k="$k" -v b="$b" 'BEGIN {printf "kiila / bare window: %.2f x\n", k / b}'
if [ -s "$work/kiila.cpu" ] && [ -s "$work/bare.cpu" ]; then
    read -r kc kcmin kcmax < <(stats "$work/kiila.cpu")
    read -r bc bcmin bcmax < <(stats "$work/bare.cpu")
    echo "processor time to the first paint: bare window $bc ms ($bcmin to $bcmax), kiila $kc ms ($kcmin to $kcmax)"
    awk -v k="$kc" -v b="$bc" 'BEGIN {printf "kiila / bare window, processor time: %.2f x\n", k / b}'
fi
echo "loaded by kiila only: $(comm -23 "$work/kiila.so" "$work/bare.so" | xargs -rn1 basename | tr '\n' ' ')"
