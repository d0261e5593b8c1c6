/*
 * Turns the game state into what an arena shows and plays: backdrop, floor, crowd, walkers, music
 * and door pictures. Stage mode picks by arenas 1 to 4; infinite mode picks by arena up to 15 and
 * from 16 on by a look number kept in the state. dress_of reads rows of themes from tables, and
 * the theme lookups turn those into sprites. The crowd, walker, music and door functions hold
 * choices of their own, so a changed row does not reach them. Only wear_menu_arena writes to the
 * state.
 */
#include "arena/themes.h"

#include <array>

namespace hooplane {
namespace {

using enum theme;
using c = crowd_pair;

// Indexed by the number of the theme, so the rows must keep the order of the enumerators. A theme
// added without a row makes at() throw in backdrop_of. Hell has one picture for both halves.
constexpr std::array backdrops{
    halves{sprite::spr_background_normal, sprite::spr_background_normal_R},
    halves{sprite::spr_background_normal_1, sprite::spr_background_normal_1_R},
    halves{sprite::spr_background_normal_2, sprite::spr_background_normal_2_R},
    halves{sprite::spr_background_normal_3, sprite::spr_background_normal_3_R},
    halves{sprite::spr_background_mine, sprite::spr_background_mine_R},
    halves{sprite::spr_background_night, sprite::spr_background_night_R},
    halves{sprite::spr_background_japan, sprite::spr_background_japan_R},
    halves{sprite::spr_background_snow_night, sprite::spr_background_snow_night_R},
    halves{sprite::spr_background_flower, sprite::spr_background_flower_R},
    halves{sprite::spr_background_hell, sprite::spr_background_hell},
};

// In theme order as well. The borrowers are normal_3, which takes the floor of normal_2, and japan
// and flower, which take the normal one.
constexpr std::array floors{
    halves{sprite::spr_ground_normal, sprite::spr_ground_normal_R},
    halves{sprite::spr_ground_normal_1, sprite::spr_ground_normal_1_R},
    halves{sprite::spr_ground_normal_2, sprite::spr_ground_normal_2_R},
    halves{sprite::spr_ground_normal_2, sprite::spr_ground_normal_2_R},
    halves{sprite::spr_ground_mine, sprite::spr_ground_mine_R},
    halves{sprite::spr_ground_night, sprite::spr_ground_night_R},
    halves{sprite::spr_ground_normal, sprite::spr_ground_normal_R},
    halves{sprite::spr_ground_snow, sprite::spr_ground_snow_R},
    halves{sprite::spr_ground_normal, sprite::spr_ground_normal_R},
    halves{sprite::spr_background_hell_1, sprite::spr_background_hell_1_R},
};

// The first row stands for none and only keeps the later indices in line. crowd_of(none) therefore
// returns the day pictures, and a caller that wants no crowd has to test for none itself.
constexpr std::array crowds{
    halves{sprite::spr_crowd_day, sprite::spr_crowd_day_R},
    halves{sprite::spr_crowd_day, sprite::spr_crowd_day_R},
    halves{sprite::spr_crowd_night, sprite::spr_crowd_night_R},
    halves{sprite::spr_crowd_mine, sprite::spr_crowd_mine_R},
    halves{sprite::spr_crowd_flower, sprite::spr_crowd_flower_R},
    halves{sprite::spr_crowd_hell, sprite::spr_crowd_hell_R},
};

// The tables fill this by position, so the order of the flags matters: {mine, normal, c::mine,
// false, true} has no giant but a small walker.
struct row {
  theme backdrop;
  theme floor;
  crowd_pair crowd;
  bool giant = false;
  bool small = false;
  bool peek = false;
  bool petals = false;

