#include "shell/menu_player.h"

namespace hooplane {
namespace {

using runs = menu_player;

TEST_F(runs, the_loading_screen_waits_for_a_video_or_gives_up) {
  for (const auto& [online, wait] : {std::pair{true, 120}, std::pair{false, 150}}) {
    store_returning_player();
    options.device.online = online;
    enter_menu();
    tap("play_button");
    step(15);
    tap("infinite_button");
    step_until(scene::room_ground_play, 10);
    EXPECT_TRUE(shows("Now loading ..."));
    EXPECT_TRUE(state().panel_open());
    EXPECT_EQ(step_until([&] { return !exists("loading_ui"); }), wait);
    EXPECT_FALSE(exists("loading_chr"));
    EXPECT_EQ(state().ui_create_can, modal::none);
  }
}

TEST_F(runs, the_back_key_does_nothing_on_the_title) {
  launch_to_title();
  step(3);
  press_back();
  EXPECT_FALSE(exists("quit_yes_button"));
}

}  // namespace
}  // namespace hooplane
