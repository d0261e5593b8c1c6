/*
 * Checks the rules that turn a game state into scenery and music, without running a game. Each row
 * or call fills in a game_state, and pure lookups such as dress_of, crowd_choice and arena_music
 * answer from it. The door is asked by arena or look number instead, and has answers of its own
 * that differ from the dress.
 */
#include "arena/themes.h"

#include <gtest/gtest.h>

namespace hooplane {
namespace {

// Rows fill the fields by position, so a new field goes at the end or every row shifts. The last
// two may be left out and are then false.
struct arena_case {
  const char* what;
  int arena;
  int look = 0;
  bool stage = false;
  bool hell = false;
  theme backdrop;
  theme floor;
  crowd_pair crowd;
  bool giant;
  bool small;
  bool peek = false;
  bool petals = false;
};

// Stage number 1 and a running game are the same for every row; arena, look, stage mode and hell
// mode are what varies. In the table, looks other than 0 go with arenas from 16 up.
game_state state_of(const arena_case& row) {
  game_state state;
  state.play_ground = row.arena;
  state.play_ground_random = row.look;
  state._quarter_stage_on = row.stage;
  state.hell_start = row.hell;
  state._quarter_stage = 1;
  state.start_ok = false;
  return state;
}

using enum theme;
using c = crowd_pair;

TEST(themes, every_arena_look_and_mode_wears_its_own_dress) {
  const arena_case rows[] = {
      {"tutorial", 0, 0, false, false, mine, mine, c::mine, true, false},
      {"first arena", 1, 0, false, false, mine, mine, c::mine, true, true},
      {"schoolyard", 2, 0, false, false, normal_1, normal_1, c::none, false, false},
      {"rooftop on the beach court", 4, 0, false, false, normal_3, normal_2, c::none, false, false},
      {"neon city", 7, 0, false, false, night, night, c::night, true, false},
      {"cavern with its hopper", 8, 0, false, false, mine, mine, c::mine, true, true},
      {"temple town peeks", 10, 0, false, false, japan, normal, c::day, true, false, true},
      {"temple town by night", 12, 0, false, false, japan, normal, c::night, true, false},
      {"snow village", 13, 0, false, false, snow_night, snow_night, c::night, true, false},
      {"blossom with petals", 14, 0, false, false, flower, normal, c::flower, true, false, false, true},
      {"blossom without", 15, 0, false, false, flower, normal, c::flower, true, false},
      {"look 1", 20, 1, false, false, mine, normal, c::mine, false, true},
      {"look 2 peeks", 16, 2, false, false, normal_1, normal_1, c::none, false, false, true},
      {"look 7", 30, 7, false, false, hell, hell, c::hell, true, false},
      {"look 8 never peeks", 17, 8, false, false, japan, normal, c::day, true, false},
      {"look 10", 18, 10, false, false, flower, normal, c::flower, true, false, false, true},
      {"hell first arena", 1, 0, false, true, hell, hell, c::hell, true, false},
      {"hell schoolyard", 2, 0, false, true, normal_1, normal_1, c::none, false, false},
      {"hell rooftop", 5, 0, false, true, hell, hell, c::none, false, false},
      {"hell cavern has no hopper", 8, 0, false, true, mine, mine, c::mine, true, false},
      {"hell look 1", 16, 1, false, true, hell, normal, c::hell, false, false},
      {"stage city", 1, 0, true, false, normal, normal, c::day, true, false},
      {"stage cavern", 2, 0, true, false, mine, mine, c::mine, false, false},
      {"stage temple", 3, 0, true, false, japan, normal, c::day, false, false, true},
      {"stage blossom", 4, 0, true, false, flower, normal, c::flower, false, false, false, true},
  };
  for (const arena_case& row : rows) {
    SCOPED_TRACE(row.what);
    const game_state state = state_of(row);
    const arena_dress dress = dress_of(state);
    EXPECT_EQ(dress.backdrop, row.backdrop);
    EXPECT_EQ(dress.floor, row.floor);
    EXPECT_EQ(crowd_choice(state), row.crowd);
    // The crowd can be asked for directly or read from the dress, and both answers must agree.
    EXPECT_EQ(dress.crowd, row.crowd);
    EXPECT_EQ(giant_may_stay(state), row.giant);
    // A small walker is seen only where it is both sent and allowed to stay, so the table holds
    // the two rules joined.
    EXPECT_EQ(sends_small_walker(state) && small_may_stay(state), row.small);
    EXPECT_EQ(dress.peek, row.peek);
    EXPECT_EQ(dress.petals, row.petals);
  }
}

TEST(themes, music_follows_arena_stage_and_hell_and_stays_off_outside_a_run) {
  // A fixed seed makes the random choice of track the same on every run.
  generator dice(7);
  game_state state;
  state.start_ok = false;
  // Writes into the shared state and leaves its other fields alone, so the hell and stage flags
  // set further down stay in force for all later calls.
  const auto music = [&](int arena, int look = 0) {
    state.play_ground = arena;
    state.play_ground_random = look;
    return arena_music(state, dice);
  };
  EXPECT_EQ(music(14), sound::pl_sd_stage_flower_1);
  EXPECT_EQ(music(15), sound::pl_sd_stage_flower_2);
  EXPECT_EQ(music(1), sound::pl_sd_stage_blokkit_2);
  EXPECT_EQ(music(20, 7), sound::pl_sd_stage_hell_1);
  EXPECT_EQ(music(0), std::nullopt);

  std::set<sound> japan;
  // This look picks among three tracks at random. Sixty draws are plenty to meet each of them, and
  // the set also catches a track that does not belong.
  for (int i = 0; i < 60; ++i) japan.insert(*music(16, 8));
  EXPECT_EQ(japan,
            (std::set{sound::pl_sd_stage_tokyo_1, sound::pl_sd_stage_tokyo_2, sound::pl_sd_stage_tokyo_3}));

  state.hell_start = true;
  EXPECT_EQ(music(3), sound::pl_sd_stage_hell_1);
  EXPECT_EQ(music(20, 8), sound::pl_sd_stage_hell_2);

  // Hell must be off again before the stage part, since arena 3 plays a hell track while it is on.
  state.hell_start = false;
  state._quarter_stage_on = true;
  for (const auto& [stage, track] :
       {std::pair{2, sound::pl_sd_stage_tokyo_1}, std::pair{4, sound::pl_sd_stage_tokyo_2},
        std::pair{5, sound::pl_sd_stage_tokyo_3}}) {
    state._quarter_stage = stage;
    EXPECT_EQ(music(3), track);
  }

  // Arena 3 had a track just above with the same state, so its silence here comes from start_ok
  // alone.
  state.start_ok = true;
  EXPECT_EQ(music(3), std::nullopt);
}

TEST(themes, the_door_keeps_its_own_table) {
  // Arena 1 wears the cavern in its dress, yet its door shows the normal backdrop; likewise arena
  // 12 wears the temple and its door the snowy night. Do not derive one table from the other.
  EXPECT_EQ(door_of_arena(1, false)->backdrop, sprite::spr_background_normal);
  EXPECT_EQ(door_of_arena(12, false)->backdrop, sprite::spr_background_snow_night);
  EXPECT_EQ(door_of_arena(4, true)->floor, sprite::spr_background_hell_1);
  EXPECT_EQ(door_of_arena(3, true)->backdrop, sprite::spr_background_normal_2);
  EXPECT_EQ(door_of_look(1, true)->floor, sprite::spr_background_hell_1);
  EXPECT_EQ(door_of_look(1, false)->backdrop, sprite::spr_background_normal);
  // Arenas from 16 on take their scenery from the look, and look 0 means none is chosen, so
  // neither has a door entry.
  EXPECT_FALSE(door_of_arena(16, false));
  EXPECT_FALSE(door_of_look(0, false));
}

}  // namespace
}  // namespace hooplane
