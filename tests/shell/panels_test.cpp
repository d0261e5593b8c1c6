/*
 * Plays the option panel by taps and checks both ends of each switch: the value in the saves and
 * the gain that the running game gives its sounds. The second launch reuses the saves of the
 * first, so it shows that the switches are read back and not just remembered.
 */
#include "shell/menu_player.h"

namespace hooplane {
namespace {

using panels = menu_player;

TEST_F(panels, the_switches_silence_their_sounds_and_survive_a_relaunch) {
  store_returning_player();
  enter_menu();
  tap("option_button");
  step(5);
  ASSERT_TRUE(exists("ui_screen"));
  EXPECT_TRUE(state().panel_open());

  const int clicks = played(sound::wv_click);
  tap("sound_button");
  step(3);
  EXPECT_EQ(played(sound::wv_click), clicks + 1);  // The press that turns the sounds off is still heard.
  // The saved value runs against the gain: 1 is off and 0 is on, so the second tap below brings
  // back 0 here and gain 3 for the ball.
  EXPECT_EQ(stored(saved::sound_gain.key), 1);
  EXPECT_EQ(run().audio.gain(sound::wv_click), 0);
  EXPECT_EQ(run().audio.gain(sound::wv_ball), 0);
  EXPECT_EQ(run().audio.gain(sound::sd_opening), 1);

  tap("music_button");
  step(3);
  EXPECT_EQ(stored(saved::music_gain.key), 1);
  EXPECT_EQ(run().audio.gain(sound::sd_opening), 0);
  EXPECT_EQ(run().audio.gain(sound::pl_sd_stage_hell_2), 0);

  launch();
  step(2);
  EXPECT_EQ(run().audio.gain(sound::wv_click), 0);
  EXPECT_EQ(run().audio.gain(sound::sd_opening), 0);

  enter_menu();
  tap("option_button");
  step(5);
  tap("sound_button");
  step(3);
  tap("music_button");
  step(3);
  EXPECT_EQ(run().audio.gain(sound::wv_ball), 3);
  EXPECT_EQ(run().audio.gain(sound::sd_opening), 1);
  EXPECT_EQ(stored(saved::sound_gain.key), 0);
}

TEST_F(panels, the_option_panel_closes_on_the_release_of_its_close_button) {
  store_returning_player();
  enter_menu();
  tap("option_button");
  step(5);
  // Press and release are sent apart to look in between.
  press(one("exit_button").position);
  EXPECT_TRUE(exists("ui_screen"));
  release();
  EXPECT_FALSE(exists("ui_screen"));
  EXPECT_FALSE(exists("music_button"));
}

}  // namespace
}  // namespace hooplane
