#!/bin/sh
# Builds and runs the benchmarks (never part of the test run): the numbers are this
# machine's, printed with the ratios each benchmark reports against its reference.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DLUMBREVALE_BENCH=ON
exec "$root/build/bench/lumbrevale_bench" "$@"
