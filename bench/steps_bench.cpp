#include <benchmark/benchmark.h>

#include "run_start.h"

namespace hooplane {
namespace {

/// Steps a second with the draw lists and no window, the built-in player playing on with its health held up.
void auto_play(benchmark::State& timing) {
  playtest run;
  start_infinite_run(run, static_cast<int>(timing.range(0)));
  run.set_auto(true);
  for (auto _ : timing) {
    run.game.state().hurt_gaze = run.game.state().hurt_gaze_max;
    run.step();
  }
  timing.SetItemsProcessed(timing.iterations());
}
BENCHMARK(auto_play)->Arg(2)->Arg(20)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
}  // namespace hooplane
