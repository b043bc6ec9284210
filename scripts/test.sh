#!/bin/sh
# Installs what is missing, builds with warnings as errors, runs every test, then
# builds and runs the same tests under AddressSanitizer and UBSan, then runs each
# fuzz target for a bounded time.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

"$root/scripts/install-deps.sh"

echo "== build and test"
"$root/scripts/build.sh" "$root/build" -DLUMBREVALE_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" --timeout 600

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-asan" -DLUMBREVALE_WERROR=ON -DLUMBREVALE_SANITIZE=ON \
    -DLUMBREVALE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 1200

# CI keeps the fuzz run short; scripts/fuzz.sh alone runs ten minutes per target.
FUZZ_SECONDS=${FUZZ_SECONDS:-20} "$root/scripts/fuzz.sh"
