// Measures how evenly things move on screen and how close what is seen stays to what the steps judge, for
// the window's loop of one picture a step and for its loop at the display's rate; then pictures and CPU a
// second of both in a real window. Prints the table that `./dev bench` appends to docs/performance.md.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "engine/pacer.h"
#include "engine/step_pictures.h"
#include "game_in_window.h"
#include "generated/sprites.h"
#include "platform/asset_files.h"
#include "platform/local/local_services.h"
#include "platform/mixer.h"
#include "platform/system_services.h"
#include "platform/window.h"
#include "shell/application.h"

namespace hooplane {
namespace {

using clock_type = pacer::clock;
using seconds = std::chrono::duration<double>;

constexpr double lane_y = 671;
constexpr int simulated_seconds = 60;

/// Where a picture shows the lane ball at each refresh, under one of the two loops. A picture is seen from
/// the refresh at which it is presented until the next one.
struct presentation {
  std::vector<double> times;
  std::vector<double> shown;
};

/// How a picture at a refresh shows the lane ball: as the latest step drew it (the old loop), at a moment
/// between the last two steps, or carried on past the latest through `step_pictures` (the loop of the game).
enum class showing { latest, between, carried };

/// The lane ball rolls `speed` px a step; the display refreshes `rate` times a second.
presentation present(double speed, int rate, showing loop) {
  const clock_type::time_point start{};
  pacer pace(start);
  step_pictures pictures;
  presentation seen;
  int steps = 0;
  for (int refresh = 0; refresh < simulated_seconds * rate; ++refresh) {
    const auto now =
        start + std::chrono::duration_cast<clock_type::duration>(seconds(double(refresh) / rate));
    for (int due = pace.steps_due(now); due > 0; --due, ++steps) {
      draw_list list;
      list.restart(scene_bounds, 1);
      list.begin_owner(1);
      list.draw(sprite::spr_ball, {speed * steps, lane_y});
      pictures.take(list);
    }
    const double latest = std::get<sprite_command>(pictures.latest().commands()[0]).placement.origin.x;
    const double ahead = pace.ahead(now);
    double shown = latest;
    if (loop == showing::between) shown = latest - speed * (1 - ahead);
    if (loop == showing::carried)
      shown = std::get<sprite_command>(pictures.placed(0, ahead)).placement.origin.x;
    seen.times.push_back(seconds(now - start).count());
    seen.shown.push_back(shown);
  }
  return seen;
}

struct evenness {
  double repeats;  ///< The share of refreshes that show what the one before showed.
  double error_sd;
  double error_range;
};

evenness evenness_of(const presentation& seen, double speed) {
  std::vector<double> errors;
  int repeats = 0;
  // From the second second, when the ball has rolled steadily for more than two steps.
  for (std::size_t i = 1; i < seen.shown.size(); ++i) {
    if (seen.times[i] < 1) continue;
    if (seen.shown[i] == seen.shown[i - 1]) ++repeats;
    errors.push_back(seen.shown[i] - speed * steps_per_second * seen.times[i]);
  }
  const double mean = std::accumulate(errors.begin(), errors.end(), 0.0) / double(errors.size());
  double square = 0;
  for (const double each : errors) square += (each - mean) * (each - mean);
  const auto [low, high] = std::ranges::minmax(errors);
  return {double(repeats) / double(errors.size()), std::sqrt(square / double(errors.size())), high - low};
}

/// A release at a random moment is judged by the first step that runs after it, in its end step, after the
/// ball has rolled in that step: where that step draws it. A tap in a walking quarter is judged in that step
/// before anything moves: where the step before drew it. What the player saw is the picture on screen at the
/// moment of the touch.
enum class judged { release, tap };

struct distance {
  double mean;
  double worst;
};

distance seen_to_judged(const presentation& seen, double speed, judged by = judged::release) {
  std::mt19937_64 random(21);
  const double step = 1.0 / steps_per_second;
  std::uniform_real_distribution<double> moment(1, simulated_seconds - 1);
  double sum = 0;
  double worst = 0;
  constexpr int releases = 100'000;
  for (int release = 0; release < releases; ++release) {
    const double at = moment(random);
    const auto picture = std::upper_bound(seen.times.begin(), seen.times.end(), at) - seen.times.begin() - 1;
    const double steps_run = std::ceil(at / step) - (by == judged::tap ? 1 : 0);
    const double apart = std::abs(seen.shown[static_cast<std::size_t>(picture)] - speed * steps_run);
    sum += apart;
    worst = std::max(worst, apart);
  }
  return {sum / releases, worst};
}

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto of = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
  return of(usage.ru_utime) + of(usage.ru_stime);
}

struct window_run {
  double pictures_a_second;
  double cpu_a_second;  ///< Seconds of CPU a second.
  double picture_ms;    ///< The mean time from clearing a picture to presenting it.
  int reported_rate;
};

/// The game in a real window, from launch into a run as a returning player goes, and then ten seconds of
/// its loop: one picture a step, or pictures at the display's rate.
class windowed_game : game_in_window {
public:
  windowed_game() {
    game.saves().write(saved::tutorial_pending.key, 0);
    game.saves().write(saved::promo_state.key, static_cast<int>(promo::closed));
    for (int guard = 0; guard < 400 && game.room() != scene::room_starton; ++guard) play(1);
    for (const auto& [at, steps] :
         {std::pair{vec2{640, 600}, 70}, {vec2{800, 640}, 70}, {vec2{400, 400}, 35}}) {
      play(steps);
      game.touches().press(0, at);
      play(3);
      game.touches().release(0);
    }
    for (int guard = 0; guard < 400 && game.room() != scene::room_ground_play; ++guard) play(1);
    if (!game.state().in_run()) throw std::runtime_error("the road from the menu did not lead into a run");
    play(200);
  }

