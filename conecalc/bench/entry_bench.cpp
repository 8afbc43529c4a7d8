// Cost of one call of the built plug-in, loaded as a host loads it.
#include <benchmark/benchmark.h>

#include <string>

#include "plugin.h"

namespace {

// The texts hold no comma, so one list serves every iteration unchanged.
void call(benchmark::State& state, std::string dim_a, std::string dim_b, std::string dim_l,
          std::string mode) {
  char* texts[] = {dim_a.data(), dim_b.data(), dim_l.data(), mode.data(), nullptr};
  const tellerfeder_kx_a_fn tellerfeder = conecalc::entry_beside_program();
  if (tellerfeder == nullptr) {
    state.SkipWithError("plug-in not found");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(tellerfeder(texts));
}

BENCHMARK_CAPTURE(call, found_mode0, "10", "10", "5", "0");
BENCHMARK_CAPTURE(call, found_mode1, "20", "10", "5", "1");
BENCHMARK_CAPTURE(call, no_solution_after_full_pass, "100", "20", "30", "0");
BENCHMARK_CAPTURE(call, usage, "10", "", "5", "0");

}  // namespace

BENCHMARK_MAIN();
