#!/usr/bin/env bash
# Regenerates every golden file of this folder (and the other golden sets) with the current code.
# Review the changes with `git diff tests/data` before committing them.
exec "$(cd "$(dirname "$0")/../../.." && pwd)/scripts/regenerate-golden.sh"
