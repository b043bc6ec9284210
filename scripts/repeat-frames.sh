#!/bin/sh
# Plays the scripted first minute RUNS times (default 20) at full size with the same
# seed, clock and time step and checks that every run draws the same last frame.
# Usage: scripts/repeat-frames.sh [build folder]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cmake -DGAME="$build/lumbrevale" -DWORK_DIR="$build/repeat-frames-full" -DRUNS="${RUNS:-20}" \
    "-DARGS=--size 1280x720 --frames 900 --fixed-dt 0.016 --seed 1 --clock 1000000 --input $root/tests/data/input/new_game_offline.txt" \
    -P "$root/cmake/RunRepeatedFrames.cmake"
