#!/usr/bin/env bash
# Regenerates the golden files of the generated index (tests/data/galley) and of the exchange
# writers (tests/data/golden, tests/data/export), each set from its small fixture index, with the
# current code.
# Review the changes with `git diff tests/data` before committing them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARN_SANITIZE=ON -DTARN_BUILD_TESTS=ON >/dev/null
cmake --build build/test --target controls_galley_tests app_exchange_tests
export TARN_REGENERATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen
build/test/tests/controls/galley/controls_galley_tests --gtest_filter='EveryFormat/GoldenFiles.*'
build/test/tests/app/files/app_exchange_tests --gtest_filter='GoldenFiles.*:ExportGoldenFiles.*'
git status --short tests/data/galley tests/data/golden tests/data/export
