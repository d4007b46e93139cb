#!/usr/bin/env bash
# Regenerates every golden file of this folder from fixture.txt with the current engine. Review
# the changes with `git diff tests/data/galley` before committing them.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
cd "$root"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARN_SANITIZE=ON -DTARN_BUILD_TESTS=ON >/dev/null
cmake --build build/test --target controls_galley_tests
TARN_REGENERATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen \
    build/test/tests/controls/galley/controls_galley_tests --gtest_filter='EveryFormat/GoldenFiles.*'
git status --short tests/data/galley
