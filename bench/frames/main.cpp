// Measures the game in a real window against a bare SDL window that draws three full-screen layers: the
// frame, the launch to the first picture and the memory. Each run measures one of the two and prints one line
// of numbers; `./dev bench` runs both and writes the ratios. A third run goes through a whole session, from
// the launch through the shop, a run and its results back to the menu, and lists its slow pictures.

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "arena/arena.h"
#include "engine/pacer.h"
#include "game_in_window.h"
#include "platform/asset_files.h"
#include "platform/local/local_services.h"
#include "platform/mixer.h"
#include "platform/system_services.h"
#include "platform/window.h"
#include "run_start.h"
#include "shell/application.h"
#include "shooting/fever.h"

namespace hooplane {
namespace {

using clock_type = std::chrono::steady_clock;
const clock_type::time_point launched = clock_type::now();

double milliseconds_since(clock_type::time_point start) {
  return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

/// The process's processor time, the rasteriser's threads included.
double cpu_milliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000 + time.tv_usec / 1000.0;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What is allocated and not freed, textures of the software renderer included.
double heap_megabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

struct frame_times {
  std::vector<double> each;

  double mean() const {
    return std::accumulate(each.begin(), each.end(), 0.0) / std::max<std::size_t>(each.size(), 1);
  }
  double worst() const { return each.empty() ? 0 : *std::max_element(each.begin(), each.end()); }
  double percentile(double share) {
    if (each.empty()) return 0;
    std::vector<double> sorted = each;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1,
                           static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
  }
};

constexpr int frames_measured = 700;

int bare_window() {
  sdl::subsystem video(SDL_INIT_VIDEO, "start the display");
  const sdl::window window(
      sdl::require(SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                    SDL_WINDOW_RESIZABLE),
                   "open the window"));
  const sdl::renderer device(sdl::require(SDL_CreateRenderer(window.get(), -1, 0), "start a renderer"));
  std::vector<sdl::texture> layers;
  std::vector<Uint32> pixels(1280 * 720);
  for (int layer = 0; layer < 3; ++layer) {
    layers.push_back(sdl::make_texture(device.get(), SDL_TEXTUREACCESS_STATIC, 1280, 720));
    for (std::size_t texel = 0; texel < pixels.size(); ++texel)
      pixels[texel] = 0x80000000u | static_cast<Uint32>((texel * 2654435761u + layer * 97u) & 0xffffffu);
    SDL_UpdateTexture(layers.back().get(), nullptr, pixels.data(), 1280 * 4);
    SDL_SetTextureBlendMode(layers.back().get(), SDL_BLENDMODE_BLEND);
  }
  const auto draw = [&] {
    SDL_RenderClear(device.get());
    for (const sdl::texture& layer : layers) SDL_RenderCopy(device.get(), layer.get(), nullptr, nullptr);
    SDL_RenderPresent(device.get());
  };
  draw();
  const double first_picture = milliseconds_since(launched);
  frame_times times;
  for (int frame = 0; frame < frames_measured; ++frame) {
    const auto start = clock_type::now();
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    draw();
    times.each.push_back(milliseconds_since(start));
  }
  std::cout << "bare frame_ms " << times.mean() << " frame_p99_ms " << times.percentile(0.99)
            << " first_picture_ms " << first_picture << " peak_mb " << peak_megabytes() << '\n';
  return 0;
}

/// One step's length: the game's own work in a picture must stay within it.
constexpr double step_ms = 1000.0 / steps_per_second;

/// The game's own work in each picture, and what ran in those that took longer than a step.
struct session_log {
  struct slow_picture {
    double ms;
    std::string what;
  };

  std::vector<double> own_ms;
  std::vector<slow_picture> slow;
};

struct game_under_test : game_in_window {
  session_log* log = nullptr;  ///< Where each picture's own work goes, if anywhere.
  /// An arena that the pictures hold besides their own, as the last quarter before it would.
  std::optional<game_state> arena_ahead;

  void draw() {
    speakers.update(clock_type::now());
    renderer& painter = window.painter();
    painter.begin_picture();
    painter.render(game.picture());
    window.present();
  }

