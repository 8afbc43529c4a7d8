#!/bin/sh
# Sets up a fresh Debian machine, builds every configuration and runs every test:
# the Linux suite, the static checks of the 32-bit deliverables, the 64-bit Windows suite
# under Wine (real windows on Xvfb) and a bounded fuzz run. Every configuration runs even
# when another fails; the summary at the end tells each one's result.
set -u
cd "$(dirname "$0")"
tools/install-deps || exit 1
jobs=$(nproc)

build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j"$jobs"
}

native() { build native && ctest --preset native -j"$jobs"; }
win32() { build win32 && ctest --preset win32 -j"$jobs"; }
win64() { build win64 && tools/with-wine ctest --preset win64 -j"$jobs"; }
fuzz() {
  build fuzz &&
    build/fuzz/conecalc/fuzz/conecalc_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -timeout=5 \
      -dict=conecalc/fuzz/numbers.dict build/fuzz/fuzz-corpus conecalc/fuzz/seeds
}

summary=""
status=0
for configuration in native win32 win64 fuzz; do
  echo "=== $configuration"
  if $configuration; then
    summary="$summary  passed  $configuration\n"
  else
    summary="$summary  FAILED  $configuration\n"
    status=1
  fi
done
printf "=== summary\n$summary"
exit $status
