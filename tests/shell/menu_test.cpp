/*
 * Launches the game on prepared saves, taps buttons by name or by screen position, and checks the
 * room, the state, the saved values and the drawn picture that follow. Saves and device options
 * have to be set before enter_menu, which launches the game that reads them. Many tests follow
 * state().ui_create_can, which tells what kind of overlay is in charge and must be back at
 * modal::none before the menu answers again. The last fixture opens a notice and the option panel
 * together, to check who owns that flag when either closes first.
 */
#include <functional>
#include <string_view>

#include "generated/sprites.h"
#include "platform/screenshot.h"
#include "shell/menu_player.h"
#include "shell/screens.h"
#include "shooting/catch_point.h"

namespace hooplane {
namespace {

using menu = menu_player;

TEST_F(menu, the_start_button_leads_to_the_menu_that_was_left_last) {
  // Both values are tried, so that a title which led to one fixed menu would fail one of the
  // rounds.
  for (const bool hell : {false, true}) {
    store(saved::last_menu.key, hell);
    store_returning_player();
    enter_menu(menu_scene(hell));
    EXPECT_EQ(game().room(), menu_scene(hell));
    EXPECT_EQ(stored(saved::last_menu.key), hell);
  }
}

TEST_F(menu, a_press_skips_the_intro_and_every_button_comes_to_rest) {
  store_returning_player();
  launch_to_title();
  step(3);
  tap("start_button");
  step_until(scene::room_main);
  step(4);
  // Four steps in, the button is still sliding in from the right; this shows that the press below,
  // and not time, brings it to 808.
  EXPECT_GT(one("play_button").position.x, 808);
  press({640, 300});
  EXPECT_EQ(one("play_button").position.x, 808);
  EXPECT_EQ(one("shop_button").position.x, 458);
  release();
  step();
  EXPECT_EQ(one("rank_button").position.x, 0);
  EXPECT_EQ(one("pet_av_button").position.x, 0);
}

// The menu wears the shop's sale badge without holding the shop's own art: that starts decoding at whatever
// leads into the shop, a step or two before the shop opens on it. The prizes of the achievements lead in
// through the same buttons as the presses.
TEST_F(menu, the_shop_art_is_held_from_every_way_into_the_shop_until_it_opens) {
  const struct {
    std::string_view way;
    std::function<void()> lead_in;  ///< Takes a step.
  } ways[] = {
      {"the shop's button", [&] { press(one("shop_button").position); }},
      {"the pets' button", [&] { press(one("pet_av_button").position); }},
      {"a prize of hair", [&] { lead_to_shop(game(), item_kind::hair), step(); }},
      {"a prize of a pet", [&] { lead_to_shop(game(), item_kind::pet), step(); }},
  };
  // Counts the group instead of looking for it, so the checks for 1 below also fail if the group
  // is listed twice.
  const auto holds_the_shop = [&] {
    return std::ranges::count(game().picture().held_groups(), art_group::shop);
  };
  // And its close button, which lies with the other widgets.
  const auto holds_its_close_button = [&] {
    return std::ranges::any_of(game().picture().held_sprites(),
                               [](const held_sprite& held) { return held.picture == sprite::spr_close; });
  };
  for (const auto& [way, lead_in] : ways) {
    store_returning_player();
    enter_menu();
    step(120);
    // With nothing held beforehand, the art found after lead_in can only have been asked for by
    // lead_in or later.
    EXPECT_EQ(holds_the_shop(), 0) << way;
    lead_in();
    int before = 0;
    // Counts the steps between the lead-in and the open shop, checking the art before each. If the
    // shop opens in the loop's second step, before ends at 2 and the art was checked twice. If it
    // opens in the lead-in's own step, before stays 0, nothing was checked, and the last
    // expectation fails.
    for (; !state().shop_ui && before < 5; ++before) {
      EXPECT_EQ(holds_the_shop(), 1) << way << ", " << before << " steps after";
      EXPECT_TRUE(holds_its_close_button()) << way << ", " << before << " steps after";
      step();
    }
    EXPECT_TRUE(state().shop_ui) << way;
    EXPECT_GE(before, 1) << way << ": the shop opened with its art unheld";
  }
}

TEST_F(menu, what_the_title_held_for_the_menu_stays_held_as_the_menu_opens) {
  store_returning_player();
  launch_to_title();
  // One camera serves the title and the menu alike, because the test is about what it still holds
  // across the change of rooms.
  screenshot_camera camera(screenshot_camera::backend::software);
  step(3);
  tap("start_button");
  // Stands in for step_until, as a picture has to be taken before every step; the guard ends the
  // loop after 200 steps if the menu never comes.
  for (int guard = 0; guard < 200 && game().room() != scene::room_main; ++guard) {
    camera.take(game().picture());
    step();
  }
  // The menu's first pictures load its own art, and let go of what they neither draw nor hold.
  for (int picture = 0; picture < 3; ++picture) {
    camera.take(game().picture());
    for (const sprite worn : {sprite::hair_00_hair, sprite::bare_head, sprite::spr_ball})
      EXPECT_TRUE(camera.holds(worn)) << info(worn).name << " in picture " << picture;
    step();
  }
}

TEST_F(menu, while_the_tutorial_is_pending_only_the_tutorial_button_leads_anywhere) {
  // Here store_returning_player is left out, which is what keeps the tutorial pending.
  store(saved::promo_state.key, static_cast<int>(promo::closed));
  enter_menu();
  EXPECT_TRUE(shows("Please touch here if you are a new player!"));
  tap("play_button");
  step(10);
  EXPECT_FALSE(exists("mode_parent"));
  tap("novix_button");
  step(3);
  EXPECT_EQ(game().room(), scene::room_tutorial);
}

TEST_F(menu, the_one_line_first_run_hints_stand_400_pixels_right_of_the_tutorial_button) {
  for (const auto& [tongue, hint] :
       {std::pair{language::english, "Please touch here if you are a new player!"},
        std::pair{language::korean, "플레이가 처음이라면 여기를 클릭해주세요!"}}) {
    options.device.tongue = tongue;
    store(saved::promo_state.key, static_cast<int>(promo::closed));
    enter_menu();
    const vec2 button = one("novix_button").position;
    int found = 0;
    for (const draw_command& command : game().picture().commands()) {
      const auto* line = std::get_if<text_command>(&command);
      if (line == nullptr || line->text != hint) continue;
      // Counted because the position is compared only for lines that match: without the count, a
      // hint that is never drawn would pass unnoticed.
      ++found;
      EXPECT_EQ(line->at, (button + vec2{400, -130})) << hint;
    }
    EXPECT_EQ(found, 1) << hint;
  }
}

TEST_F(menu, the_catch_point_waits_at_its_post_set_to_sway_at_full_speed) {
  store_returning_player();
  enter_menu();
  // The cast to a reference throws if the actor is not a target. The reference follows the live
  // actor, so the position read after 100 steps is the current one.
  const auto& spot = dynamic_cast<const target&>(one("target"));
  EXPECT_EQ(spot.xspeed, 10);
  EXPECT_EQ(spot.xspeed_max, 10);
  step(100);
  EXPECT_EQ(spot.position, target::rest_place) << "a menu has no sway";
}

TEST_F(menu, a_locked_hell_button_shows_a_notice_under_which_nothing_acts) {
  store_returning_player();
  enter_menu();
  tap("hell_mode_button");
  EXPECT_TRUE(exists("hell_start_lock"));
  EXPECT_EQ(state().ui_create_can, modal::notice);
  step(10);
  // The same tap is made again once the notice is gone and then opens mode select, which proves
  // that the notice, and not a dead button, stopped it here.
  tap("play_button");
  step(10);
  EXPECT_FALSE(exists("mode_parent"));

  tap("hell_start_lock");
  step(3);
  EXPECT_FALSE(exists("hell_start_lock"));
  EXPECT_EQ(state().ui_create_can, modal::none);
  tap("play_button");
  step(3);
  EXPECT_TRUE(exists("mode_parent"));
}

TEST_F(menu, an_unlocked_hell_button_switches_menus_and_the_choice_is_kept) {
  store_returning_player();
  // These two saved values are all that sets this player apart from the one in the test above,
  // whose hell button is locked.
  store(saved::quarter_milestones.back().key, 1);
  store(saved::hell_notice_shown.key, 1);
  enter_menu();
  tap("hell_mode_button");
  step();
  EXPECT_EQ(game().room(), scene::room_hell_main);
  EXPECT_EQ(stored(saved::last_menu.key), 1);
  step(15);
  tap("hell_mode_button");
  step();
  EXPECT_EQ(game().room(), scene::room_main);
}

TEST_F(menu, the_infinite_card_starts_a_run_at_full_health) {
  store_returning_player();
  enter_menu();
  // Lowered first, so that full health at the end shows a refill and not a value that was never
  // touched.
  state().hurt_gaze = 10;
  tap("play_button");
  step(15);
  tap("infinite_button");
  step_until(scene::room_ground_play, 10);
  step();
  EXPECT_FALSE(state().start_ok);
  EXPECT_FALSE(state().stage_mode());
  EXPECT_FALSE(state().hell_start);
  EXPECT_EQ(state().play_ground, 1);
  EXPECT_EQ(state().hurt_gaze, state().hurt_gaze_max);
}

TEST_F(menu, the_hell_menu_starts_hell_runs_and_has_no_stages) {
  store_returning_player();
  store(saved::quarter_milestones.back().key, 1);
  store(saved::hell_notice_shown.key, 1);
  store(saved::last_menu.key, 1);
  // The stored last menu makes the title lead here, so enter_menu must be told to wait for this
  // room instead of its default, room_main.
  enter_menu(scene::room_hell_main);
  tap("play_button");
  step(15);
  tap("stage_button");
  step(10);
  EXPECT_FALSE(exists("stage_mode_ui"));
  // The stage tap has left mode select open, so the infinite card still takes this one.
  tap("infinite_button");
  step_until(scene::room_ground_play, 10);
  EXPECT_TRUE(state().hell_start);
  EXPECT_FALSE(state().stage_mode());
}

TEST_F(menu, a_stage_run_starts_at_the_first_quarter_of_its_stage) {
  store_returning_player();
  // Has to come before enter_menu: store_clear ends the running game and writes through a settings
  // store of its own.
  store_clear({3, 1}, 2);  // Opens stage 3 - 2.
  enter_menu();
  open_stage_page();
  tap({1200, 360});  // On to arenas 3 and 4.
  step(5);
  // The page is known by its first arena, counted from 0, so 2 stands for arenas 3 and 4. The
  // run's play_ground below counts from 1 and is 3 for the same arena.
  EXPECT_EQ(state()._stage_play_ground, 2);
  // Tiles in the top row lie 200 pixels apart from x = 240, so 440 is the second tile, stage 3 -
  // 2; by the same sum 840 is the fourth.
  tap({440, 270});
  step(10);
  ASSERT_TRUE(exists("stage_goto_ui"));
  EXPECT_TRUE(shows("4500"));
  tap("stage_go_yes");
  step_until(scene::room_ground_play, 10);
  EXPECT_TRUE(state().stage_mode());
  EXPECT_EQ(state().play_ground, 3);
  EXPECT_EQ(state()._quarter_stage, 2);
  EXPECT_EQ(state()._stage_present_option, present_kind::coins);
}

TEST_F(menu, locked_stages_open_nothing_even_when_the_page_turns_under_the_finger) {
  store_returning_player();
  store_clear({1, 1}, 3);  // Opens stage 1 - 2 only.
  enter_menu();
  open_stage_page();
  // The 3 is the stars of the one clear stored above.
  EXPECT_TRUE(shows("3/60"));
  tap({840, 270});  // 1 - 4 is locked.
  step(10);
  EXPECT_FALSE(exists("stage_goto_ui"));

  // Pressed together with a page arrow, 1 - 2 acts after the page has turned, and 3 - 2 is locked.
  press({1200, 360});
  press({440, 270}, 1);
  release();
  release(1);
  step(10);
  EXPECT_EQ(state()._stage_play_ground, 2);
  EXPECT_FALSE(exists("stage_goto_ui"));

  // The other way round the pop-up opens first, and then the page stays.
  tap({80, 360});
  // The left arrow has brought arenas 1 and 2 back, so the tile at 440 is the unlocked 1 - 2
  // again.
  step(5);
  press({440, 270});
  press({1200, 360}, 1);
  release();
  release(1);
  step(10);
  // Still the first page: the arrow, pressed second, found the pop-up open and did nothing.
  EXPECT_EQ(state()._stage_play_ground, 0);
  EXPECT_TRUE(exists("stage_goto_ui"));
  tap("stage_go_no");
  step(10);
  EXPECT_FALSE(exists("stage_goto_ui"));
  EXPECT_TRUE(exists("stage_mode_ui"));
}

TEST_F(menu, closing_the_stage_page_and_mode_select_gives_the_menu_back) {
  store_returning_player();
  enter_menu();
  open_stage_page();
  tap("exit_stage_button");
  step(6);
  EXPECT_FALSE(exists("stage_mode_ui"));
  // The stage page lies over mode select, so closing it uncovers mode select, and the flag is
  // checked only once both are gone.
  EXPECT_TRUE(exists("mode_exit_button"));
  tap("mode_exit_button");
  step(6);
  EXPECT_FALSE(exists("mode_parent"));
  EXPECT_EQ(state().ui_create_can, modal::none);
}

TEST_F(menu, the_leaderboards_say_so_when_the_network_is_down) {
  store_returning_player();
  options.device.online = false;
  enter_menu();
  tap("grap_button");
  step(3);
  ASSERT_TRUE(exists("network_error"));
  EXPECT_TRUE(shows("Network status is unstable."));
  EXPECT_EQ(state().ui_create_can, modal::notice);
  tap("network_error");
  // No step stands between the tap and these checks, so the notice has to be gone and the flag
  // given back by the time the tap returns.
  EXPECT_FALSE(exists("network_error"));
  EXPECT_EQ(state().ui_create_can, modal::none);
}

TEST_F(menu, the_avatar_once_faded_in_is_drawn_straight_onto_the_screen) {
  store_returning_player();
  enter_menu();
  step(100);
  // The fade grows in tenths and stops a hair short of 1; a layer would cost a full-screen pass a picture.
  const auto commands = game().picture().commands();
  EXPECT_EQ(std::ranges::count_if(commands,
                                  [](const draw_command& command) {
                                    return std::holds_alternative<begin_layer_command>(command);
                                  }),
            0);
  // An empty picture would have no layers either; this makes sure that the menu was really drawn.
  EXPECT_GT(drawn(sprite::spr_shop_button), 0);
}

/// The free-gold video finds no network ten steps after its press; by then the option panel is open.
class notice_over_panel : public menu_player {
protected:
  // The order of the taps makes the overlap: the video is asked for first, and the option panel is
  // opened while its answer is still pending, so the notice comes up over an open panel. Going
  // offline must precede enter_menu, which launches the game. The assertions make sure that both
  // overlays are up and that the notice holds the flag; if one fails, the test's body does not
  // run.
  void SetUp() override {
    menu_player::SetUp();
    store_returning_player();
    options.device.online = false;
    enter_menu();
    tap({scene_size.x - 150, scene_size.y - 165});
    tap("option_button");
    step_until([&] { return exists("ad_not_ui"); }, 20);
    ASSERT_TRUE(exists("ui_screen"));
    step(10);
    ASSERT_EQ(state().ui_create_can, modal::notice);
  }

