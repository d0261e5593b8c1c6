#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/step_pictures.h"
#include "playtest/playtest.h"

namespace hooplane {

class screenshot_camera;

/// Drives a playtest by lines of text.
class console {
public:
  explicit console(playtest& run);
  ~console();

  /// Always one line. A bad command answers "error: " and why, and changes nothing.
  std::string answer(std::string_view line);

private:
  using arguments = std::span<const std::string>;

  std::string dispatch(std::string_view name, arguments given);
  std::string step(arguments given);
  std::string down(arguments given);
  std::string move(arguments given);
  std::string up(arguments given);
  std::string back(arguments given);
  std::string get(arguments given);
  std::string set(arguments given);
  std::string scene_name(arguments given);
  std::string list(arguments given);
  std::string texts(arguments given);
  std::string sounds(arguments given);
  std::string video(arguments given);
  std::string autoplay(arguments given);
  std::string shot(arguments given);
  std::string shot_ahead(arguments given);

  playtest& run_;
  std::unique_ptr<screenshot_camera> camera_;
  step_pictures pictures_;  ///< The last steps', for a picture between steps.
};

}  // namespace hooplane
