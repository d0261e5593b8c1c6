// The busiest moment of play: fever tapped on every second step, both areas in turn, then the giant ball's
// burst with its debris, its bomb and their flashes. Each measured step includes its draw list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/saved.h"
#include "playtest/playtest.h"

namespace hooplane {
namespace {

/// A run under way, in its first quarter, with the balls rolling.
playtest& court_in_play(playtest& run) {
  game_state& state = run.game.state();
  run.game.save(saved::tutorial_pending, false);
  run.step(160);
  state.start_ok = false;
  state.hurt_gaze = state.hurt_gaze_max;
  run.game.go_to(scene::room_ground_play);
  run.step(400);
  return run;
}

void busiest_moment(benchmark::State& bench) {
  playtest run;
  court_in_play(run);
  game_state& state = run.game.state();
  input& touches = run.game.touches();
  std::vector<double> step_ms;
  step_ms.reserve(4000);

  const auto timed_step = [&] {
    const auto start = std::chrono::steady_clock::now();
    run.game.step();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    step_ms.push_back(spent.count());
  };

  for (auto _ : bench) {
    bench.PauseTiming();
    state.hurt_gaze = state.hurt_gaze_max;
    state.fever_mode = 3;
    state.fever_gaze = state.fever_gaze_max;  // The avatar hands over to fever and opens its areas.
    bench.ResumeTiming();

    for (int step = 0; state.in_fever(); ++step) {
      if (step % 2 == 0) {
        touches.press(step % 4 == 0 ? 0 : 1, step % 4 == 0 ? vec2{150, 580} : vec2{1130, 580});
      } else {
        touches.release(step % 4 == 1 ? 0 : 1);
      }
      timed_step();
      state.hurt_gaze = state.hurt_gaze_max;
    }
    // The cleaner falls, bursts and its pieces pop.
    for (int step = 0; step < 120; ++step) timed_step();
  }

  std::ranges::sort(step_ms);
  const auto at = [&](double share) { return step_ms[static_cast<std::size_t>(share * (step_ms.size() - 1))]; };
  bench.counters["p50_ms"] = at(0.5);
  bench.counters["p99_ms"] = at(0.99);
  bench.counters["worst_ms"] = step_ms.back();
  bench.counters["steps"] = static_cast<double>(step_ms.size());
  bench.counters["score"] = state.scores;
}

BENCHMARK(busiest_moment)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
}  // namespace hooplane

BENCHMARK_MAIN();
