/*
 * Launches games on prepared saves and follows them from the logo to the title: how long the logo
 * stands, which art it draws, what is loaded from the saves and who may use them. Several tests
 * launch twice on one folder, where the first game must have ended before the second can start.
 */
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "shell/offline_timer.h"
#include "shell/start_up.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

using start_up = game_test;

/// Every file of a folder, by name, with its contents.
std::map<std::string, std::string> files_in(const temp_folder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    files[name] = folder.read(name);
  }
  return files;
}

TEST_F(start_up, the_logo_ignores_touches_and_gives_way_to_the_title) {
  launch();
  tap(scene_centre);
  EXPECT_EQ(drawn(sprite::spr_tarvel_logo), 1);
  // The 2 stands for the steps already taken before the count starts, so the wait itself must come
  // to 96.
  EXPECT_EQ(2 + step_until(scene::room_starton), 98);
}

TEST_F(start_up, the_logo_holds_all_that_the_title_shows_first_so_it_decodes_meanwhile) {
  store_returning_player();
  launch();
  step();
  screenshot_camera logo(screenshot_camera::backend::software);
  logo.take(game().picture());
  step_until(scene::room_starton);
  // Guards the next check: a title picture with next to nothing in it would need no art and pass
  // for the wrong reason.
  EXPECT_GT(game().picture().commands().size(), 20U);
  EXPECT_THAT(drawn_but_not_held(logo), testing::IsEmpty());
}

// What decodes before the window opens is what the logo's pictures draw: all of it, from the first.
TEST_F(start_up, the_logo_draws_only_the_art_that_decodes_before_the_window) {
  launch();
  const std::vector<sprite> ahead = logo_art();
  std::set<sprite> first;
  for (int picture = 1;; ++picture) {
    step();
    // Leaves before the title's first picture is looked at, as its art need not be in the list.
    if (game().room() != scene::room_start_logo) break;
    for (const draw_command& command : game().picture().commands())
      if (const auto* each = std::get_if<sprite_command>(&command)) {
        EXPECT_THAT(ahead, testing::Contains(each->picture))
            << info(each->picture).name << " in picture " << picture;
        if (picture == 1) first.insert(each->picture);
      }
  }
  // The loop shows that no picture draws art outside the list; this shows that the list holds
  // nothing the first picture does without.
  EXPECT_EQ(first, std::set<sprite>(ahead.begin(), ahead.end())) << "the first picture";
}

TEST_F(start_up, a_second_game_on_the_same_saves_is_refused_and_touches_nothing) {
  store_returning_player();
  launch_to_title();
  tap({640, 600});
  step_until(scene::room_main);
  // Taken while the first game runs, so that any file the refused game adds, changes or removes
  // shows up as a difference.
  const auto before = files_in(saves);

  EXPECT_THAT([&] { playtest second({.saves = saves.path()}); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                  "another copy of the game is already running on the saves in " + saves.path().string())));
  EXPECT_EQ(files_in(saves), before);

  // The running game holds the folder until it ends, so this has to come before the next launch.
  end_game();
  launch_to_title();
  EXPECT_EQ(game().room(), scene::room_starton) << "the folder is free once the first game has ended";
}

TEST_F(start_up, saved_values_are_loaded_and_impossible_ones_are_not) {
  // Larger than 32 bits can hold, so a narrower type anywhere on the way would change it. Hair 23
  // and the score of -4 below are refused and load as 0.
  store(saved::moneys.key, 5'000'000'000);
  store(saved::set.key, 52);
  store(saved::best_hell_score.key, 900);
  store(saved::quarter_milestones.back().key, 1);
  store(saved::hair.key, 23);
  store(saved::best_score.key, -4);
  launch_to_title();

  EXPECT_EQ(state().moneys, 5'000'000'000);
  EXPECT_EQ(state().set_select_on, 52);
  EXPECT_EQ(state().best_hell_scores, 900);
  EXPECT_TRUE(state().hell_unlocked());
  EXPECT_EQ(state().hair_select_on, 0);
  EXPECT_EQ(state().best_scores, 0);
}

TEST_F(start_up, each_switch_sets_the_gains_of_its_own_sounds) {
  // A stored 1 turns the music off: the gains of the two effects stay at 3 and 0.6, and the two
  // music tracks go to 0.
  store(saved::music_gain.key, 1);
  launch();
  step(2);
  EXPECT_EQ(run().audio.gain(sound::wv_ball), 3);
  EXPECT_EQ(run().audio.gain(sound::wv_fever_people), 0.6);
  EXPECT_EQ(run().audio.gain(sound::sd_opening), 0);
  EXPECT_EQ(run().audio.gain(sound::sd_clear), 0);
}

TEST_F(start_up, the_offline_timer_counts_from_the_last_exit_across_the_new_year) {
  constexpr int four_days = 4 * 24 * 60 * 60;
  options.now = 1'798'588'800;  // 30 December 2026
  launch();
  options.now += four_days;
  launch();

  // The timer still reads 0 after 10 steps and has its value from the 11th: 4 days, or 345,600
  // seconds, from 30 December to 3 January.
  step(10);
  EXPECT_EQ(seconds_since_last_exit(game()), 0);
  step();
  EXPECT_EQ(seconds_since_last_exit(game()), four_days);
}

}  // namespace
}  // namespace hooplane