  /// A step and its picture. The game's own work is all but the present, which waits for the rasteriser.
  void next() {
    const renderer& painter = window.painter();
    const int loads = painter.sheets().pages_loaded();
    const int glyphs = painter.texts().glyphs_made();
    const auto start = clock_type::now();
    game.step();
    const double stepped = milliseconds_since(start);
    speakers.update(clock_type::now());
    window.painter().begin_picture();
    if (arena_ahead) {
      draw_list with_ahead = game.picture();
      hold_scenery(with_ahead, *arena_ahead);
      window.painter().render(with_ahead);
    } else {
      window.painter().render(game.picture());
    }
    const double own = milliseconds_since(start);
    window.present();
    if (!log) return;
    log->own_ms.push_back(own);
    if (own <= step_ms) return;
    std::ostringstream what;
    what << name_of(game.room()) << ": step " << std::fixed << std::setprecision(1) << stepped << " ms, "
         << painter.sheets().pages_loaded() - loads << " pages loaded, "
         << painter.texts().glyphs_made() - glyphs << " glyphs made";
    log->slow.push_back({own, what.str()});
  }

  /// Steps and draws, as the window would, until the scene is `room`.
  void play_to(scene room) {
    for (int guard = 0; guard < 2000 && game.room() != room; ++guard) next();
  }

  void play(int steps) {
    for (int step = 0; step < steps; ++step) next();
  }

  /// Plays on without losing health.
  void play_holding(int steps) {
    for (int step = 0; step < steps; ++step) {
      game.state().hurt_gaze = game.state().hurt_gaze_max;
      next();
    }
  }

  /// Runs the quarter's clock out and plays on, health held up, until the next quarter or arena begins.
  void end_quarter() {
    game_state& state = game.state();
    const int quarter = state._quarter;
    state.quarter_timer = std::min(state.quarter_timer, 1);
    for (int guard = 0; guard < 2000 && state._quarter == quarter; ++guard) play_holding(1);
    if (state._quarter == quarter) throw std::runtime_error("the quarter did not end");
  }

  /// Processor time a second over `seconds` of paced play, a step at a time and a picture between.
  double paced_cpu(int seconds, bool holding) {
    pacer pace(pacer::clock::now());
    const double cpu_start = cpu_milliseconds();
    const auto start = pacer::clock::now();
    while (pacer::clock::now() < start + std::chrono::seconds(seconds)) {
      for (int due = pace.steps_due(pacer::clock::now()); due > 0; --due) {
        if (holding) game.state().hurt_gaze = game.state().hurt_gaze_max;
        game.step();
      }
      draw();
      std::this_thread::sleep_until(pace.next());
    }
    return (cpu_milliseconds() - cpu_start) / seconds;
  }

  /// As a returning player starts: no tutorial and no promotion waiting, and a tap on the title.
  void through_the_title() {
    game.saves().write(saved::tutorial_pending.key, 0);
    game.saves().write(saved::promo_state.key, static_cast<int>(promo::closed));
    play_to(scene::room_starton);
    play(70);
    tap({640, 600});
  }

  /// From the menu: its Play and the mode select's Infinite, until the run has begun.
  void into_an_infinite_run() {
    tap({800, 640});
    play(35);
    tap({400, 400});
    play_to(scene::room_ground_play);
    if (!game.state().in_run()) throw std::runtime_error("the road from the menu did not lead into a run");
  }

