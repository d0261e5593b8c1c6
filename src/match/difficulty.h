#pragma once

#include <array>
#include <optional>

#include "common/stages.h"

namespace hooplane {

/// How hard the lane is: its speed, and how often and how long the bursts come.
struct lane_pace {
  int ball_speed = 12;
  int ball_patern_speed = 0;
  int ball_patern_max = 0;
};

struct stage_row {
  lane_pace pace;
  int long_ball_meter = 5;
  present_kind present = present_kind::coins;
  int last_quarter = 2;
};

inline constexpr stage_table<stage_row> stage_rows{{
    {
        {{12, -10, 0}, 5, present_kind::coins, 2},
        {{12, -8, 0}, 5, present_kind::item, 4},
        {{13, -9, 2}, 5, present_kind::item, 5},
        {{13, -9, 2}, 5, present_kind::coins, 4},
        {{14, -9, 3}, 5, present_kind::item, 5},
    },
    {
        {{15, -6, 4}, 7, present_kind::coins, 2},
        {{15, -5, 4}, 7, present_kind::item, 4},
        {{16, -5, 4}, 7, present_kind::item, 5},
        {{16, -6, 4}, 7, present_kind::coins, 4},
        {{16, -5, 4}, 7, present_kind::item, 5},
    },
    {
        {{17, 0, 4}, 8, present_kind::coins, 4},
        {{17, 0, 4}, 8, present_kind::coins, 6},
        {{19, 1, 5}, 8, present_kind::item, 6},
        {{19, 1, 5}, 8, present_kind::coins, 7},
        {{19, 0, 5}, 8, present_kind::item, 7},
    },
    {
        {{21, 2, 6}, 10, present_kind::coins, 6},
        {{21, 3, 6}, 10, present_kind::coins, 7},
        {{22, 3, 6}, 10, present_kind::item, 7},
        {{22, 3, 6}, 10, present_kind::coins, 7},
        {{23, 3, 8}, 10, present_kind::item, 7},
    },
}};

/// Night in stage mode: quarters 6 on of the last two arenas.
inline constexpr std::array<double, stage_arenas> stage_night_levels{0, 0, 0.5, 0.35};

/// Which column a rule of the infinite table holds in.
enum class columns { neither, hell, both };

/// When a row puts the catch point back at its post.
enum class rest_rule { never, second_quarter, hell_every_quarter, hell_second_quarter, every_quarter };

struct sway_limits {
  int xspeed_max = 10;
  double max_minus_x = 0;
  double max_plus_x = 0;
};

struct night_row {
  double hell = 0;    ///< The level in the hell column; 0 for no night.
  double normal = 0;  ///< And in the normal one.
  bool veil = false;  ///< The darkness layer's veil restarts too.
};

/// One arena of infinite mode up to the fifteenth.
struct infinite_row {
  lane_pace hell;
  lane_pace normal;
  /// Applied in every quarter where both are set, else in the first quarter alone.
  int hell_long_ball_meter = 0;
  int normal_long_ball_meter = 0;
  bool long_ball_meter_every_quarter = false;
  night_row night{};
  columns dangerous = columns::neither;
  std::optional<sway_limits> sway{};
  rest_rule rest = rest_rule::never;
};

inline constexpr sway_limits narrow_sway{12, 30, 240};
inline constexpr sway_limits wide_sway{13, 40, 250};

inline constexpr int infinite_table_arenas = 15;

inline constexpr std::array<infinite_row, infinite_table_arenas> infinite_rows{{
    {{20, 0, 5}, {12, -10, 2}, 10, 6, true, {}, columns::hell, {}, rest_rule::hell_second_quarter},
    {{22, 2, 5},
     {13, -6, 2},
     12,
     10,
     true,
     {0.6, 0, true},
     columns::neither,
     narrow_sway,
     rest_rule::hell_every_quarter},
    {{24, 2, 7}, {15, -3, 3}, 12, 12, false, {}, columns::neither, narrow_sway},
    {{24, 3, 8}, {16, -2, 3}, 14, 14, false, {}, columns::neither, wide_sway},
    {{26, 3, 8},
     {20, 1, 1},
     14,
     14,
     false,
     {0.5, 0.6, true},
     columns::neither,
     wide_sway,
     rest_rule::every_quarter},
    {{26, 3, 10},
     {20, 2, 2},
     16,
     16,
     false,
     {0.4, 0.55, false},
     columns::neither,
     wide_sway,
     rest_rule::every_quarter},
    {{27, 3, 8}, {21, 3, 3}, 14, 14, false, {}, columns::neither, wide_sway},
    {{28, 3, 10}, {22, 2, 4}, 18, 18, false, {}, columns::both, wide_sway, rest_rule::second_quarter},
    {{28, 3, 10}, {22, 3, 4}, 18, 18, false, {}, columns::both, wide_sway, rest_rule::second_quarter},
    {{28, 3, 12}, {24, 3, 6}, 20, 20, false, {}, columns::neither, wide_sway, rest_rule::second_quarter},
    {{28, 3, 12}, {25, 2, 6}, 20, 20, false, {}, columns::neither, wide_sway, rest_rule::second_quarter},
    {{29, 2, 11}, {26, 2, 10}, 20, 20, false, {}, columns::neither, wide_sway, rest_rule::second_quarter},
    {{29, 3, 12}, {27, 2, 11}, 20, 20, false, {}, columns::neither, wide_sway, rest_rule::second_quarter},
    {{30, 2, 10}, {28, 2, 11}, 20, 20, false, {}, columns::neither, wide_sway, rest_rule::second_quarter},
    {{30, 3, 12}, {28, 3, 12}, 20, 20, false, {}, columns::neither, wide_sway, rest_rule::second_quarter},
}};

/// From this arena on, the sway of walking quarters starts from rest at every quarter.
inline constexpr int still_sway_from_arena = 8;

/// Arenas from the sixteenth on draw their difficulty within these bounds.
struct drawn_pace {
  int speed_low, speed_high;
  int night_speed_low, night_speed_high;
  int pattern_speed_low, pattern_speed_high;
  int pattern_max_low, pattern_max_high;
};

inline constexpr drawn_pace hell_drawn_pace{28, 30, 26, 28, 2, 3, 10, 12};
inline constexpr drawn_pace normal_drawn_pace{26, 28, 24, 26, 2, 4, 3, 6};
inline constexpr std::array<double, 3> drawn_night_levels{0.4, 0.5, 0.6};

inline constexpr int night_quarter_length = 840;
inline constexpr int dangerous_quarter_length = 980;
/// Longer quarters begin after the third arena.
inline constexpr int long_quarters_after_arena = 3;

}  // namespace hooplane