  // Also by position: the fields must stay in the order of arena_dress, or the flags would change
  // places without an error.
  constexpr arena_dress dress() const { return {backdrop, floor, crowd, giant, small, peek, petals}; }
};

/// Infinite mode, arenas 0 to 15.
constexpr std::array<row, 16> by_arena{{
    {mine, mine, c::mine, true},
    {mine, mine, c::mine, true, true},
    {normal_1, normal_1, c::none},
    {normal_2, normal_2, c::none},
    {normal_3, normal_2, c::none},
    {normal_3, normal_2, c::none},
    {night, night, c::night},
    {night, night, c::night, true},
    {mine, mine, c::mine, true, true},
    {mine, mine, c::mine, true},
    {japan, normal, c::day, true, false, true},
    {japan, normal, c::day, true, false, true},
    {japan, normal, c::night, true},
    {snow_night, snow_night, c::night, true},
    {flower, normal, c::flower, true, false, false, true},
    {flower, normal, c::flower, true},
}};

/// Infinite mode from arena 16 on, by looks 1 to 10.
constexpr std::array<row, 10> by_look{{
    {mine, normal, c::mine, false, true},
    {normal_1, normal_1, c::none, false, false, true},
    {normal_2, normal_2, c::none},
    {normal_3, normal_2, c::none},
    {night, night, c::night, true},
    {mine, mine, c::mine, true, true},
    {hell, hell, c::hell, true},
    {japan, normal, c::day, true},
    {snow_night, snow_night, c::night, true},
    {flower, normal, c::flower, true, false, false, true},
}};

/// Stage mode, arenas 1 to 4.
constexpr std::array<row, 4> by_stage_arena{{
    {normal, normal, c::day, true},
    {mine, mine, c::mine},
    {japan, normal, c::day, false, false, true},
    {flower, normal, c::flower, false, false, false, true},
}};

constexpr int first_look_arena = 16;
constexpr int looks = 10;

// Returns 0 for no look. With play_ground_random at 7, arena 20 gives 7 but arena 5 gives 0; a
// number outside 1 to 10 gives 0 too.
int look_of(const game_state& state) {
  if (state._quarter_stage_on || state.play_ground < first_look_arena) return 0;
  return state.play_ground_random >= 1 && state.play_ground_random <= looks ? state.play_ground_random : 0;
}

// Looks count from 1, hence the - 1. An arena from 16 on without a valid look, or a negative one,
// falls back to the last arena's row, so neither at() can go out of range.
row infinite_row(const game_state& state) {
  const int look = look_of(state);
  if (look > 0) return by_look.at(look - 1);
  if (state.play_ground >= 0 && state.play_ground < first_look_arena) return by_arena.at(state.play_ground);
  return by_arena.back();
}

constexpr std::array tokyo{sound::pl_sd_stage_tokyo_1, sound::pl_sd_stage_tokyo_2,
                           sound::pl_sd_stage_tokyo_3};
constexpr std::array flower_songs{sound::pl_sd_stage_flower_1, sound::pl_sd_stage_flower_2};

// Starts at arena 1, unlike by_arena: arena 10 reads index 9, the first tokyo song. Arena 0 has no
// entry.
constexpr std::array<sound, 15> music_by_arena{
    sound::pl_sd_stage_blokkit_2, sound::pl_sd_stage_normal_1,  sound::pl_sd_stage_normal_1,
    sound::pl_sd_stage_normal_2,  sound::pl_sd_stage_normal_2,  sound::pl_sd_stage_normal_1,
    sound::pl_sd_stage_normal_2,  sound::pl_sd_stage_blokkit_1, sound::pl_sd_stage_blokkit_2,
    sound::pl_sd_stage_tokyo_1,   sound::pl_sd_stage_tokyo_2,   sound::pl_sd_stage_tokyo_3,
    sound::pl_sd_stage_blokkit_2, sound::pl_sd_stage_flower_1,  sound::pl_sd_stage_flower_2,
};

// The late song starts at stage 4, but arena 3 has three steps: stages up to 2, then 3 and 4, then
// 5 onwards. Arena 4 is served by the default.
sound stage_music(int arena, int stage) {
  const bool late = stage >= 4;
  switch (arena) {
    case 1: return late ? sound::pl_sd_stage_normal_2 : sound::pl_sd_stage_normal_1;
    case 2: return late ? sound::pl_sd_stage_blokkit_2 : sound::pl_sd_stage_blokkit_1;
    case 3:
      return stage <= 2   ? sound::pl_sd_stage_tokyo_1
             : stage <= 4 ? sound::pl_sd_stage_tokyo_2
                          : sound::pl_sd_stage_tokyo_3;
    default: return late ? sound::pl_sd_stage_flower_2 : sound::pl_sd_stage_flower_1;
  }
}

// Only look 8 and the default draw from the generator. The default covers look 10 and also 0, so
// an arena without a valid look gets a flower song to match its fallback row.
sound look_music(int look, generator& dice) {
  switch (look) {
    case 1: return sound::pl_sd_stage_blokkit_1;
    case 2:
    case 3: return sound::pl_sd_stage_normal_1;
    case 4:
    case 5: return sound::pl_sd_stage_normal_2;
    case 6:
    case 9: return sound::pl_sd_stage_blokkit_2;
    case 7: return sound::pl_sd_stage_hell_1;
    case 8: return dice.pick(tokyo);
    default: return dice.pick(flower_songs);
  }
}

// The doors pair the left halves of the backdrop and floor tables, with the same borrowed floors;
// a change there has to be repeated here.
constexpr door_art hell_door{sprite::spr_background_hell, sprite::spr_background_hell_1};
constexpr door_art normal_door{sprite::spr_background_normal, sprite::spr_ground_normal};
constexpr door_art normal_1_door{sprite::spr_background_normal_1, sprite::spr_ground_normal_1};
constexpr door_art normal_2_door{sprite::spr_background_normal_2, sprite::spr_ground_normal_2};
constexpr door_art normal_3_door{sprite::spr_background_normal_3, sprite::spr_ground_normal_2};
constexpr door_art night_door{sprite::spr_background_night, sprite::spr_ground_night};
constexpr door_art mine_door{sprite::spr_background_mine, sprite::spr_ground_mine};
constexpr door_art japan_door{sprite::spr_background_japan, sprite::spr_ground_normal};
constexpr door_art snow_door{sprite::spr_background_snow_night, sprite::spr_ground_snow};
constexpr door_art flower_door{sprite::spr_background_flower, sprite::spr_ground_normal};

}  // namespace

halves backdrop_of(theme look) { return backdrops.at(static_cast<std::size_t>(look)); }
halves floor_of(theme look) { return floors.at(static_cast<std::size_t>(look)); }
halves crowd_of(crowd_pair pair) { return crowds.at(static_cast<std::size_t>(pair)); }

// Stage mode returns before hell_start is read, so hell changes only infinite arenas. There the
// ordinary row comes first and hell then replaces parts of it.
arena_dress dress_of(const game_state& state) {
  if (state._quarter_stage_on) {
    // Any arena outside 1 to 4 wears the row of arena 1, which keeps the index below in range.
    const int arena = state.play_ground >= 1 && state.play_ground <= 4 ? state.play_ground : 1;
    return by_stage_arena.at(arena - 1).dress();
  }
  arena_dress dress = infinite_row(state).dress();
  if (!state.hell_start) return dress;

  // Hell drops the small walker in every infinite arena, even where the art stays the same; giant,
  // peek and petals keep the row's values.
  dress.small = false;
  const int look = look_of(state);
  if (look == 0 && state.play_ground <= 1) {
    dress.backdrop = dress.floor = hell;
    dress.crowd = c::hell;
  } else if (look == 0 && (state.play_ground == 4 || state.play_ground == 5)) {
    // The crowd is left alone: the rows of arenas 4 and 5 have none.
    dress.backdrop = dress.floor = hell;
  } else if (look == 1) {
    // Look 1 keeps its normal floor under the hell backdrop.
    dress.backdrop = hell;
    dress.crowd = c::hell;
  }
  return dress;
}

bool slides_to_hell(const game_state& state) { return state.play_ground <= 1; }

// The hell argument decides only whether the stage flag is cleared. When it is true the flag keeps
// its value, and slide_theme goes on following it. hell_start is not touched.
void wear_menu_arena(game_state& state, bool hell) {
  if (!hell) state._quarter_stage_on = false;
  state.play_ground_random = 0;
  state._quarter = 0;
  state.play_ground = 1;
  state.night_mode = false;
  state.night_mode_level = 1;
}

// The side that is not hell; it matches the backdrop of arena 1 in the table of each mode.
theme slide_theme(const game_state& state) { return state._quarter_stage_on ? normal : mine; }

bool stands_beside_hell(const game_state& state) { return look_of(state) == 1; }

// Reads the look straight from the state, not through look_of, so outside stage mode it counts in
// any arena. With a look of 0 the arena decides alone. The first match wins.
crowd_pair crowd_choice(const game_state& state) {
  const int arena = state.play_ground;
  if (state._quarter_stage_on) {
    switch (arena) {
      case 1:
      case 3: return c::day;
      case 2: return c::mine;
      case 4: return c::flower;
      default: return c::none;
    }
  }
  const int look = state.play_ground_random;
  const auto arena_in = [&](std::initializer_list<int> arenas) {
    for (const int each : arenas)
      if (each == arena) return true;
    return false;
  };
  if (look == 8 || arena_in({10, 11})) return c::day;
  if (look == 7) return c::hell;
  if (look == 6 || arena_in({8, 9})) return c::mine;
  if (look == 10 || arena_in({14, 15})) return c::flower;
  if (look == 5 || look == 9 || arena_in({6, 7, 12, 13})) return c::night;
  // The one place where hell mode matters here, for the same arenas and look whose crowd dress_of
  // turns to hell.
  if (look == 1 || arena_in({0, 1})) return state.hell_start ? c::hell : c::mine;
  return c::none;
}

// Either bar is enough: arenas 2 to 6, or looks 1 to 4. A look of 0 bars nothing, so arena 7 then
// lets the giant stay.
bool giant_may_stay(const game_state& state) {
  const int look = state.play_ground_random;
  return !(state.play_ground >= 2 && state.play_ground <= 6) && !(look >= 1 && look <= 4);
}

// Wider than sends_small_walker for arena 9, where a walker may stay though the arena number alone
// sends none.
bool small_may_stay(const game_state& state) {
  const int look = state.play_ground_random;
  const int arena = state.play_ground;
  return !state._quarter_stage_on && (look == 6 || look == 1 || arena == 1 || arena == 8 || arena == 9);
}

// The order decides: hell mode refuses first, then look 1 or 6 is enough in either mode, and only
// after that does the arena count.
bool sends_small_walker(const game_state& state) {
  if (state.hell_start) return false;
  const int look = state.play_ground_random;
  if (look == 6 || look == 1) return true;
  if (state._quarter_stage_on) return state.play_ground == 2;
  return state.play_ground == 8 || state.play_ground == 1;
}

std::optional<sound> arena_music(const game_state& state, generator& dice) {
  // Turning away arenas below 1 also keeps the table index further down from going negative.
  if (state.play_ground < 1 || !state.in_run()) return std::nullopt;
  // Tested before hell_start, so a stage keeps its own songs in hell mode.
  if (state._quarter_stage_on) return stage_music(state.play_ground, state._quarter_stage);
  if (state.hell_start) return state.play_ground <= 3 ? sound::pl_sd_stage_hell_1 : sound::pl_sd_stage_hell_2;
  if (state.play_ground < first_look_arena) return music_by_arena.at(state.play_ground - 1);
  return look_music(look_of(state), dice);
}

// Hell changes the door for arenas 0, 1, 4 and 5 only, the same ones whose backdrop dress_of
// replaces. From 16 on there is no answer by arena; the look decides in door_of_look.
std::optional<door_art> door_of_arena(int arena, bool hell) {
  switch (arena) {
    case 0:
    case 1: return hell ? hell_door : normal_door;
    case 2: return normal_1_door;
    case 3: return normal_2_door;
    case 4:
    case 5: return hell ? hell_door : normal_3_door;
    case 6:
    case 7: return night_door;
    case 8:
    case 9: return mine_door;
    case 10:
    case 11: return japan_door;
    case 12:
    case 13: return snow_door;
    case 14:
    case 15: return flower_door;
    default: return std::nullopt;
  }
}

// Only look 1 follows the hell flag; look 7 has the hell door either way. Look 0 gives none.
std::optional<door_art> door_of_look(int look, bool hell) {
  switch (look) {
    case 1: return hell ? hell_door : normal_door;
    case 2: return normal_1_door;
    case 3: return normal_2_door;
    case 4: return normal_3_door;
    case 5: return night_door;
    case 6: return mine_door;
    case 7: return hell_door;
    case 8: return japan_door;
    case 9: return snow_door;
    case 10: return flower_door;
    default: return std::nullopt;
  }
}

}  // namespace hooplane
