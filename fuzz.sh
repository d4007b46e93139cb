#!/usr/bin/env bash
# Builds one fuzz target with clang and libFuzzer and runs it: ./fuzz.sh NAME SECONDS [options]
# NAME is a folder of tests/data/fuzz (its seeds); further options go to libFuzzer (-jobs=4).
# New inputs collect in build/fuzz/corpus/NAME, faults in build/fuzz/findings/NAME; an input
# that found a fault belongs in the seed folder once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")"
if [ $# -lt 2 ]; then
    echo "usage: ./fuzz.sh NAME SECONDS [libFuzzer options]; names: $(ls tests/data/fuzz | tr '\n' ' ')" >&2
    exit 2
fi
name=$1 seconds=$2
shift 2
[ -d "tests/data/fuzz/$name" ] || { echo "no fuzz target named $name" >&2; exit 2; }
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
./scripts/install-deps.sh scripts/packages.txt scripts/packages-fuzz.txt
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTARN_FUZZ=ON -DTARN_BUILD_TESTS=OFF >/dev/null
cmake --build build/fuzz --target "fuzz_$name"
corpus=build/fuzz/corpus/$name findings=build/fuzz/findings/$name
mkdir -p "$corpus" "$findings"
export QT_QPA_PLATFORM=offscreen
# Scratch databases in memory-backed storage, so durable commits do not set the pace.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "./build/fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$@" "$corpus" "tests/data/fuzz/$name"
