#pragma once

#include <array>
#include <optional>

#include "engine/draw_list.h"
#include "engine/services.h"

namespace hooplane {

enum class card_kind { video, second_video, interstitial, leaderboards };

/// A screen that a local service lays over the game.
struct card {
  static constexpr int steps_a_second = 35;
  static constexpr int video_steps = 5 * steps_a_second;

  card_kind kind;
  bool test = false;  ///< A video of the service's test mode.
  int age = 0;        ///< In steps.
  bool close_held = false;

  constexpr bool is_video() const { return kind == card_kind::video || kind == card_kind::second_video; }
  constexpr vec2 close_button() const {
    return kind == card_kind::leaderboards ? vec2{1000, 135} : vec2{1208, 72};
  }
  /// Where the save notice stands over the card, where its art leaves room: above the leaderboards' board,
  /// left of the advertisement's label, below the video's words.
  constexpr vec2 notice_place() const {
    switch (kind) {
      case card_kind::leaderboards: return {640, 62};
      case card_kind::interstitial: return {256, 50};
      case card_kind::video:
      case card_kind::second_video: return {640, 690};
    }
    return {640, 690};
  }
  constexpr bool over_close_button(vec2 point) const {
    return rect::around(close_button(), {56, 56}).contains(point);
  }
};

/// The highest score posted to each leaderboard.
using best_scores = std::array<std::optional<int>, 2>;

void draw_card(draw_list& list, const card& shown, language tongue, const best_scores& bests);

}  // namespace hooplane