  window_run measure(bool at_display_rate) {
    constexpr auto measured = std::chrono::seconds(10);
    pacer pace(clock_type::now());
    picture_pacer pictures_due(clock_type::now(), window.refresh_rate());
    auto next_picture = clock_type::now();
    int shown = 0;
    double drawing = 0;
    const double cpu_start = cpu_seconds();
    const auto start = clock_type::now();
    while (clock_type::now() < start + measured) {
      for (SDL_Event event; SDL_PollEvent(&event);) {
      }
      const auto now = clock_type::now();
      const int due = pace.steps_due(now);
      for (int each = 0; each < due; ++each) step();
      if (at_display_rate ? now >= next_picture : due > 0) {
        const auto drawn = clock_type::now();
        renderer& painter = window.painter();
        painter.begin_picture();
        if (at_display_rate) {
          painter.render(pictures_, pace.ahead(now));
        } else {
          painter.render(game.picture());
        }
        window.present();
        drawing += seconds(clock_type::now() - drawn).count();
        ++shown;
        next_picture = pictures_due.next(clock_type::now());
      }
      std::this_thread::sleep_until(at_display_rate ? std::min(pace.next(), next_picture) : pace.next());
    }
    const double spent = seconds(clock_type::now() - start).count();
    return {shown / spent, (cpu_seconds() - cpu_start) / spent, drawing / shown * 1000,
            window.refresh_rate()};
  }

private:
  void step() {
    game.state().hurt_gaze = game.state().hurt_gaze_max;
    game.step();
    pictures_.take(game.picture());
  }

  void play(int steps) {
    for (int each = 0; each < steps; ++each) {
      step();
      window.painter().begin_picture();
      window.painter().render(game.picture());
      window.present();
    }
  }

