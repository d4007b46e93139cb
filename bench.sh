#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all (or those named: ./bench.sh text_bench).
set -euo pipefail
cd "$(dirname "$0")"
# ccache hits across checkouts in other folders (CI builds a fresh clone elsewhere).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
./scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARN_BUILD_TESTS=OFF -DTARN_BUILD_BENCH=ON >/dev/null
cmake --build build/bench
export QT_QPA_PLATFORM=offscreen
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    mapfile -t names < <(find build/bench/bench -maxdepth 1 -type f -executable -printf '%f\n' | sort)
fi
for b in "${names[@]}"; do
    echo "== $b"
    "./build/bench/bench/$b"
done