  bool menu_buttons_drawn() const {
    // Adds up how often each of the four is drawn, so a single button showing through is enough
    // for true, and false means that none is drawn.
    return drawn(sprite::spr_play_button) + drawn(sprite::spr_shop_button) +
               drawn(sprite::spr_option_button) + drawn(sprite::spr_hell_button) >
           0;
  }
};

TEST_F(notice_over_panel, the_menu_stays_hidden_and_the_panel_takes_the_flag_back) {
  EXPECT_FALSE(menu_buttons_drawn()) << "they show through the option panel";
  tap(scene_centre);
  step(5);
  EXPECT_FALSE(exists("ad_not_ui"));
  EXPECT_TRUE(exists("ui_screen"));
  // The flag goes back to the panel and not to none, since the panel is still open and the menu
  // must stay hidden beneath it.
  EXPECT_EQ(state().ui_create_can, modal::panel);
  EXPECT_FALSE(menu_buttons_drawn());
}

TEST_F(notice_over_panel, closing_the_panel_beneath_leaves_the_notice_in_charge) {
  tap("exit_button");
  step(5);
  ASSERT_FALSE(exists("ui_screen"));
  ASSERT_TRUE(exists("ad_not_ui"));
  // The panel closes while the notice owns the flag, so it must not reset it; only the tap that
  // closes the notice brings it to none.
  EXPECT_EQ(state().ui_create_can, modal::notice) << "the menu would take touches under the notice";
  tap(scene_centre);
  step(5);
  EXPECT_EQ(state().ui_create_can, modal::none);
  EXPECT_TRUE(menu_buttons_drawn());
}

}  // namespace
}  // namespace hooplane
