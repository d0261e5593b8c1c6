/*
 * Names the scenes and picks the one to move to. Moves between play scenes go through pairs of
 * twins, where `after` takes the running scene and answers with one that differs from it.
 */
#pragma once

#include <array>
#include <string_view>

namespace hooplane {

// The values index the table in `name_of`, so a new scene needs its name at the same place there.
enum class scene {
  room_start_logo,
  room_starton,
  room_main,
  room_hell_main,
  room_ground_play,
  room_ground_play_new,
  room_ground_play_2,
  room_ground_play_2_new,
  room_restart_play,
  room_restart_play_new,
  room_tutorial,
};

constexpr std::string_view name_of(scene room) {
  constexpr std::array<std::string_view, 11> names{
      "room_start_logo",   "room_starton",          "room_main",          "room_hell_main",
      "room_ground_play",  "room_ground_play_new",  "room_ground_play_2", "room_ground_play_2_new",
      "room_restart_play", "room_restart_play_new", "room_tutorial"};
  return names[static_cast<std::size_t>(room)];
}

/// Two play scenes for one purpose, so that a move never re-enters the running scene.
struct twin_scenes {
  scene first;
  scene second;

  // A scene outside the pair leads to `first`: from `room_main`, `next_stage_scenes` gives
  // `room_ground_play`, then `room_ground_play_new`, then `room_ground_play` again.
  constexpr scene after(scene running) const { return running == first ? second : first; }
};

inline constexpr twin_scenes next_stage_scenes{scene::room_ground_play, scene::room_ground_play_new};
inline constexpr twin_scenes next_arena_scenes{scene::room_ground_play_2, scene::room_ground_play_2_new};
inline constexpr twin_scenes restart_scenes{scene::room_restart_play, scene::room_restart_play_new};

constexpr scene menu_scene(bool hell) { return hell ? scene::room_hell_main : scene::room_main; }

}  // namespace hooplane
