#!/usr/bin/env bash
# Regenerates every golden file of this folder from the fixture index of ExportGoldenFiles with
# the current writers. Review the changes with `git diff tests/data/export` before committing.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
cd "$root"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARN_SANITIZE=ON -DTARN_BUILD_TESTS=ON >/dev/null
cmake --build build/test --target app_exchange_tests
TARN_REGENERATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen \
    build/test/tests/app/files/app_exchange_tests --gtest_filter='ExportGoldenFiles.*'
git status --short tests/data/export
