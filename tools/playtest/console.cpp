/*
 * Runs a playtest by text commands: a line goes in, a string comes out. The line is split into
 * words, the first picks a handler from a table, and the rest reach it only if their count is
 * right, so handlers index their arguments without checking. Handlers report bad input by
 * throwing, and answer() turns that into a reply that starts with "error: ", so the console can go
 * on with the next line. Stepping also collects the pictures that shot_ahead draws from later.
 */
#include "playtest/console.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/screenshot.h"
#include "playtest/kind_names.h"
#include "playtest/state_fields.h"

namespace hooplane {
namespace {

using nlohmann::json;

constexpr const char* ok = "ok";

// Accepts a word only if the number takes up all of it and lies within both limits: as a finger,
// "3.5" stops at the dot and is refused.
template <class Number>
Number parse(const std::string& word, Number low, Number high, const char* what) {
  Number value{};
  const char* const last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  // Written so that a NaN, which from_chars can read into a double, fails both comparisons and is
  // refused.
  const bool in_range = value >= low && value <= high;
  if (error != std::errc{} || end != last || !in_range) throw std::invalid_argument(word + " is not " + what);
  return value;
}

double number(const std::string& word) { return parse(word, -1e15, 1e15, "a number"); }
int finger_slot(const std::string& word) { return parse(word, 0, input::max_fingers - 1, "a finger"); }

bool choice(const std::string& word, const std::string& yes, const std::string& no) {
  if (word != yes && word != no) throw std::invalid_argument("expected " + yes + " or " + no);
  return word == yes;
}

const state_field& field_named(const std::string& name) {
  const state_field* field = find_state_field(name);
  if (field == nullptr) throw std::invalid_argument("no field " + name);
  return *field;
}

/// Whole numbers print without a fraction.
json plain(double value) {
  // 3.0 prints as 3 and 2.5 stays 2.5. The bound keeps llround within its range and also holds
  // back infinity, which equals its own floor.
  return value == std::floor(value) && std::abs(value) < 1e18 ? json(std::llround(value)) : json(value);
}

// No indent means no line breaks. Bytes that are not valid UTF-8 are replaced, where the default
// would throw.
std::string one_line(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

console::console(playtest& run) : run_(run) {}
// Defined here, where screenshot_camera is a complete type, as deleting the camera requires.
console::~console() = default;

std::string console::answer(std::string_view line) {
  std::istringstream stream{std::string(line)};
  // There is no quoting, so an argument cannot hold a space: a picture path with one counts as two
  // arguments and is refused.
  const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
  try {
    if (words.empty()) throw std::invalid_argument("no command");
    // The arguments are a view into `words`, valid only until this call returns. A handler has to
    // copy what it wants to keep.
    return dispatch(words.front(), arguments(words).subspan(1));
  } catch (const std::exception& problem) {
    return std::string("error: ") + problem.what();
  }
}

std::string console::dispatch(std::string_view name, arguments given) {
  struct command {
    std::string_view name;
    std::size_t argument_count;
    std::string (console::*run)(arguments);
  };
  // The count is all that guards a handler's use of `given`, so it has to cover the highest index
  // that the handler reads.
  static constexpr command commands[] = {
      {"step", 1, &console::step},
      {"down", 3, &console::down},
      {"move", 3, &console::move},
      {"up", 1, &console::up},
      {"back", 0, &console::back},
      {"get", 1, &console::get},
      {"set", 2, &console::set},
      {"scene", 0, &console::scene_name},
      {"list", 1, &console::list},
      {"texts", 0, &console::texts},
      {"sounds", 0, &console::sounds},
      {"video", 1, &console::video},
      {"auto", 1, &console::autoplay},
      {"shot", 1, &console::shot},
      {"shot_ahead", 2, &console::shot_ahead},
  };
  const command* found = std::ranges::find(commands, name, &command::name);
  if (found == std::end(commands)) throw std::invalid_argument("no command " + std::string(name));
  if (given.size() != found->argument_count) {
    // For example, `down 0 5` answers "error: down takes 3 argument(s)".
    throw std::invalid_argument(std::string(name) + " takes " + std::to_string(found->argument_count) +
                                " argument(s)");
  }
  return (this->*found->run)(given);
}

std::string console::step(arguments given) {
  const int count = parse(given[0], 0, std::numeric_limits<int>::max(), "a count of steps");
  // The last three steps' pictures give the motion of the picture between steps.
  constexpr int kept = 3;
  // `step 10` takes seven steps at once and then three singly, with a picture after each. `step 2`
  // asks for none at once and takes both singly. If the run ends during the first part, the loop
  // is skipped and no picture is added.
  bool going = run_.step(std::max(count - kept, 0));
  for (int taken = std::max(count - kept, 0); taken < count && going; ++taken) {
    going = run_.step();
    pictures_.take(run_.game.picture());
  }
  return going ? ok : "ended";
}

std::string console::down(arguments given) {
  // All three words are parsed before press is called, so a bad one leaves the touches as they
  // were.
  run_.game.touches().press(finger_slot(given[0]), {number(given[1]), number(given[2])});
  return ok;
}

std::string console::move(arguments given) {
  run_.game.touches().move(finger_slot(given[0]), {number(given[1]), number(given[2])});
  return ok;
}

std::string console::up(arguments given) {
  run_.game.touches().release(finger_slot(given[0]));
  return ok;
}

std::string console::back(arguments /*given*/) {
  run_.game.touches().press_back();
  return ok;
}

std::string console::get(arguments given) {
  return one_line(plain(field_named(given[0]).get(run_.game.state())));
}

std::string console::set(arguments given) {
  // The field itself decides whether it can hold the value, and a refusal becomes an error instead
  // of a silent "ok".
  if (!field_named(given[0]).set(run_.game.state(), number(given[1]))) {
    throw std::invalid_argument(given[0] + " cannot hold " + given[1]);
  }
  return ok;
}

std::string console::scene_name(arguments /*given*/) { return std::string(name_of(run_.game.room())); }

std::string console::list(arguments given) {
  // Tells a misspelt kind from one that has no actors now: the first is an error, the second
  // answers [].
  if (!is_kind_name(given[0])) throw std::invalid_argument("no kind " + given[0]);
  json places = json::array();
  for (const actor* each : run_.list(given[0])) {
    places.push_back({{"x", plain(each->position.x)}, {"y", plain(each->position.y)}});
  }
  return one_line(places);
}

std::string console::texts(arguments /*given*/) { return one_line(run_.texts()); }

std::string console::sounds(arguments /*given*/) {
  json names = json::array();
  for (const sound clip : run_.take_sounds()) names.push_back(info(clip).name);
  return one_line(names);
}

std::string console::video(arguments given) {
  const bool finished = choice(given[0], "finish", "skip");
  // Checked after the word, so a wrong word is reported even when no video is showing.
  if (!run_.local.video_showing()) throw std::invalid_argument("no video is showing");
  run_.local.end_video(finished ? video_end::finished : video_end::skipped);
  return ok;
}

std::string console::autoplay(arguments given) {
  run_.set_auto(choice(given[0], "on", "off"));
  return ok;
}

std::string console::shot(arguments given) {
  // Made at the first picture and then shared with shot_ahead, so a run without pictures never
  // creates a camera.
  if (!camera_) camera_ = std::make_unique<screenshot_camera>();
  camera_->save(run_.game.picture(), given[0]);
  return ok;
}

// Unlike shot, which saves the game's present picture, this works from the pictures that step
// collected, so steps have to come first. Both 0 and 1 are allowed as the share, while 1.5 is
// refused before a camera is made.
std::string console::shot_ahead(arguments given) {
  const double ahead = number(given[0]);
  if (!(ahead >= 0 && ahead <= 1)) throw std::invalid_argument("a share of a step from 0 to 1");
  if (!camera_) camera_ = std::make_unique<screenshot_camera>();
  camera_->save(pictures_, ahead, given[1]);
  return ok;
}

}  // namespace hooplane
