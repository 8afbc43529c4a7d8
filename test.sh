#!/bin/sh
# Sets up a fresh Debian machine, builds every configuration and runs every test:
# the Linux suite, the 64-bit Windows suite under Wine (real windows on Xvfb),
# the static checks of the 32-bit deliverables and a bounded fuzz run.
set -eu
cd "$(dirname "$0")"
tools/install-deps
jobs=$(nproc)

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs"
}

build native
ctest --preset native -j"$jobs"

build win32
ctest --preset win32 -j"$jobs"

build win64
tools/with-wine ctest --preset win64 -j"$jobs"

build fuzz
build/fuzz/conecalc/fuzz/conecalc_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -timeout=5 \
  -dict=conecalc/fuzz/numbers.dict build/fuzz/fuzz-corpus conecalc/fuzz/seeds
