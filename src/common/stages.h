#pragma once

#include <array>
#include <optional>

#include "common/game_state.h"
#include "engine/settings_store.h"

namespace hooplane {

inline constexpr int stage_arenas = 4;
inline constexpr int stages_per_arena = 5;
inline constexpr int stars_per_stage = 3;

/// Both count from 1.
struct stage_id {
  int arena = 1;
  int stage = 1;

  /// Nothing after the last stage.
  constexpr std::optional<stage_id> next() const {
    if (stage < stages_per_arena) return stage_id{arena, stage + 1};
    if (arena < stage_arenas) return stage_id{arena + 1, 1};
    return std::nullopt;
  }

  friend constexpr bool operator==(stage_id, stage_id) = default;
};

inline stage_id current_stage(const game_state& state) { return {state.play_ground, state._quarter_stage}; }

/// A value for each of the twenty stages.
template <class Value>
struct stage_table {
  Value cells[stage_arenas][stages_per_arena];

  constexpr const Value& operator[](stage_id id) const { return cells[id.arena - 1][id.stage - 1]; }
};

/// What `_quarter` is before a stage begins: its first quarter is one more.
inline constexpr stage_table<int> start_quarters{{
    {0, 2, 2, 0, 0},
    {0, 2, 2, 0, 0},
    {2, 4, 3, 3, 2},
    {4, 5, 4, 3, 2},
}};

/// The gift for a stage's first clear; exactly one of the three is set.
struct stage_present {
  int money = 0;
  int hair = no_item;
  int set = no_item;

  constexpr present_kind kind() const { return money > 0 ? present_kind::coins : present_kind::item; }
};

inline constexpr stage_table<stage_present> stage_presents{{
    {{.money = 500}, {.hair = 7}, {.set = 2}, {.money = 1000}, {.set = 5}},
    {{.money = 1500}, {.hair = 12}, {.set = 6}, {.money = 3000}, {.set = 14}},
    {{.money = 3500}, {.money = 4500}, {.set = 19}, {.money = 7000}, {.set = 23}},
    {{.money = 8000}, {.money = 9000}, {.set = 28}, {.money = 15000}, {.set = 33}},
}};

/// The player's progress through the stages, as it is saved.
class stage_records {
public:
  explicit stage_records(settings_store& saves) : saves_(saves) {}

  bool is_open(stage_id id) const;
  int best_stars(stage_id id) const;
  int total_stars() const;
  bool present_given(stage_id id) const;

  /// A rating that beats the record replaces it and opens the next stage.
  void record_clear(stage_id id, int stars);
  void record_present(stage_id id);

private:
  settings_store& saves_;
};

}  // namespace hooplane