  /// A finger's tap, as long as a quick one lasts.
  void tap(vec2 at) {
    game.touches().press(0, at);
    play(3);
    game.touches().release(0);
    play(1);
  }
};

/// Night and fever at once in a late arena, with every fever tap that a step allows.
void make_it_busy(game_under_test& under_test) {
  game_state& state = under_test.game.state();
  state.night_mode = true;
  state.night_mode_level = 1;
  flash_night(under_test.game);
  restart_night_veil(under_test.game);
  state.fever_mode = fever_balls_to_fever;
  state.fever_gaze = state.fever_gaze_max;
  open_fever_tap_areas(under_test.game);
}

/// Two fever balls scored, as a player's come before the third brings the fever.
void near_a_fever(game_under_test& under_test) {
  under_test.game.state().fever_mode = fever_balls_to_fever - 1;
}

/// Before the `frame`th step of the busiest frames: fever again whenever it has ended, health held up and a
/// fever tap on every second step.
void keep_busy(game_under_test& under_test, int frame) {
  game_state& state = under_test.game.state();
  if (!state.in_fever()) make_it_busy(under_test);
  state.hurt_gaze = state.hurt_gaze_max;
  if (frame % 2 == 0) {
    under_test.game.touches().press(0, {640, 400});
  } else {
    under_test.game.touches().release(0);
  }
}

/// From launch into the first run the way a returning player goes, every step drawn: the logo, the title, the
/// menu's Play and the mode select's Infinite. Then the late arena of the busiest frames.
int busy_game() {
  const contents_check contents(check_install());
  game_under_test under_test;
  under_test.game.step();
  under_test.draw();
  const double first_picture = milliseconds_since(launched);

  under_test.through_the_title();
  under_test.play(70);
  under_test.into_an_infinite_run();
  game_state& state = under_test.game.state();
  under_test.play(200);

  state.play_ground = 20;
  state._quarter = 0;
  under_test.game.go_to(restart_scenes);
  for (int step = 0; step < 200; ++step) {
    state.hurt_gaze = state.hurt_gaze_max;
    under_test.game.step();
    // The restart sets its quarter up in its first step, and the fever's count with it.
    if (step == 0) near_a_fever(under_test);
    under_test.draw();
  }
  make_it_busy(under_test);

  frame_times times;
  for (int frame = 0; frame < frames_measured; ++frame) {
    keep_busy(under_test, frame);
    const auto start = clock_type::now();
    under_test.game.step();
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    under_test.draw();
    times.each.push_back(milliseconds_since(start));
  }
  const double in_play = peak_megabytes();

  pacer pace(pacer::clock::now());
  int steps = 0;
  const auto paced_start = pacer::clock::now();
  while (pacer::clock::now() < paced_start + std::chrono::seconds(10)) {
    for (int due = pace.steps_due(pacer::clock::now()); due > 0; --due, ++steps) {
      state.hurt_gaze = state.hurt_gaze_max;
      under_test.game.step();
    }
    under_test.draw();
    std::this_thread::sleep_until(pace.next());
  }

  // Half an hour of game time and fifty restarts of the same arena, drawn once a second of it. The heap is
  // read just before each restart. What a quarter holds swings it by tens of megabytes from one restart to
  // the next, with the look that the restart draws, so a leak shows as a rise of its floor, from the first
  // half of the restarts to the second. Ten of each would often miss the lightest look on one side.
  std::vector<double> at_restarts;
  constexpr int half_hour = 30 * 60 * steps_per_second;
  for (int step = 0; step < half_hour; ++step) {
    state.hurt_gaze = state.hurt_gaze_max;
    if (step % (half_hour / 50) == 0) {
      at_restarts.push_back(heap_megabytes());
      state.play_ground = 20;
      under_test.game.go_to(restart_scenes);
    }
    under_test.game.step();
    if (step % steps_per_second == 0) under_test.draw();
  }
  const auto floor_of = [](auto first, auto last) { return *std::min_element(first, last); };
  const auto half = at_restarts.begin() + std::ssize(at_restarts) / 2;
  const double before = floor_of(at_restarts.begin() + 1, half);
  const double after = floor_of(half, at_restarts.end());

  std::cout << "game frame_ms " << times.mean() << " frame_p99_ms " << times.percentile(0.99)
            << " frame_worst_ms " << times.worst() << " paced_steps_a_second " << steps / 10.0
            << " first_picture_ms " << first_picture << " peak_mb " << in_play << " growth_mb "
            << after - before << '\n';
  return 0;
}

/// A whole session, every step drawn: the launch, the title, the menu, the shop with a purchase, the mode
/// select, a run in arena 2, night and fever in arena 20, the results and back to the menu.
int whole_session() {
  check_install();
  session_log log;
  game_under_test under_test;
  under_test.log = &log;
  game_state& state = under_test.game.state();
  under_test.next();

  under_test.through_the_title();
  under_test.play_to(scene::room_main);
  under_test.play(120);
  const double menu_cpu = under_test.paced_cpu(6, false);

  state.moneys = 50000;
  under_test.tap({458, 641});  // The shop, its first hairstyle on sale, the buy button and yes.
  under_test.play(60);
  under_test.tap({956, 300});
  under_test.play(30);
  under_test.tap({170, 670});
  under_test.play(40);
  under_test.tap({540, 460});
  under_test.play(60);
  under_test.tap({1212, 100});
  under_test.play(60);

  under_test.into_an_infinite_run();
  // Into arena 2 as a player goes: the five quarters of arena 1, each cut short, and the door to arena 2.
  while (state.play_ground == 1) {
    under_test.play_holding(100);
    under_test.end_quarter();
  }
  if (state.play_ground != 2) throw std::runtime_error("the fifth quarter did not lead into arena 2");
  under_test.play_holding(200);
  const double run_cpu = under_test.paced_cpu(6, true);

  // The fourth quarter of arena 19 by a restart in it, its art held for a second before as arena 18's last
  // quarter would hold it, then its fifth and arena 20 through its door, as from arena 1 to 2.
  game_state nineteen = state;
  nineteen.play_ground = 19;
  nineteen.play_ground_random = 0;  // A restart draws no look: arena 19 wears the last row's.
  under_test.arena_ahead = nineteen;
  under_test.play_holding(steps_per_second);
  state.play_ground = 19;
  state._quarter = 4;
  under_test.game.go_to(restart_scenes);
  under_test.play_holding(1);
  under_test.arena_ahead.reset();
  while (state.play_ground == 19) {
    under_test.play_holding(100);
    under_test.end_quarter();
  }
  if (state.play_ground != 20) throw std::runtime_error("the fifth quarter did not lead into arena 20");
  near_a_fever(under_test);
  under_test.play_holding(200);
  make_it_busy(under_test);
  for (int frame = 0; frame < frames_measured; ++frame) {
    keep_busy(under_test, frame);
    under_test.next();
  }
  under_test.play_holding(300);  // Fever ends.

  state.hurt_gaze = 0;
  under_test.play(400);
  for (int tries = 0; tries < 20 && under_test.game.room() != scene::room_main; ++tries) {
    under_test.tap({945, 575});  // The results' home button.
    under_test.play(60);
  }
  if (under_test.game.room() != scene::room_main) throw std::runtime_error("the results did not lead home");
  under_test.play(150);

  const auto worst = std::ranges::max_element(log.slow, {}, &session_log::slow_picture::ms);
  std::cout << "session pictures " << log.own_ms.size() << " over_a_step " << log.slow.size() << " worst_ms "
            << (worst == log.slow.end() ? *std::ranges::max_element(log.own_ms) : worst->ms) << " page_loads "
            << under_test.window.painter().sheets().pages_loaded() << " menu_cpu_ms_a_second " << menu_cpu
            << " run_cpu_ms_a_second " << run_cpu << '\n';
  for (const session_log::slow_picture& each : log.slow)
    std::cout << "slow " << std::fixed << std::setprecision(1) << each.ms << ' ' << each.what << '\n';
  return 0;
}

}  // namespace
}  // namespace hooplane

int main(int argc, char** argv) try {
  const std::string_view which = argc > 1 ? argv[1] : "";
  // Every picture is measured by what it costs, so neither the game nor the bare window waits for the
  // display's refresh: with vsync, a present would hold each picture to the refresh, and the first one
  // until the next.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (which == "bare") return hooplane::bare_window();
  if (which == "game") return hooplane::busy_game();
  if (which == "session") return hooplane::whole_session();
  std::cerr << "usage: hooplane_frames bare|game|session\n";
  return 2;
} catch (const std::exception& problem) {
  std::cerr << "hooplane_frames: " << problem.what() << '\n';
  return 1;
}
