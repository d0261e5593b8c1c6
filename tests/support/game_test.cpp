/*
 * Drives one game at a time over the test's folder of saves. Touches are handed to the running
 * game and a step lets it act on them; the queries then read its actors, its last picture and its
 * started sounds. Seeding the saves ends the game, so a launch has to follow before anything else
 * that uses it.
 */
#include "support/game_test.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "playtest/kind_names.h"

namespace hooplane {

void game_test::store(const setting_key& where, std::int64_t value) const {
  // A second store on the folder of a running game could finish or clear a save of the game's: the game ends
  // first, writing what it holds, as closing its window would.
  run_.reset();
  settings_store disk(saves.path(), saved::file_names());
  disk.write(where, value);
  disk.flush();
}

// With a game running, its saves are settled first, so that the file is not read ahead of them. A
// missing key gives nullopt, and a fraction is cut towards zero.
std::optional<std::int64_t> game_test::stored(const setting_key& where) const {
  // Reads the file as it lies on the disk, without a store of its own, which would recover the folder.
  if (run_) run_->game.saves().settle();
  std::ifstream lines(saves.path() / where.file, std::ios::binary);
  const std::optional<double> value = settings_file::parse(lines).number(where.section, where.key);
  if (!value) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

void game_test::store_returning_player() const {
  store(saved::tutorial_pending.key, 0);
  store(saved::promo_state.key, static_cast<int>(promo::closed));
}

// `emplace` destroys the old game before it builds the new one, so what the old one writes on
// ending is there for the new one to load from the same folder.
void game_test::launch() {
  options.saves = saves.path();
  run_.emplace(options);
}

void game_test::launch_to_title() {
  launch();
  step_until(scene::room_starton);
}

// The condition is asked before each step, so one that already holds returns 0 and leaves the game
// where it was.
int game_test::step_until(const std::function<bool()>& arrived, int limit) {
  for (int taken = 0; taken <= limit; ++taken) {
    if (arrived()) return taken;
    step();
  }
  throw std::runtime_error("still waiting after " + std::to_string(limit) + " steps, in " +
                           std::string(name_of(game().room())));
}

int game_test::step_until(scene room, int limit) {
  return step_until([&] { return game().room() == room; }, limit);
}

void game_test::press(vec2 at, int finger) {
  game().touches().press(finger, at);
  step();
}

void game_test::release(int finger) {
  game().touches().release(finger);
  step();
}

void game_test::press_back() {
  game().touches().press_back();
  step();
}

// The press has a step of its own, so the game sees the finger down before it sees it lifted.
void game_test::tap(vec2 at) {
  press(at);
  release();
}

// The hit box is relative to the actor's position: edges -10 and 30 on an actor at 100 become 90
// and 130, whose middle is 110.
vec2 game_test::middle_of(std::string_view kind) const {
  const actor& subject = one(kind);
  const rect box = subject.hit_box.value_or(rect{}) + subject.position;
  return vec2{box.left + box.right, box.top + box.bottom} / 2;
}

// A misspelt kind throws instead of counting as 0, which would let a test for absence pass.
// `exists`, `one` and `middle_of` get the same check through here.
int game_test::count(std::string_view kind) const {
  if (!is_kind_name(kind)) throw std::invalid_argument("no kind " + std::string(kind));
  return static_cast<int>(run_->list(kind).size());
}

// The actor belongs to the running game, so the reference must not be used after `store`,
// `end_game` or another launch.
actor& game_test::one(std::string_view kind) const {
  if (!exists(kind)) throw std::runtime_error("no instance of " + std::string(kind));
  return *run_->list(kind).front();
}

int game_test::drawn(sprite picture) const {
  return static_cast<int>(
      std::ranges::count_if(run_->game.picture().commands(), [&](const draw_command& command) {
        const auto* image = std::get_if<sprite_command>(&command);
        return image != nullptr && image->picture == picture;
      }));
}

// A sprite is named once for each draw command whose frame is not held, so names can repeat.
// Without a group, sprites of all sheets are considered.
std::vector<std::string_view> game_test::drawn_but_not_held(const screenshot_camera& camera,
                                                            std::optional<art_group> group) const {
  const auto in_group = [&](sprite picture) {
    return !group || sheet_table()[info(picture).sheet].group == *group;
  };
  std::vector<std::string_view> missing;
  for (const draw_command& command : run_->game.picture().commands())
    if (const auto* image = std::get_if<sprite_command>(&command);
        image && in_group(image->picture) && !camera.holds(image->picture, image->frame))
      missing.push_back(info(image->picture).name);
  return missing;
}

bool game_test::shows(std::string_view text) const { return std::ranges::count(run_->texts(), text) > 0; }

int game_test::played(sound clip) const {
  return static_cast<int>(std::ranges::count(run_->audio.started, clip));
}

}  // namespace hooplane
