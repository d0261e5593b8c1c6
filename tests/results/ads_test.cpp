/*
 * Drives the offers of a video through the game's own screens: the continue that a run without
 * health gets, the free gold on the menu and the video for a pet. Each test sets the device or the
 * time in `options` before a launch, brings the game to an offer, taps by scene position and ends
 * the video as finished or skipped. The order matters, since the launch comes after the options
 * and the video must be showing before it is ended. What was paid is then read both from the live
 * state and from the saves.
 */
#include "results_fixture.h"

namespace hooplane {
namespace {

constexpr vec2 video_button = scene_centre + vec2{0, 170};
constexpr vec2 offer_close = scene_centre + vec2{275, -245};
constexpr vec2 free_gold = {scene_size.x - 150, scene_size.y - 165};

/// Runs that lose their health, videos that are watched or skipped, and the menu's free gold.
class ads_test : public results_test {
protected:
  /// Plays an infinite run until the controller offers the continue.
  void lose_health() {
    // Health is emptied by hand once the run is under way, and the controller reacts by itself.
    // The 5 steps after the offer appears are part of its countdown, so a test that times the
    // countdown has to take them off.
    enter_infinite_run();
    step(100);
    state().hurt_gaze = 0;
    step_until([&] { return exists("advertise_ui"); }, 100);
    step(5);
  }

  bool video_showing() { return run().local.video_showing(); }

  void end_video(video_end how) {
    run().local.end_video(how);
    // The game acts on the result in its own step, so callers can check the reward right after
    // this returns.
    step();
  }

  void enter_menu() {
    store_returning_player();
    launch_to_title();
    step_until([&] { return exists("start_button") && one("start_button").visible; });
    tap("start_button");
    step_until(scene::room_main);
    step(150);
  }

  bool gold_offered() { return drawn(sprite::spr_unity_reward_gold) > 0; }

