#pragma once

#include <cstdint>
#include <optional>

#include "common/game_state.h"
#include "engine/generator.h"
#include "generated/sounds.h"
#include "generated/sprites.h"

namespace hooplane {

/// A family of arena art: a backdrop, and for most a floor of its own.
enum class theme : std::uint8_t {
  normal,
  normal_1,
  normal_2,
  normal_3,
  mine,
  night,
  japan,
  snow_night,
  flower,
  hell
};

enum class crowd_pair : std::uint8_t { none, day, night, mine, flower, hell };

/// Two pictures of 640 px, drawn side by side.
struct halves {
  sprite left;
  sprite right;
};

halves backdrop_of(theme look);

/// The floor that a theme wears; the three without one of their own borrow one.
halves floor_of(theme look);

halves crowd_of(crowd_pair pair);

/// What an arena shows besides its court.
struct arena_dress {
  theme backdrop = theme::mine;
  theme floor = theme::mine;
  crowd_pair crowd = crowd_pair::none;
  bool giant = false;  ///< The giant walker may cross it.
  bool small = false;  ///< The small walker is sent across it.
  bool peek = false;   ///< The monster peeks over its edges by day.
  bool petals = false;
};

/// By the arena, the look, the mode and hell mode.
arena_dress dress_of(const game_state& state);

/// Arenas 0 and 1 show their own art and hell's side by side, and slide between them.
bool slides_to_hell(const game_state& state);
/// Puts the state in the arena that the menus wear: the first, outside any stage or night.
void wear_menu_arena(game_state& state, bool hell);
theme slide_theme(const game_state& state);

/// Look 1 stands mine beside hell, at the offset that the scene start gave.
bool stands_beside_hell(const game_state& state);

/// The crowd bands' own choice, made once a scene has set its arena.
crowd_pair crowd_choice(const game_state& state);

/// The giant and the small walker leave at once where they do not belong.
bool giant_may_stay(const game_state& state);
bool small_may_stay(const game_state& state);
bool sends_small_walker(const game_state& state);

/// None outside a run: the title, the menus and the tutorial keep what plays.
std::optional<sound> arena_music(const game_state& state, generator& dice);

/// The pictures on the door's panels after leaving an arena.
struct door_art {
  sprite backdrop;
  sprite floor;
};

std::optional<door_art> door_of_arena(int arena, bool hell);
std::optional<door_art> door_of_look(int look, bool hell);

}  // namespace hooplane
