/*
 * Steps the game in a loop: the built-in player touches, the clock ticks, the game steps and its
 * saves settle. The services are handed to the game as it is built, so they must exist before it.
 * Cards either wait for touches through the router or are closed at once, videos excepted.
 */
#include "playtest/playtest.h"

#include <utility>

#include "playtest/kind_names.h"

namespace hooplane {

playtest::playtest(const playtest_options& options)
    : clock(options.now),
      claim(options.saves),
      local(options.device, options.saves),
      game({audio, clock, local.videos(), local.second_videos(), local.interstitials(), local.games(), store,
            options.device},
           {.saves = options.saves, .seed = options.seed}),
      cards_stay_open_(options.cards_stay_open) {}

// The body runs before the members are destroyed, so the game still has its services while it
// ends.
playtest::~playtest() { game.end(); }

bool playtest::step(int count) {
  for (; count > 0 && !game.ended() && (cards_stay_open_ || !local.video_showing()); --count) {
    if (auto_on_ && !local.card_showing()) player_.play(game);
    clock.tick();
    if (cards_stay_open_) {
      router.step(game);
    } else {
      game.step();
      while (local.card_showing() && !local.video_showing()) local.close_card();
    }
    // What a step saved is on the disk before the next, so that a script sees the files as they are.
    game.saves().settle();
  }
  return !game.ended();
}

void playtest::set_auto(bool on) {
  // exchange returns the old value, so the player lets go only on the change from on to off; a
  // repeated off does nothing.
  if (std::exchange(auto_on_, on) && !on) player_.let_go(game);
}

std::vector<actor*> playtest::list(std::string_view kind) const {
  std::vector<actor*> found;
  for (const auto& each : game.objects().everyone()) {
    if (each->live() && is_named(*each, kind)) found.push_back(each.get());
  }
  return found;
}

std::vector<std::string> playtest::texts() const {
  std::vector<std::string> written;
  for (const draw_command& command : game.picture().commands()) {
    if (const auto* line = std::get_if<text_command>(&command)) written.push_back(line->text);
  }
  return written;
}

std::vector<sound> playtest::take_sounds() { return std::exchange(audio.started, {}); }

}  // namespace hooplane