  step_pictures pictures_;
};

std::string percent(double share) {
  return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

std::string fixed(double value, int decimals = 1) {
  const double scale = std::pow(10, decimals);
  std::string text = std::to_string(std::lround(value * scale));
  if (decimals == 0) return text;
  while (text.size() <= static_cast<std::size_t>(decimals)) text.insert(0, "0");
  text.insert(text.size() - static_cast<std::size_t>(decimals), ".");
  return text;
}

int measure() {
  std::cout
      << "\n## Motion\n\n"
         "A lane ball rolling at an even pace, as the display shows it at 60 and at 144 refreshes a second: "
         "with one\npicture a step (the old loop) and with pictures placed for each refresh (the loop of the "
         "game). The error is\nwhere the ball is drawn against where even motion would put it. A release "
         "at a random moment is judged by\nthe first step after it, which finds the ball where that step "
         "draws it; the distance is from where the\nplayer saw it.\n\n";
  std::cout << "| lane ball, display | refreshes repeating the last picture, old / new | error SD, px, old / "
               "new | error range, px, old / new | seen to judged, mean px, old / new | worst, old / new |\n";
  std::cout << "|---|---|---|---|---|---|\n";
  for (const double speed : {12.0, 30.0}) {
    for (const int rate : {60, 144}) {
      const presentation old = present(speed, rate, showing::latest);
      const presentation ours = present(speed, rate, showing::carried);
      const evenness a = evenness_of(old, speed);
      const evenness b = evenness_of(ours, speed);
      const distance x = seen_to_judged(old, speed);
      const distance y = seen_to_judged(ours, speed);
      std::cout << "| " << fixed(speed, 0) << " px a step, " << rate << " Hz | " << percent(a.repeats)
                << " / " << percent(b.repeats) << " | " << fixed(a.error_sd) << " / " << fixed(b.error_sd)
                << " | " << fixed(a.error_range) << " / " << fixed(b.error_range) << " | " << fixed(x.mean)
                << " / " << fixed(y.mean) << " | " << fixed(x.worst) << " / " << fixed(y.worst) << " |\n";
    }
  }
  std::cout
      << "\nThe seen-to-judged distance, mean / worst in px, for each way of placing the pictures: as the "
         "latest "
         "step\ndrew them (the old loop), at the moment between the last two steps, and carried on past the "
         "latest (the\nloop of the game). A tap in a walking quarter is judged before the step moves "
         "anything.\n\n"
         "| lane ball, display | release, old | between | carried | tap, old | between | carried |\n"
         "|---|---|---|---|---|---|---|\n";
  for (const double speed : {12.0, 30.0}) {
    for (const int rate : {60, 144}) {
      std::cout << "| " << fixed(speed, 0) << " px a step, " << rate << " Hz |";
      for (const judged by : {judged::release, judged::tap}) {
        for (const showing loop : {showing::latest, showing::between, showing::carried}) {
          const distance apart = seen_to_judged(present(speed, rate, loop), speed, by);
          std::cout << ' ' << fixed(apart.mean) << " / " << fixed(apart.worst) << " |";
        }
      }
      std::cout << '\n';
    }
  }
  check_install();
  windowed_game game;
  const window_run old = game.measure(false);
  const window_run ours = game.measure(true);
  // A step takes a few hundredths of a millisecond: nearly all of the old loop's CPU is its pictures.
  const double cpu_of_a_picture = old.cpu_a_second / old.pictures_a_second;
  const double extra = (ours.pictures_a_second - old.pictures_a_second) * cpu_of_a_picture;
  std::cout << "\nThe game in a real window under Xvfb with software OpenGL, ten seconds of a run each; the "
            << "display reports "
            << (ours.reported_rate > 0 ? std::to_string(ours.reported_rate) + " Hz"
                                       : "no refresh rate, so 60")
            << ". The CPU counts every thread, those of the software renderer too.\n\n"
            << "| loop | pictures a second | CPU a second, ms | a picture, ms |\n|---|---|---|---|\n"
            << "| one picture a step | " << fixed(old.pictures_a_second) << " | "
            << fixed(old.cpu_a_second * 1000) << " | " << fixed(old.picture_ms, 2) << " |\n"
            << "| at the display's rate | " << fixed(ours.pictures_a_second) << " | "
            << fixed(ours.cpu_a_second * 1000) << " | " << fixed(ours.picture_ms, 2) << " |\n"
            << "\nThe CPU a second grew by " << fixed((ours.cpu_a_second - old.cpu_a_second) * 1000)
            << " ms a second; the extra pictures, at the CPU that a picture of the old loop took, cost "
            << fixed(extra * 1000) << " ms.\n";
  return 0;
}

}  // namespace
}  // namespace hooplane

int main() try { return hooplane::measure(); } catch (const std::exception& problem) {
  std::cerr << "hooplane_motion: " << problem.what() << '\n';
  return 1;
}
