/*
 * Checks what the results screen pays, records, shows and leads on to, for stage runs and infinite
 * runs. A test enters a run, sets up pet bonus or old bests in the live state, and then ends the
 * run through `end_run` or plays a stage out through the match controller. The results are paid as
 * they open, so anything that affects the payment has to be set before that. Outcomes are read
 * from the state, the saves, the posted scores, the sounds and the drawn picture, and a relaunch
 * shows which of them last.
 */
#include <array>

#include "results_fixture.h"

namespace hooplane {
namespace {

// High enough for three stars on the stages played here, 4-5 included, where 1299 still rates two.
constexpr int three_stars_everywhere = 1300;

/// Coins, or an item, for each stage's first clear.
int present_coins(stage_id stage) { return stage_presents[stage].money; }

TEST_F(results_test, twenty_stages_in_a_row_give_each_present_once_and_open_the_next) {
  launch_to_title();
  coins wallet = state().moneys;
  enter_stage({1, 1});

  std::optional<stage_id> stage = stage_id{1, 1};
  // Remembered from stage to stage, because going on must change to a different scene even though
  // the next stage is played the same way.
  scene room = game().room();
  int presents = 0;
  for (; stage; stage = stage->next()) {
    ASSERT_EQ(playing(), *stage);
    play_stage_to_its_end(three_stars_everywhere);
    EXPECT_EQ(state()._quarter, state()._quarter_rewards) << "the stage's last quarter ended it";
    // Without a pet bonus the score pays one coin a point, and the first clear adds the present. A
    // present that is an item has 0 coins here, so the wallet then grows by 1300 alone.
    wallet += three_stars_everywhere + present_coins(*stage);
    EXPECT_EQ(state().moneys, wallet) << "at " << stage->arena << "-" << stage->stage;
    EXPECT_TRUE(present_stored(*stage));
    // A present without coins is a hairstyle or a set. Either is owned once a 0 is stored under
    // its number, so a missing entry does not pass.
    if (const stage_present gift = stage_presents[*stage]; gift.money == 0) {
      const bool hair = gift.hair != no_item;
      EXPECT_EQ(stored({"image", hair ? "buyhair" : "buyset", std::to_string(hair ? gift.hair : gift.set)}),
                0)
          << "the item is owned";
    }
    EXPECT_EQ(stars_stored(*stage), 3);
    // The effect appears only when a present is handed out, so its sum over the loop must come to
    // one for each of the 20 stages.
    presents += count("reward_bonus_eff");
    if (const auto next = stage->next()) {
      // A stored 0 means that the stage is open; a stored 1, as another test here writes it, means
      // locked.
      EXPECT_EQ(lock_stored(*next), 0);
    }

    step(10);
    tap(continue_place);
    // The button has been tapped on the last stage too, and the check after the loop sees that the
    // results stayed open.
    if (!stage->next()) break;
    EXPECT_NE(game().room(), room) << "the twin scene takes over";
    room = game().room();
    EXPECT_NEAR(state().hurt_gaze, state().hurt_gaze_max, 1) << "health drains again from full";
    EXPECT_EQ(state().scores, 0);
  }
  EXPECT_EQ(presents, 20);
  EXPECT_EQ(stage_records(game().saves()).total_stars(), 60);
  EXPECT_TRUE(exists("reward_ui")) << "the last stage has no next one";

  // Replays of a stage, in this launch and after a relaunch, give nothing more.
  enter_stage({1, 1});
  // A replay pays for its score but not for the present: the wallet grows by 1300 here, and by
  // 2600 in all after the relaunch, where only the saves can tell that 2-4 was cleared before.
  end_run(three_stars_everywhere, true);
  EXPECT_EQ(count("reward_bonus_eff"), 0);
  EXPECT_EQ(state().moneys, wallet + three_stars_everywhere);
  launch_to_title();
  enter_stage({2, 4});
  end_run(three_stars_everywhere, true);
  EXPECT_EQ(count("reward_bonus_eff"), 0);
  EXPECT_EQ(state().moneys, wallet + 2 * three_stars_everywhere);
}

TEST_F(results_test, stars_are_rated_on_the_raw_score_and_only_a_better_clear_is_recorded) {
  struct rated_run {
    stage_id stage;
    int score;
    int pet_buff;
    int stars;
    int coins;
  };
  // The runs on 1-1 rise from one star to three, so each is a better clear and is recorded. On
  // 1-2, 240 points with a 50% pet pay 360 coins but are rated as 240. On 4-5, 1299 with 10% makes
  // 1428.9, which is paid as 1429.
  constexpr std::array runs{
      rated_run{{1, 1}, 199, 0, 1, 199},    rated_run{{1, 1}, 200, 0, 2, 200},
      rated_run{{1, 1}, 250, 0, 3, 250},    rated_run{{1, 2}, 240, 50, 2, 360},
      rated_run{{4, 5}, 1299, 10, 2, 1429}, rated_run{{3, 3}, 800, 0, 3, 800},
  };
  launch_to_title();
  for (const rated_run& run : runs) {
    enter_stage(run.stage);
    state().pet_buff = run.pet_buff;
    // The present has to be looked up before the run ends, since ending it stores the present.
    // Adding its coins to the starting amount leaves only the pay for the score in the difference,
    // also for the repeated runs on 1-1.
    const coins before = state().moneys + (present_stored(run.stage) ? 0 : present_coins(run.stage));
    end_run(run.score, true);
    EXPECT_EQ(stars_stored(run.stage).value_or(0), run.stars) << run.score;
    EXPECT_EQ(state().moneys - before, run.coins) << run.score;
  }

  // The 1-1 record stands at 3: a worse clear and a lost run write nothing and unlock nothing.
  store({"stage_clear", "1", "2"}, 1);
  // The lock is written behind the game's back, so a relaunch is needed for the game to read it.
  launch_to_title();
  enter_stage({1, 1});
  // 210 points are two stars on 1-1, below the three on record.
  end_run(210, true);
  EXPECT_EQ(stars_stored({1, 1}), 3);
  EXPECT_EQ(lock_stored({1, 2}), 1);
  enter_stage({2, 1});
  end_run(900, false);
  // `stars_stored` gives an optional, so this demands that no entry was written at all; a stored 0
  // would fail it.
  EXPECT_FALSE(stars_stored({2, 1}));
  EXPECT_FALSE(present_stored({2, 1}));
}

TEST_F(results_test, the_continue_button_works_only_after_a_clear_with_a_stage_to_follow) {
  struct ending {
    bool stage_run;
    stage_id stage;
    bool cleared;
    bool goes_on;
  };
  // Only the first ending meets both conditions. The second is lost, the third is the last stage
  // and the fourth is not a stage run.
  constexpr std::array endings{
      ending{true, {2, 5}, true, true},
      ending{true, {2, 5}, false, false},
      ending{true, {4, 5}, true, false},
      ending{false, {1, 1}, false, false},
  };
  launch_to_title();
  for (const ending& each : endings) {
    if (each.stage_run)
      enter_stage(each.stage);
    else
      enter_infinite_run();
    // Taken after the run is entered, so that only the continue button can account for a change of
    // scene.
    const scene room = game().room();
    end_run(500, each.cleared);
    step(10);
    tap(continue_place);
    EXPECT_EQ(game().room() != room, each.goes_on);
    if (each.goes_on) {
      // Stage 5 is the last of its arena, so 2-5 goes on to 3-1.
      EXPECT_EQ(playing(), (stage_id{3, 1}));
    }
  }
}

TEST_F(results_test, the_leaderboards_card_shows_the_posted_bests_after_a_relaunch) {
  // Draws the card into a list of its own and collects its texts, then closes it so that it does
  // not stay open over the game. Before any run the card holds a "-" in place of a score.
  const auto card_texts = [&] {
    run().local.games().show_leaderboards();
    draw_list card;
    run().local.draw(card);
    run().local.close_card();
    std::vector<std::string> written;
    for (const draw_command& command : card.commands()) {
      if (const auto* line = std::get_if<text_command>(&command)) written.push_back(line->text);
    }
    return written;
  };
  launch_to_title();
  EXPECT_THAT(card_texts(), testing::Contains("-"));
  enter_infinite_run();
  end_run(900, false);
  // The card is read in a new launch, so the 900 must have been kept and not just remembered by
  // the running game.
  launch_to_title();
  EXPECT_THAT(card_texts(), testing::Contains("900"));
}

TEST_F(results_test, coins_and_bests_are_saved_and_posted_with_the_payment) {
  launch_to_title();
  state().best_scores = 1000;
  enter_infinite_run();
  // The bonus of 25% turns 900 into 1125, which beats the 1000 set above although 900 does not.
  // The sound at the opening goes by the raw score, while the stamp, the saved best and the posted
  // score go by the total.
  state().pet_buff = 25;
  end_run(900, false);  // 1125 with the pet: a best only thanks to the bonus.

  EXPECT_EQ(state().scores, 1125);
  EXPECT_EQ(state().best_scores, 1125);
  EXPECT_EQ(stored(saved::best_score.key), 1125);
  EXPECT_EQ(stored(saved::moneys.key), state().moneys);
  EXPECT_THAT(run().local.posted_scores(), testing::Contains(posted_score{leaderboard::normal, 1125}));
  EXPECT_EQ(played(sound::wv_clear), 1) << "the raw score was no best";

  // Long enough for the stamp to come down, since it is not there when the results open.
  step(90);
  EXPECT_EQ(drawn(sprite::spr_new_score_check), 1);
  EXPECT_EQ(played(sound::wv_stamp_1), 1);
  EXPECT_EQ(played(sound::wv_best_score), 1);
}

TEST_F(results_test, the_new_best_stamp_lands_with_its_sounds_and_grows_back_from_the_step_it_lands) {
  launch_to_title();
  state().best_scores = 1000;
  enter_infinite_run();
  end_run(1500, false);
  // Reads the size of the stamp from the picture as drawn, through the x axis of its placement. It
  // gives 0 when no stamp is drawn, which none of the expected sizes can match.
  const auto stamp_scale = [&] {
    for (const draw_command& command : game().picture().commands()) {
      const auto* drawn = std::get_if<sprite_command>(&command);
      if (drawn != nullptr && drawn->picture == sprite::spr_new_score_check) return drawn->placement.x_axis.x;
    }
    return 0.0;
  };
  step_until([&] { return played(sound::wv_stamp_1) == 1; }, 100);
  EXPECT_NEAR(stamp_scale(), 0.4, 1e-9) << "the stamp sound at 0.6, as it shrinks on";
  EXPECT_EQ(played(sound::wv_best_score), 0);
  step();
  EXPECT_EQ(played(sound::wv_best_score), 1) << "landed at 0.4";
  // The size grows by 0.2 a step from the 0.4 of the landing. The repeated 1.0 shows that it stops
  // there, and the counts after the loop show that neither sound plays twice.
  for (const double scale : {0.6, 0.8, 1.0, 1.0}) {
    EXPECT_NEAR(stamp_scale(), scale, 1e-9);
    step();
  }
  EXPECT_EQ(played(sound::wv_stamp_1), 1);
  EXPECT_EQ(played(sound::wv_best_score), 1);
}

TEST_F(results_test, a_hell_best_and_a_score_below_the_best_stamp_by_their_own_mode) {
  launch_to_title();
  state().best_scores = 5000;
  state().best_hell_scores = 300;
  enter_infinite_run(true);
  // 400 beats the hell best of 300 but not the normal best of 5000, so the stamp shows which of
  // the two the run was compared with. The same score in a normal run must bring no stamp.
  end_run(400, false);
  EXPECT_EQ(played(sound::sd_clear), 1);
  EXPECT_EQ(state().best_hell_scores, 400);
  step(90);
  EXPECT_EQ(drawn(sprite::spr_new_score_check), 1);

  enter_infinite_run(false);
  end_run(400, false);
  step(90);
  EXPECT_EQ(drawn(sprite::spr_new_score_check), 0);
  EXPECT_EQ(state().best_scores, 5000);
}

TEST_F(results_test, restart_plays_the_stage_again_and_home_returns_without_an_advert) {
  launch_to_title();
  enter_stage({4, 3});
  state().pet_select_on = 3;
  state().pet_buff = 30;
  end_run(100, false);
  step(10);
  tap(restart_place);
  step_until(scene::room_restart_play, 10);
  EXPECT_EQ(state()._quarter, 5) << "the first quarter of stage 4-3";
  EXPECT_EQ(state().pet_select_on, no_item);
  step(3);
  // Restarting has shown one interstitial. The same count is checked after going home, which must
  // not add another.
  EXPECT_EQ(run().local.interstitials_shown(), 1);

  step(150);
  state().pet_select_on = 3;
  end_run(100, false);
  step(10);
  // Counted after the run has ended, so the two posts expected below come from the way home alone.
  // If the second press ran it again, there would be more.
  const std::size_t posted = run().local.posted_scores().size();
  press(home_place);
  release();
  press(home_place);  // Once more before the first took effect: the road runs once, three steps later.
  release();
  EXPECT_EQ(step_until(scene::room_main, 10), 2);
  step(3);
  EXPECT_EQ(state().pet_select_on, no_item);
  EXPECT_TRUE(state().start_ok);
  EXPECT_EQ(run().local.interstitials_shown(), 1);
  EXPECT_EQ(run().local.posted_scores().size(), posted + 2);
}

TEST_F(results_test, the_results_hold_all_that_the_menu_shows_first_so_it_decodes_meanwhile) {
  store_returning_player();
  launch_to_title();
  enter_infinite_run();
  step(100);
  state().play_ground = 20;
  end_run(100, false);
  step(30);
  screenshot_camera results(screenshot_camera::backend::software);
  // The camera takes only this picture of the results. Whatever the menu's first picture needs
  // must already be held at that point, because the menu itself is not taken before the check.
  results.take(game().picture());
  tap(home_place);
  step_until(scene::room_main, 10);
  // Guards against an empty picture, for which nothing could be found missing.
  EXPECT_GT(game().picture().commands().size(), 20U);
  EXPECT_THAT(drawn_but_not_held(results), testing::IsEmpty());
}

// Each hairstyle, hat and shirt has a page of its own. A restarted run finds all that it draws at once in
// memory, so it lets go of nothing: what the results held for the menu would stay through it.
TEST_F(results_test, a_run_restarted_from_the_results_holds_only_the_clothes_that_the_player_wears) {
  store_returning_player();
  launch_to_title();
  state().hair_select_on = 3;
  // Every picture, as the window shows them: the store lets go only as a scene's first picture loads.
  screenshot_camera camera(screenshot_camera::backend::software);
  const auto shown_for = [&](int steps) {
    for (int taken = 0; taken < steps; ++taken) {
      step();
      camera.take(game().picture());
    }
  };
  enter_infinite_run();
  shown_for(10);
  end_run(100, false);
  shown_for(20);
  tap(restart_place);
  shown_for(20);
  ASSERT_EQ(game().room(), scene::room_restart_play);
  // The worn style must still be held, which shows that the others are absent because they were
  // let go and not because the camera holds nothing.
  EXPECT_TRUE(camera.holds(sprite::hair_03_hair));
  for (const sprite unworn : {sprite::hair_00_hair, sprite::hair_05_hair, sprite::head_07_hat,
                              sprite::body1_04_torso, sprite::body2_04_foot})
    EXPECT_FALSE(camera.holds(unworn)) << info(unworn).name;
}

TEST_F(results_test, a_hairstyle_won_as_a_present_is_on_its_way_before_its_pop_up_shows_it) {
  launch_to_title();
  enter_stage({1, 2});
  play_stage_to_its_end(three_stars_everywhere);
  ASSERT_EQ((stage_presents[{1, 2}].hair), 7);
  screenshot_camera camera(screenshot_camera::backend::software);
  camera.take(game().picture());
  for (int shown = 0; shown < 80; ++shown) {
    step();
    // Checked before the camera takes the same picture, because taking it would load what is
    // missing and hide the fault. Each picture may draw only the avatar art that earlier ones have
    // brought in.
    EXPECT_THAT(drawn_but_not_held(camera, art_group::avatar), testing::IsEmpty());
    camera.take(game().picture());
  }
  // Makes sure that the hairstyle really was loaded, since the loop would also pass if it had
  // never been drawn.
  EXPECT_TRUE(camera.holds(sprite::hair_07_hair));
}

TEST_F(results_test, good_runs_count_toward_the_rating_prompt_up_to_three) {
  launch_to_title();
  // 99 does not count and 100 does, so four of these five runs are good ones, and the counter
  // stops at 3.
  for (const int score : {99, 100, 5000, 100, 100}) {
    enter_infinite_run();
    end_run(score, false);
  }
  EXPECT_EQ(state().review_play, 3);
  EXPECT_EQ(stored(saved::rating_counter.key), 3);
}

TEST_F(results_test, every_score_row_says_what_it_counts_in_each_language) {
  struct labels {
    language tongue;
    std::array<std::string_view, 5> words;
  };
  const std::array all{
      labels{language::english, {"Score", "Stage", "Pet bonus", "Total", "Coins"}},
      labels{language::japanese, {"スコア", "ステージ", "ペットボーナス", "合計", "コイン"}},
      labels{language::korean, {"점수", "스테이지", "펫 보너스", "합계", "코인"}},
  };
  for (const labels& each : all) {
    // The language belongs to the device and has to be set before the launch, so each one gets a
    // launch of its own.
    options.device.tongue = each.tongue;
    launch_to_title();
    enter_stage({3, 2});
    state().pet_buff = 10;
    end_run(700, true);
    step(20);
    for (const std::string_view word : each.words) EXPECT_TRUE(shows(word)) << word;
    EXPECT_TRUE(shows("3-2"));
    EXPECT_TRUE(shows("+10%"));
    // The total is 700 with 10% added.
    EXPECT_TRUE(shows("770"));
  }
}

}  // namespace
}  // namespace hooplane
