#include <string>

#include "common/saved.h"
#include "match/controller.h"
#include "platform/local/card.h"
#include "shell/menu_player.h"

namespace hooplane {
namespace {

constexpr vec2 video_button = scene_centre + vec2{0, 170};
constexpr vec2 offer_close = scene_centre + vec2{275, -245};
constexpr int revive_wait = 90;
constexpr int revive_end = 35;
constexpr int steps_to_results = 43;

/// Runs that lose their health with the game's own timers, from the menu to the results.
class health_out : public menu_player {
protected:
  /// A set bought in the shop and worn, as the saves keep them.
  void wear_bought_set(int set) const {
    store({"image", "buyset", std::to_string(set)}, 0);
    store(saved::set.key, set);
  }

  void start_from_menu() {
    store_returning_player();
    enter_menu();
    start_infinite_run();
  }

  /// Leaves the last of the health for the drain to take, and steps to the health out.
  void run_out_of_health() {
    step_until([&] { return state().nothing_open() && state().game_over == 0 && !state().fever_tired; }, 400);
    state().hurt_gaze = std::min(state().hurt_gaze, 0.5);
    step_until([&] { return !state().alive(); }, 100);
  }

  /// Watches the video to its end, the card's own clock running while the game's steps stand.
  void watch_video_through() {
    for (int age = 0; age <= card::video_steps && run().local.video_showing(); ++age) run().local.step();
    ASSERT_FALSE(run().local.video_showing());
    step();
  }

  /// Clicks the card's close button, as a player who will not wait.
  void close_video() {
    const vec2 close = card{.kind = card_kind::video}.close_button();
    run().local.press(close);
    run().local.release(close);
    ASSERT_FALSE(run().local.video_showing());
    step();
  }
};

TEST_F(health_out, a_revive_set_brings_the_player_back_once_then_the_continue_offer_then_the_results) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "video watched" : "video closed");
    wear_bought_set(28);
    start_from_menu();
    ASSERT_EQ(state().set_select_on, 28);
    ASSERT_GT(state().HURT_STAT, 0);
    const double revived = state().hurt_gaze_max * (0.25 + 0.05 * (state().HURT_STAT - 1));

    run_out_of_health();
    EXPECT_TRUE(exists("basket_ball_fail")) << "the game-over pose";
    EXPECT_EQ(step_until([&] { return state().alive(); }, 200), revive_wait);
    EXPECT_NEAR(state().hurt_gaze, revived, 0.1);
    EXPECT_EQ(state().RESTART_HURT, 0);
    EXPECT_EQ(state().game_over, 0);
    EXPECT_FALSE(exists("advertise_ui"));
    EXPECT_EQ(step_until([&] { return !state().RESTART_CHECK; }, 100), revive_end);
    EXPECT_TRUE(match_controller(game())->visible) << "the avatar is back";

    run_out_of_health();
    step_until([&] { return exists("advertise_ui"); }, 10);
    EXPECT_FALSE(exists("reward_ui"));
    tap(video_button);
    ASSERT_TRUE(run().local.video_showing());
    if (watched) {
      watch_video_through();
      step_until([&] { return !exists("advertise_ui"); }, 20);
      EXPECT_EQ(state().hurt_gaze, state().hurt_gaze_max);
      EXPECT_TRUE(state().fever_tired) << "a rest pause follows the continue";
      EXPECT_LE(step_until([&] { return !state().fever_tired; }, 100), 49);

      // The continue is spent: the next health out goes to the results.
      run_out_of_health();
      EXPECT_EQ(step_until([&] { return exists("reward_ui"); }, 100), steps_to_results);
      EXPECT_FALSE(exists("advertise_ui"));
    } else {
      close_video();
      EXPECT_FALSE(state().unit_ad_success);
      tap(offer_close);
      step_until([&] { return exists("reward_ui"); }, 100);
      EXPECT_LE(state().hurt_gaze, 0);
    }
  }
}

TEST_F(health_out, without_a_revive_or_a_network_the_health_out_ends_in_the_results) {
  for (const bool revive_set : {false, true}) {
    SCOPED_TRACE(revive_set ? "revive set" : "no set");
    options.device.online = false;
    if (revive_set) wear_bought_set(28);
    start_from_menu();
    run_out_of_health();
    if (revive_set) {
      EXPECT_EQ(step_until([&] { return state().alive(); }, 200), revive_wait);
      step_until([&] { return !state().RESTART_CHECK; }, 100);
      run_out_of_health();
    }
    step_until([&] { return exists("advertise_ui"); }, 10);
    tap(video_button);
    EXPECT_FALSE(run().local.video_showing());
    ASSERT_TRUE(exists("ad_not_ui")) << "no network: a notice says so";
    step(10);
    tap(video_button);  // The notice goes once it has popped in, and the offer counts down again.
    step_until([&] { return exists("reward_ui"); }, 300);
    EXPECT_LE(state().hurt_gaze, 0);
  }
}

}  // namespace
}  // namespace hooplane
