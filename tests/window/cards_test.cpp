#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>

#include "shell/menu_player.h"
#include "window/sdl_events.h"

namespace hooplane {
namespace {

using namespace sdl_events;

constexpr vec2 free_gold = {scene_size.x - 150, scene_size.y - 165};
constexpr coins free_gold_pay = 2000;
constexpr vec2 pet_button = {50, 580};
constexpr vec2 a_pet = {569.67, 540};  ///< The first of the list's second row, won by a video.
constexpr vec2 video_offer = scene_centre + vec2{0, 170};
constexpr vec2 offer_close = scene_centre + vec2{275, -245};
constexpr vec2 first_stage = {240, 270};
constexpr vec2 next_stage = scene_centre + vec2{140, 215};  ///< On the results of a cleared stage.

using milliseconds = std::chrono::duration<double, std::milli>;
constexpr milliseconds step_time{1000.0 / card::steps_a_second};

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
    deliver_arrived();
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

  /// Taps, each a press and a release at once, `gap` apart, as the game's loop takes them: each turn it polls
  /// what has arrived, then runs the step that is due. The first tap lands `into_step` after a step.
  void quick_taps(vec2 at, int taps, milliseconds gap, milliseconds into_step) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    milliseconds next_step = step_time - into_step;
    for (int made = 0; made < taps; ++made) {
      for (const milliseconds tap_time = gap * made; next_step <= tap_time; next_step += step_time) {
        deliver_arrived();
        step();
      }
      SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
      SDL_Event up = mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
      SDL_PushEvent(&down);
      SDL_PushEvent(&up);
    }
    deliver_arrived();
  }

  void deliver_arrived() {
    for (const touch_event& each : window.poll()) run().router.take(each);
  }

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

// Closed, the leaderboards open again for the next tap on their button, however soon it comes.
TEST_P(each_way, the_leaderboards_open_again_for_a_tap_just_after_their_card_closes) {
  enter_menu();
  click("grap_button");
  await_card(card_kind::leaderboards);
  close(GetParam());
  ASSERT_EQ(shown(), nullptr);
  click("grap_button");
  await_card(card_kind::leaderboards);
  EXPECT_EQ(run().local.leaderboards_shown(), 2);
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

/// The buttons that ask for a card: each brings the game to its button and tells where it is.
class card_openers : public service_cards {
public:
  vec2 leaderboards() {
    enter_menu();
    return middle_of("grap_button");
  }

  vec2 free_gold_video() {
    enter_menu();
    return free_gold;
  }

  vec2 pet_video() {
    enter_menu();
    click(pet_button);
    step_until([&] { return state().ui_shop_can && state()._scroll_x == 0; }, 200);
    return a_pet;
  }

  vec2 continue_offer() {
    enter_menu();
    lose_the_run();
    return video_offer;
  }

  vec2 home_in_the_pause_panel() {
    enter_menu();
    start_infinite_run();
    step(20);
    click("pause_button");
    step(5);
    return middle_of("home_button");
  }

  vec2 restart_from_the_results() {
    enter_menu();
    lose_the_run();
    click(offer_close);
    step_until([&] { return exists("reward_restart_button"); }, 600);
    step(120);
    return middle_of("reward_restart_button");
  }

  vec2 next_stage_from_the_results() {
    enter_menu();
    open_stage_page();
    click(first_stage);
    step(10);
    click("stage_go_yes");
    step_until(scene::room_ground_play, 20);
    // Each quarter short, and health to spare, until the stage is cleared.
    step_until(
        [&] {
          state().quarter_timer = std::min(state().quarter_timer, 1);
          state().hurt_gaze = state().hurt_gaze_max;
          return exists("reward_ui");
        },
        3000);
    step(30);
    return next_stage;
  }

private:
  /// Into an infinite run that loses its health, until the continue is offered.
  void lose_the_run() {
    start_infinite_run();
    step(20);
    state().hurt_gaze = 0;
    step_until([&] { return exists("advertise_ui"); }, 100);
    step(5);
  }
};

struct card_opener {
  const char* name;
  card_kind opens;
  vec2 (card_openers::*reach)();
};

constexpr card_opener openers[] = {
    {"leaderboards", card_kind::leaderboards, &card_openers::leaderboards},
    {"free_gold", card_kind::video, &card_openers::free_gold_video},
    {"pet_video", card_kind::video, &card_openers::pet_video},
    {"continue_offer", card_kind::video, &card_openers::continue_offer},
    {"home_in_the_pause_panel", card_kind::interstitial, &card_openers::home_in_the_pause_panel},
    {"restart_from_the_results", card_kind::interstitial, &card_openers::restart_from_the_results},
    {"next_stage_from_the_results", card_kind::interstitial, &card_openers::next_stage_from_the_results},
};

/// How many taps come, how far apart, and where the first lands between two steps.
struct burst {
  int taps;
  milliseconds gap;
  milliseconds into_step;
};

void PrintTo(const card_opener& opener, std::ostream* out) { *out << opener.name; }
void PrintTo(const burst& taps, std::ostream* out) {
  *out << taps.taps << " taps " << taps.gap.count() << " ms apart, " << taps.into_step.count()
       << " ms after a step";
}

class quick_taps_on : public card_openers,
                      public testing::WithParamInterface<std::tuple<card_opener, burst, closing>> {};

// A double tap as quick as 10 ms arrives in one turn of the loop or in two; slower or longer bursts in more.
constexpr burst bursts[] = {{2, milliseconds{10}, milliseconds{3}},
                            {2, milliseconds{10}, milliseconds{20}},
                            {3, milliseconds{30}, milliseconds{8}},
                            {6, milliseconds{10}, milliseconds{12}}};

TEST_P(quick_taps_on, a_button_opens_its_card_once_and_one_close_leaves_none) {
  const auto& [opener, taps, way] = GetParam();
  const vec2 button = (this->*opener.reach)();
  ASSERT_EQ(shown(), nullptr);
  quick_taps(button, taps.taps, taps.gap, taps.into_step);
  await_card(opener.opens);
  step(10);
  close(way);
  for (int after = 0; after < 90; ++after) {
    ASSERT_EQ(shown(), nullptr) << "a second card opened " << after << " steps after the first was closed";
    step();
  }
}

std::string burst_name(const testing::TestParamInfo<quick_taps_on::ParamType>& info) {
  const card_opener& opener = std::get<0>(info.param);
  const burst& taps = std::get<1>(info.param);
  return std::string(opener.name) + "_" + std::to_string(taps.taps) + "_taps_" +
         std::to_string(static_cast<int>(taps.gap.count())) + "ms_apart_" +
         std::to_string(static_cast<int>(taps.into_step.count())) + "ms_after_a_step_" +
         (std::get<2>(info.param) == closing::close_button ? "close_button" : "back_key");
}

INSTANTIATE_TEST_SUITE_P(every_opener, quick_taps_on,
                         testing::Combine(testing::ValuesIn(openers), testing::ValuesIn(bursts),
                                          testing::Values(closing::close_button, closing::back_key)),
                         burst_name);

}  // namespace
}  // namespace hooplane
