#!/bin/sh
# Sets up a fresh Debian machine, builds everything and computes one angle through the host:
#   ./run.sh 10 10 5        prints 45.000003
set -eu
cd "$(dirname "$0")"
tools/install-deps
for preset in native win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)" >/dev/null
done
exec build/native/conecalc/tellerfeder "$@"