  // Moves the clock of the game that is already running. To change the time of the next launch
  // instead, set `options.now` and enter the menu again.
  void skip_time(std::chrono::seconds time) {
    run().clock.skip(time);
    step();
  }
};

TEST_F(ads_test, a_finished_video_continues_the_run_once) {
  launch_to_title();
  run().local.videos().set_test_mode(true);  // The offer must show a real one.
  lose_health();
  tap(video_button);
  ASSERT_TRUE(video_showing());
  EXPECT_FALSE(run().local.test_video_showing());
  end_video(video_end::finished);
  // One step after the video the reward is flagged and saved, but play has not resumed. The offer
  // is gone and the health refilled 11 steps later.
  EXPECT_FALSE(exists("ball_parent"));
  EXPECT_TRUE(state().unit_ad_success);
  EXPECT_EQ(stored(saved::continue_used.key), 1);

  step(11);
  EXPECT_FALSE(exists("advertise_ui"));
  EXPECT_EQ(state().hurt_gaze, state().hurt_gaze_max);
  EXPECT_EQ(state().game_over, 0);
  EXPECT_TRUE(state().fever_tired);
  EXPECT_EQ(state().ui_create_can, modal::none);

  // The next health out goes straight to the results.
  step(200);
  // The continue is already recorded as used, so this second health out must open the results
  // without an offer before them.
  state().hurt_gaze = 0;
  step_until([&] { return exists("reward_ui"); }, 100);
  EXPECT_FALSE(exists("advertise_ui"));
}

TEST_F(ads_test, closing_the_offer_just_after_its_video_still_continues) {
  launch_to_title();
  lose_health();
  tap(video_button);
  end_video(video_end::finished);
  // The close tap falls inside the steps between the end of the video and the refill, and must not
  // throw away the continue that was earned.
  tap(offer_close);
  step(4);
  EXPECT_FALSE(exists("advertise_ui"));
  EXPECT_EQ(state().hurt_gaze, state().hurt_gaze_max);
  // The results follow 43 steps after an offer that ran out, so 60 steps are enough to show that
  // they are not coming.
  step(60);
  EXPECT_FALSE(exists("reward_ui"));
}

TEST_F(ads_test, a_skipped_video_pays_nothing_and_the_run_ends) {
  launch_to_title();
  lose_health();
  tap(video_button);
  end_video(video_end::skipped);
  // An untouched offer lasts about 105 steps. Still being there after 200 shows that starting a
  // video stopped the countdown, even though the video was skipped.
  step(200);
  EXPECT_TRUE(exists("advertise_ui")) << "no countdown once a video was started";
  EXPECT_FALSE(state().unit_ad_success);

  tap(offer_close);
  step_until([&] { return exists("reward_ui"); }, 100);
  EXPECT_LE(state().hurt_gaze, 0);
  EXPECT_FALSE(stored(saved::continue_used.key));
}

TEST_F(ads_test, untouched_the_offer_counts_down_and_gives_way_to_the_results) {
  launch_to_title();
  lose_health();
  const int gone = step_until([&] { return !exists("advertise_ui"); }, 200);
  // `step_until` gives the number of steps taken. The offer stands for about 105, of which
  // `lose_health` has used 5, which leaves 100 with a tolerance of 2.
  EXPECT_NEAR(gone, 105 - 5, 2);
  EXPECT_EQ(state().ui_create_can, modal::none);
  EXPECT_EQ(step_until([&] { return exists("reward_ui"); }, 100), 43);
}

TEST_F(ads_test, offline_the_notice_covers_the_offer_and_goes_with_it) {
  options.device.online = false;
  launch_to_title();
  lose_health();
  tap(video_button);
  EXPECT_FALSE(video_showing());
  ASSERT_EQ(count("ad_not_ui"), 1);
  EXPECT_EQ(state().ui_create_can, modal::notice);

  // Together with the 5 steps from `lose_health` this would use up the countdown of about 105, so
  // the offer survives only because the notice holds it.
  step(100);
  EXPECT_TRUE(exists("advertise_ui")) << "the countdown stands under the notice";
  tap(video_button);  // The notice covers the button: it closes, and nothing else happens.
  step(5);
  EXPECT_EQ(count("ad_not_ui"), 0);
  EXPECT_EQ(state().ui_create_can, modal::panel);

  // Raises the notice a second time, so that the close tap below has both the notice and the offer
  // to clear.
  tap(video_button);
  step(10);
  tap(offer_close);  // With the notice up.
  step(5);
  EXPECT_FALSE(exists("advertise_ui"));
  EXPECT_FALSE(exists("ad_not_ui"));
  EXPECT_EQ(state().ui_create_can, modal::none);

  // Without a network the game goes on: to the results, and back into a run.
  step_until([&] { return exists("reward_ui"); }, 100);
  step(20);
  tap(restart_place);
  step_until(scene::room_restart_play, 20);
  step(60);
  EXPECT_TRUE(state().in_run());
  EXPECT_EQ(run().local.interstitials_shown(), 0);
}

TEST_F(ads_test, leaving_the_results_by_continue_or_restart_shows_an_interstitial) {
  launch_to_title();
  // Stage 1-4 is cleared and has a stage after it, so the continue button leads on, to the other
  // play scene, and the advert is counted on the way.
  enter_stage({1, 4});
  end_run(700, true);
  step(20);
  tap(continue_place);
  step(5);
  EXPECT_EQ(run().local.interstitials_shown(), 1);
  EXPECT_EQ(game().room(), scene::room_ground_play_new);
}

TEST_F(ads_test, free_gold_pays_once_an_hour_across_a_relaunch_and_the_new_year) {
  // The hour starts at 23:30 and ends at 00:30 in the next year, so a time counted only within the
  // year would get it wrong.
  options.now = 1'798'761'600 - 30 * 60;  // 31 December 2026, 23:30.
  enter_menu();
  ASSERT_TRUE(gold_offered());
  const coins wallet = state().moneys;
  tap(free_gold);
  step(12);
  ASSERT_TRUE(video_showing());
  end_video(video_end::finished);
  EXPECT_EQ(state().moneys, wallet + 2000);
  EXPECT_EQ(stored(saved::moneys.key), wallet + 2000);
  EXPECT_TRUE(exists("ad_reward_money"));
  EXPECT_FALSE(gold_offered());

  // A tap on the same place within the hour must not start another video.
  tap(free_gold);
  step(12);
  EXPECT_FALSE(video_showing());

  // The clock is set for a new launch, so the waiting time has to come from the saves. At 59
  // minutes the gold is still held back, and one more minute brings it.
  options.now += 59 * 60;  // 00:29 on New Year's Day.
  enter_menu();
  EXPECT_FALSE(gold_offered());
  skip_time(std::chrono::minutes(1));
  EXPECT_TRUE(gold_offered());

  // A skipped video pays nothing, and the hour starts again from it.
  tap(free_gold);
  step(12);
  end_video(video_end::skipped);
  EXPECT_EQ(state().moneys, wallet + 2000);
  EXPECT_FALSE(gold_offered());
  skip_time(std::chrono::minutes(59));
  EXPECT_FALSE(gold_offered());
  skip_time(std::chrono::minutes(1));
  EXPECT_TRUE(gold_offered());
}

TEST_F(ads_test, a_first_launch_in_the_first_hour_of_a_year_has_the_gold_at_once) {
  options.now = 1'798'761'600 + 10 * 60;  // 1 January 2027, 00:10, and no video ever watched.
  enter_menu();
  // Only ten minutes of the year have passed, less than the hour of waiting, so a missing record
  // must not be taken for a video at the start of the year.
  EXPECT_TRUE(gold_offered());
  tap(free_gold);
  step(12);
  ASSERT_TRUE(video_showing());
  end_video(video_end::finished);
  EXPECT_FALSE(gold_offered());
  skip_time(std::chrono::minutes(59));
  EXPECT_FALSE(gold_offered()) << "the hour runs from the start of that video";
}

TEST_F(ads_test, a_pet_video_pays_the_pet_and_not_the_waiting_free_gold) {
  enter_menu();
  tap(free_gold);
  step(12);
  end_video(video_end::skipped);  // The free gold now waits for its hour.
  // Read after the skipped video, so a payment of free gold by the pet's video would show as a
  // difference.
  const coins wallet = state().moneys;

  tap({50, 580});  // The pets.
  // The tap below uses a fixed position, which fits only when the shop is open and its row has
  // scrolled to 0.
  step_until([&] { return state().ui_shop_can && state()._scroll_x == 0; });
  // The factor 2 matches the pet expected below, as index 2: 477.67 + 386 + 92 gives x = 955.67.
  tap({477.67 + 193 * 2 + 92, 290});
  ASSERT_TRUE(video_showing());
  end_video(video_end::finished);
  step(60);
  EXPECT_EQ(state().pet_select_on, 2);
  EXPECT_EQ(state().moneys, wallet);
  EXPECT_FALSE(exists("ad_reward_money"));
}

TEST_F(ads_test, free_gold_offline_shows_the_notice_and_the_menu_answers_after_it) {
  options.device.online = false;
  enter_menu();
  tap(free_gold);
  step(12);
  ASSERT_EQ(count("ad_not_ui"), 1);
  EXPECT_EQ(state().ui_create_can, modal::notice);
  step(10);
  tap(scene_centre);
  step(5);
  EXPECT_EQ(count("ad_not_ui"), 0);
  EXPECT_EQ(state().ui_create_can, modal::none);
  // A tap that could show no video must not start the hour of waiting.
  EXPECT_TRUE(gold_offered()) << "still there for when the network is back";

  tap("rank_button");
  step(30);
  EXPECT_FALSE(state().achivement_y) << "the menu takes touches again";
}

TEST_F(ads_test, free_gold_shows_no_video_on_a_desktop) {
  options.device.os = "linux";
  enter_menu();
  // Clears the sounds made on the way to the menu, so that the one click counted below belongs to
  // the tap on the gold.
  run().take_sounds();
  tap(free_gold);
  step(12);
  EXPECT_FALSE(video_showing());
  EXPECT_EQ(played(sound::wv_click), 1);
  EXPECT_TRUE(gold_offered());
}

}  // namespace
}  // namespace hooplane
