#!/bin/sh
# Sets up a fresh Debian machine, builds every configuration and runs every test:
# the Linux suite, the 32-bit deliverables' static checks and their suite under a 32-bit Wine,
# the 64-bit Windows suite under Wine (real windows on Xvfb each) and a bounded fuzz run. Every
# configuration runs even when another fails; the summary at the end tells each one's result.
set -u
cd "$(dirname "$0")"
tools/install-deps || exit 1
jobs=$(nproc)

build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j"$jobs"
}

native() { build native && ctest --preset native -j"$jobs"; }
win32() { build win32 && tools/with-wine --32 ctest --preset win32 -j"$jobs"; }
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
# Where 32-bit programs cannot run, the win32 build reports the tests that run them skipped.
wine_i386=$(cat build/wine-i386/status 2>/dev/null || echo "no status in build/wine-i386")
[ "$wine_i386" = ready ] || summary="$summary  SKIPPED the win32 tests that run its programs: $wine_i386\n"
printf '=== summary\n%b' "$summary"
exit $status
