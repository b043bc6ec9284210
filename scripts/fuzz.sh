#!/bin/sh
# Builds the libFuzzer targets with clang-14 and runs each for a bounded time
# (FUZZ_SECONDS, default 600: ten minutes each) on a copy of its committed corpus.
# scripts/test.sh (CI) runs it with a short bound.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${FUZZ_SECONDS:-600}
if ! ls "$root"/fuzz/*_fuzz.cpp >/dev/null 2>&1; then
    echo "== no fuzz targets"
    exit 0
fi
echo "== fuzz targets, ${seconds}s each"
CC=clang-14 CXX=clang++-14 "$root/scripts/build.sh" "$root/build-fuzz" -DLUMBREVALE_FUZZ=ON \
    -DLUMBREVALE_TESTS=OFF -DLUMBREVALE_BENCH=OFF -DLUMBREVALE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
for src in "$root"/fuzz/*_fuzz.cpp; do
    name=$(basename "$src" .cpp)
    target=${name%_fuzz}
    work="$root/build-fuzz/corpus/$target"
    mkdir -p "$work"
    [ -d "$root/tests/data/corpus/$target" ] && cp -r "$root/tests/data/corpus/$target/." "$work/"
    echo "-- $name"
    "$root/build-fuzz/fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$work"
done
