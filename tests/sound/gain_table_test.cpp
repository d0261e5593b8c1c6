#include "support/game_test.h"

namespace hooplane {
namespace {

using gain_table = game_test;

// Start-up gives every sound its gain: the effects by the sound switch, the tracks and jingles by the music
// switch. Turned off, every one of them is silent, so that none is left out of the tables.
TEST_F(gain_table, start_up_gives_every_sound_its_gain_and_silences_each_when_off) {
  struct {
    sound clip;
    double on;
  } const effects[] = {
      {sound::attack, 1},           {sound::attack_2, 0.8},      {sound::fever, 1},
      {sound::wv_stamp_1, 1},       {sound::wv_best_score, 1},   {sound::wv_door, 1},
      {sound::wv_break_1, 1},       {sound::wv_break_0, 1},      {sound::wv_dangerous, 1},
      {sound::wv_ball, 3},          {sound::wv_ball_goal, 3},    {sound::wv_ball_click, 1},
      {sound::wv_button_create, 1}, {sound::wv_clear, 1},        {sound::wv_click, 1},
      {sound::wv_fail_ball, 1},     {sound::wv_next_stage, 0.8}, {sound::wv_fever_people, 0.6},
      {sound::wv_people, 1},
  };
  int music = 0;
  for (std::size_t index = 0; index < sound_table().size(); ++index)
    music += info(static_cast<sound>(index)).music ? 1 : 0;
  ASSERT_EQ(music, 14);
  ASSERT_EQ(sound_table().size(), std::size(effects) + 14);

  launch_to_title();
  for (const auto& each : effects) EXPECT_EQ(run().audio.gain(each.clip), each.on) << info(each.clip).name;
  for (std::size_t index = 0; index < sound_table().size(); ++index) {
    const auto clip = static_cast<sound>(index);
    if (info(clip).music) {
      EXPECT_EQ(run().audio.gain(clip), 1) << info(clip).name;
    }
  }

  store(saved::sound_gain.key, 1);
  store(saved::music_gain.key, 1);
  launch_to_title();
  for (std::size_t index = 0; index < sound_table().size(); ++index) {
    const auto clip = static_cast<sound>(index);
    EXPECT_EQ(run().audio.gain(clip), 0) << info(clip).name;
  }
}

}  // namespace
}  // namespace hooplane
