#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
# ccache hits across checkouts in other folders (CI builds a fresh clone elsewhere).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARN_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target tarnindex
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display is available, so Tarn Index cannot open its window." >&2
    exit 1
fi
exec ./build/release/app/tarnindex "$@"
