/*
 * Plays a game with random touches and notes broken rules as lines of text. One step is act, which
 * feeds touches to the router, then take_step, which advances the game, relaunches it if it quit,
 * and otherwise runs the checks. After its steps, play looks for the way back to a menu, with the
 * same checks at work. Random choices come from one generator, and so does each game's seed, so
 * adding, dropping or reordering a roll changes what a given seed plays. Most checks count steps
 * of a suspicious state and report when the count hits its limit.
 */
#include "playtest/monkey.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "common/families.h"
#include "engine/settings_store.h"

namespace hooplane {
namespace {

constexpr int fingers_used = 5;
constexpr int longest_stillness = 400;
constexpr int longest_dead_menu = 200;
constexpr int longest_way_home = 40'000;
constexpr int longest_health_out = 600;
constexpr int longest_card_after_a_close = 200;
constexpr int card_finger =
    fingers_used;  ///< A card takes one finger of its own, as a player lifts the rest.

std::string_view name_of(card_kind kind) {
  switch (kind) {
    case card_kind::video: return "video";
    case card_kind::second_video: return "second video";
    case card_kind::interstitial: return "interstitial";
    case card_kind::leaderboards: return "leaderboards";
  }
  return "unknown";
}

/// The kinds of what is open, for a report.
std::string open_kinds(const application& game) {
  std::set<std::string> names;
  for (const auto& each : game.objects().everyone()) {
    if (!each->live() || !(is<modal_panel>(*each) || is<modal_notice>(*each) || is<ui_parent>(*each)))
      continue;
    int status = 0;
    // The demangler allocates with malloc, so the name goes back through free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*each).name(), nullptr, nullptr, &status), &std::free);
    std::string plain = status == 0 ? name.get() : typeid(*each).name();
    // hooplane::inv_ui becomes inv_ui. With no colon, rfind gives npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    names.insert(plain.substr(plain.rfind(':') + 1));
  }
  std::string listed;
  for (const std::string& name : names) listed += (listed.empty() ? "" : ", ") + name;
  return listed.empty() ? "nothing" : listed;
}

bool in_menu(const application& game) {
  return (game.room() == scene::room_main || game.room() == scene::room_hell_main) &&
         game.state().nothing_open();
}

void write_late_saves(const std::string& folder) {
  settings_store disk(folder, saved::file_names());
  const auto put = [&](const auto& field, std::int64_t value) { disk.write(field.key, value); };
  put(saved::tutorial_pending, 0);
  put(saved::promo_state, static_cast<int>(promo::closed));
  put(saved::moneys, 900'000'000);
  put(saved::pet_tickets, 3);
  put(saved::best_score, 41'000);
  put(saved::best_hell_score, 9'000);
  put(saved::hell_notice_shown, 1);
  put(saved::rating_counter, 5);
  for (const auto& milestone : saved::quarter_milestones) put(milestone, 1);
  for (const auto& milestone : saved::score_milestones) put(milestone.reached, 1);
  // A set with a revive, bought and worn, so that health outs take the revive's road too.
  disk.write({"image", "buyset", "28"}, 0);
  put(saved::set, 28);
  disk.flush();
}

/// The middle of something on the screen that takes touches.
std::vector<vec2> aims(const application& game) {
  const rect screen = rect::sized({}, scene_size);
  std::vector<vec2> found;
  for (const auto& each : game.objects().everyone()) {
    if (!each->live() || !each->visible || !each->hit_box) continue;
    // The hit box is relative to the object: -40 to 40 around x 200 gives 160 to 240, and so a
    // middle of 200. An object whose middle is off the screen is left out, even if an edge shows.
    const rect box = *each->hit_box + each->position;
    const vec2 middle = vec2{box.left + box.right, box.top + box.bottom} / 2;
    if (screen.contains(middle)) found.push_back(middle);
  }
  return found;
}

}  // namespace

monkey::monkey(const monkey_options& options)
    : options_(options), random_(options.seed), held_(fingers_used, 0) {
  if (options_.late_save) write_late_saves(options_.saves);
  launch();
}

void monkey::launch() {
  playtest_options given;
  given.saves = options_.saves;
  given.device.online = options_.online;
  given.device.tongue = static_cast<language>(roll(0, 2));
  given.seed = random_();
  given.cards_stay_open = true;
  // The old game ends here, before the next one claims the same folder.
  run_.reset();
  run_.emplace(given);
  ++launches_;
  // The new game has seen no presses, so holds left from the old one must not send it releases.
  std::fill(held_.begin(), held_.end(), 0);
  auto_left_ = 0;
  follow_up_ = 0;
  still_steps_ = 0;
  card_hold_ = 0;
}

void monkey::play(long steps) {
  for (long left = steps; left > 0; --left) {
    act();
    take_step();
  }
  if (!find_the_menu()) {
    const game_state& state = run_->game.state();
    fault("no way back to a menu from " + std::string(name_of(run_->game.room())) +
          " with the modal flag at " + std::to_string(static_cast<int>(state.ui_create_can)) +
          (run_->local.card_showing() ? " under a card" : "") + "; open: " + open_kinds(run_->game) +
          "; shop " + std::to_string(state.ui_shop_can) + "/" + std::to_string(state.shop_ui) + " at " +
          std::to_string(state._scroll_x) + ", achievements " + (state.achivement_y ? "hidden" : "shown") +
          " at " + std::to_string(state._scroll_ach_xx));
  }
}

void monkey::act() {
  if (run_->local.card_showing()) return tap_card();
  if (auto_left_ > 0) {
    if (--auto_left_ == 0) run_->set_auto(false);
    return;
  }
  // One chance in 401, as roll includes both ends. During the spell the loop below is not reached,
  // so the fingers' hold counts stand still.
  if (roll(0, 400) == 0) {
    auto_left_ = roll(100, 3000);
    run_->set_auto(true);
    return;
  }
  // Finger 0 presses in about one free step of 13, the others in one of 201. One hold in seven is
  // long, 8 to 60 steps; the rest last 1 to 4, and a hold of 1 ends at the next turn.
  for (int finger = 0; finger < fingers_used; ++finger) {
    int& left = held_[static_cast<std::size_t>(finger)];
    if (left > 0) {
      if (--left == 0) {
        touch(touch_event::kind::release, finger);
      } else if (roll(0, 3) == 0) {
        touch(touch_event::kind::move, finger, anywhere());
      }
    } else if (roll(0, finger == 0 ? 12 : 200) == 0) {
      touch(touch_event::kind::press, finger, somewhere());
      left = roll(0, 6) == 0 ? roll(8, 60) : roll(1, 4);
      // follow_up runs later in this same call, so 1 taps at once and 4 taps three steps on.
      if (finger == 0 && roll(0, 3) == 0) follow_up_ = roll(1, 4);
    }
  }
  follow_up();
  if (roll(0, 900) == 0) touch(touch_event::kind::back, 0);
}

/// Taps now and then, on the close button or anywhere, so that a video is closed early or watched to its end.
void monkey::tap_card() {
  const vec2 close = run_->local.shown_card()->close_button();
  if (card_hold_ > 0) {
    if (--card_hold_ > 0) return;
    touch(touch_event::kind::release, card_finger);
    // A tap counts once it is released, not when it is pressed.
    if (card_press_on_close_) ++card_close_taps_;
    return;
  }
  if (roll(0, 15) == 0) {
    card_press_on_close_ = roll(0, 4) == 0;
    touch(touch_event::kind::press, card_finger, card_press_on_close_ ? close : anywhere());
    card_hold_ = roll(1, 3);
  } else if (roll(0, 1500) == 0) {
    touch(touch_event::kind::back, 0);
  }
}

void monkey::check_card() {
  const card* shown = run_->local.shown_card();
  // An age lower than last time means that a new card has taken the old one's place, so the counts
  // start afresh.
  if (shown == nullptr || shown->age < card_age_) {
    card_close_taps_ = card_stuck_steps_ = 0;
    card_age_ = 0;
    if (shown == nullptr) return;
  }
  card_age_ = shown->age;
  // The second counter moves only after a tap on the close button, and == reports once rather than
  // at each further step.
  if (card_close_taps_ > 0 && ++card_stuck_steps_ == longest_card_after_a_close) {
    fault("the " + std::string(name_of(shown->kind)) + " card stayed open for " +
          std::to_string(longest_card_after_a_close) + " steps while taps landed on its close button");
  }
}

vec2 monkey::somewhere() {
  const std::vector<vec2> found = aims(run_->game);
  // About half of the touches go anywhere, so that empty spots are tried too; with nothing to aim
  // at, all do.
  if (found.empty() || roll(0, 1) == 0) return anywhere();
  return found[static_cast<std::size_t>(roll(0, static_cast<int>(found.size()) - 1))];
}

// A second tap hard on the heels of the first, by whichever finger is free, as a hurried player gives.
void monkey::follow_up() {
  // 0 means that nothing is due. A countdown from 2 falls to 1 and waits, then to 0 and taps; if
  // fingers 1 to 4 are all held, the tap is dropped.
  if (follow_up_ == 0 || --follow_up_ > 0) return;
  for (int finger = 1; finger < fingers_used; ++finger) {
    int& left = held_[static_cast<std::size_t>(finger)];
    if (left > 0) continue;
    touch(touch_event::kind::press, finger, somewhere());
    left = roll(1, 2);
    return;
  }
}

void monkey::take_step() {
  ++steps_;
  // A fresh game has not stepped yet, so the checks wait for its first step.
  if (!run_->step()) return launch();
  check();
  check_card();
}

void monkey::check() {
  const application& game = run_->game;
  const game_state& state = game.state();
  if (state.moneys < 0) fault("coins below 0: " + std::to_string(state.moneys));
  if (state.pet_ticket_exists < 0) fault("tickets below 0: " + std::to_string(state.pet_ticket_exists));
  // Written as a negation because comparisons with NaN are false, so NaN is reported as well as
  // numbers beyond the limits.
  if (!(state.hurt_gaze >= -1e9 && state.hurt_gaze <= 1e9)) fault("health is not a number");

  // One number that follows the run's progress: with the timer at 30, quarter 2, no end count and
  // health 50, it is 2,080 plus 1e9 times the room. An exact match with the last step's sum counts
  // as standing still.
  const double clock = state.quarter_timer + 1000.0 * state._quarter + 1e6 * state.game_over +
                       1e9 * static_cast<int>(game.room()) + state.hurt_gaze;
  const bool should_advance =
      state.in_run() && state.nothing_open() && !run_->local.card_showing() && !state.tutorial_start_ok;
  if (!should_advance || clock != last_clock_) {
    still_steps_ = 0;
  } else if (++still_steps_ == longest_stillness) {
    fault("a run with nothing open stood still in " + std::string(name_of(game.room())));
  }
  last_clock_ = clock;
  check_health_out();

  if (state.nothing_open()) {
    stuck_steps_ = 0;
    return;
  }
  // The shop's and the achievements' flags outlive them when a scene drops them, so they count only
  // while their panels stand.
  const bool shop_up = (state.ui_shop_can || state.shop_ui) && !run_->list("inv_ui").empty();
  const bool achievements_up = !state.achivement_y && !run_->list("achievement_ui").empty();
  const std::string open = shop_up ? "the shop" : achievements_up ? "the achievements" : open_kinds(game);
  if (open != "nothing") {
    stuck_steps_ = 0;
    last_open_ = open;
  } else if (++stuck_steps_ == longest_dead_menu) {
    fault("the modal flag stuck at " + std::to_string(static_cast<int>(state.ui_create_can)) + " in " +
          std::string(name_of(game.room())) + " with nothing open; last open: " + last_open_);
  }
}

// A health out must come to the revive, the continue offer or the results. A pause or a card only holds it.
void monkey::check_health_out() {
  const application& game = run_->game;
  const game_state& state = game.state();
  const bool out = state.in_run() && !state.tutorial_start_ok && !state.alive() &&
                   run_->list("advertise_ui").empty() && run_->list("reward_ui").empty();
  if (!out) {
    health_out_steps_ = 0;
    return;
  }
  // Returns without a reset: the count keeps its value through a pause or a card and goes on
  // afterwards.
  if (!state.nothing_open() || run_->local.card_showing()) return;
  if (++health_out_steps_ == longest_health_out) {
    fault("a health out in " + std::string(name_of(game.room())) +
          " came to no revive, continue offer or results; the end count stands at " +
          std::to_string(state.game_over));
  }
}

bool monkey::find_the_menu() {
  run_->set_auto(false);
  for (int finger = 0; finger < fingers_used; ++finger) touch(touch_event::kind::release, finger);
  // Taps as a lost player does: one at a time, with a look at the screen between them.
  int next_tap = 0;
  // A press at step 0 is released at step 1, and with a roll of 8 the next press comes at step 9.
  for (int taken = 0; taken < longest_way_home; ++taken) {
    if (in_menu(run_->game) && !run_->local.card_showing()) return true;
    const card* shown = run_->local.shown_card();
    if (taken == next_tap) {
      touch(touch_event::kind::press, 0, shown != nullptr ? shown->close_button() : anywhere());
    } else if (taken == next_tap + 1) {
      touch(touch_event::kind::release, 0);
      next_tap = taken + roll(8, 40);
      if (roll(0, 30) == 0) touch(touch_event::kind::back, 0);
    }
    take_step();
  }
  // The loop looks before each step, so the last step needs a look of its own.
  return in_menu(run_->game) && !run_->local.card_showing();
}

void monkey::fault(const std::string& what) {
  constexpr std::size_t most_faults = 50;
  if (faults_.size() >= most_faults) return;
  const std::string line =
      "seed " + std::to_string(options_.seed) + ", step " + std::to_string(steps_) + ": " + what;
  // The line carries the step, so just a repeat of the same fault within one step is dropped.
  if (faults_.empty() || faults_.back() != line) faults_.push_back(line);
}

}  // namespace hooplane
