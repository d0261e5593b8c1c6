#include "shell/menu_player.h"
#include "window/sdl_events.h"

namespace hooplane {
namespace {

using namespace sdl_events;

constexpr vec2 free_gold = {scene_size.x - 150, scene_size.y - 165};
constexpr coins free_gold_pay = 2000;

enum class closing { close_button, back_key };

/// The cards of the local services, played as in the game's window: SDL events through the window's own
/// handling, then the touch router, then the cards or the game.
class service_cards : public menu_player {
protected:
  void SetUp() override {
    options.cards_stay_open = true;
    store_returning_player();
    window.poll();
  }

  void deliver(SDL_Event event) {
    SDL_PushEvent(&event);
    for (const touch_event& each : window.poll()) run().router.take(each);
  }

  /// The left button goes down in one step and comes up in the next.
  void click(vec2 at) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    deliver(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y));
    step();
    deliver(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y));
    step();
  }
  void click(std::string_view kind) { click(middle_of(kind)); }

  const card* shown() { return run().local.shown_card(); }

  void await_card(card_kind kind) {
    step_until([&] { return shown() != nullptr; }, 60);
    ASSERT_EQ(shown()->kind, kind);
  }

  void close(closing way) {
    if (way == closing::close_button) {
      click(shown()->close_button());
    } else {
      deliver(key(SDLK_ESCAPE));
      step();
    }
  }

  /// The option panel opens and closes, and the back key reached nobody while the card was closed.
  void expect_the_menu_answers() {
    step(10);
    EXPECT_FALSE(exists("quit_yes_button"));
    ASSERT_TRUE(state().nothing_open());
    click("option_button");
    step(5);
    ASSERT_TRUE(exists("ui_screen"));
    click("exit_button");
    step(5);
    EXPECT_FALSE(exists("ui_screen"));
    EXPECT_TRUE(state().nothing_open());
  }

  game_window window = open_offscreen_window();
};

class each_way : public service_cards, public testing::WithParamInterface<closing> {};

TEST_P(each_way, the_leaderboards_from_the_menu_close_and_the_menu_answers) {
  enter_menu();
  click("grap_button");
  await_card(card_kind::leaderboards);
  step(40);
  EXPECT_NE(shown(), nullptr) << "the card stays until it is closed";
  close(GetParam());
  EXPECT_EQ(shown(), nullptr);
  EXPECT_EQ(run().local.leaderboards_shown(), 1);
  EXPECT_EQ(game().room(), scene::room_main);
  expect_the_menu_answers();
}

TEST_P(each_way, the_interstitial_after_pause_then_home_closes_over_the_menu_which_answers) {
  enter_menu();
  start_infinite_run();
  step(20);
  click("pause_button");
  step(5);
  click("home_button");
  await_card(card_kind::interstitial);
  close(GetParam());
  EXPECT_EQ(shown(), nullptr);
  EXPECT_EQ(run().local.interstitials_shown(), 1);
  step_until(scene::room_main, 60);
  step(150);
  expect_the_menu_answers();
}

TEST_P(each_way, a_video_closed_early_counts_as_skipped_and_pays_nothing) {
  enter_menu();
  const coins wallet = state().moneys;
  click(free_gold);
  await_card(card_kind::video);
  step(card::video_steps / 2);
  close(GetParam());
  EXPECT_EQ(shown(), nullptr);
  step(60);
  EXPECT_EQ(state().moneys, wallet);
  EXPECT_FALSE(exists("ad_reward_money"));
  EXPECT_EQ(drawn(sprite::spr_unity_reward_gold), 0) << "the free gold waits for its hour again";
  expect_the_menu_answers();
}

INSTANTIATE_TEST_SUITE_P(closed_by, each_way, testing::Values(closing::close_button, closing::back_key),
                         [](const auto& way) {
                           return way.param == closing::close_button ? "close_button" : "back_key";
                         });

TEST_F(service_cards, a_video_watched_to_its_end_closes_itself_and_pays) {
  enter_menu();
  const coins wallet = state().moneys;
  click(free_gold);
  await_card(card_kind::video);
  step(card::video_steps);
  EXPECT_EQ(shown(), nullptr);
  step(2);
  EXPECT_EQ(state().moneys, wallet + free_gold_pay);
}

}  // namespace
}  // namespace hooplane
