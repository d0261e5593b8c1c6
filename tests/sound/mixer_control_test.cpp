/*
 * Drives the mixer on SDL's dummy audio driver and checks its bookkeeping: which sounds hold
 * voices, and at what volume. Time is whatever the tests pass to `update`, so repeats and fades
 * are stepped through without waiting. Each test calls `update` before the sounds or gains that
 * belong to that moment, then reads back voice counts and volumes.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "generated/sounds.h"
#include "platform/mixer.h"

namespace hooplane {
namespace {

using namespace std::chrono_literals;

class mixer_control : public testing::Test {
protected:
  static mixer& opened(mixer& speakers) {
    if (speakers.silent()) ADD_FAILURE() << "the dummy audio device did not open";
    return speakers;
  }

  int volume(int slot) const { return speakers.voice_volume(slot); }

  // Members are initialized in the order of declaration, so the driver is chosen before
  // `speakers_` is constructed. Moved below it, this line would come too late for the mixer's
  // opening of the device.
  bool dummy_ = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
  mixer speakers_;
  mixer& speakers = opened(speakers_);
};

// Twelve sounds on two voices each fill the mixer.
const sound twelve[] = {sound::wv_click,      sound::attack,     sound::attack_2,      sound::fever,
                        sound::wv_ball_click, sound::wv_break_0, sound::wv_break_1,    sound::wv_door,
                        sound::wv_fail_ball,  sound::wv_stamp_1, sound::wv_next_stage, sound::wv_best_score};

TEST_F(mixer_control, a_full_mixer_gives_a_voice_only_to_a_sound_of_no_lower_priority) {
  const auto start = std::chrono::steady_clock::now();
  // The rounds are 100 ms apart because a repeat given at once would start the first voice over
  // instead of taking a second.
  for (const auto at : {start, start + 100ms}) {
    speakers.update(at);
    for (const sound clip : twelve) speakers.loop(clip, 5);
  }
  ASSERT_EQ(speakers.voices_sounding(), mixer::voices);

  speakers.loop(sound::wv_ball, 1);
  EXPECT_EQ(speakers.voices_playing(sound::wv_ball), 0) << "a quieter priority took a voice";
  speakers.loop(sound::wv_ball, 9);
  EXPECT_EQ(speakers.voices_playing(sound::wv_ball), 1);
  EXPECT_EQ(speakers.voices_sounding(), mixer::voices);
  speakers.update(start + 200ms);
  // The voices now hold one sound at 9 and the rest at 5, so the newcomer at 5 must displace one
  // of its equals.
  speakers.loop(sound::wv_people, 5);
  EXPECT_EQ(speakers.voices_playing(sound::wv_people), 1) << "an equal priority kept its voice";
  EXPECT_EQ(speakers.voices_playing(sound::wv_ball), 1)
      << "the louder priority lost its voice to an equal one";

  speakers.stop(sound::wv_click);
  EXPECT_EQ(speakers.voices_playing(sound::wv_click), 0);
}

// Misses close on each other: one within the repeat time starts the sound over, and a third takes the
// place of the oldest of two, so that one sound never stacks on itself.
TEST_F(mixer_control, one_sound_plays_on_at_most_two_voices_and_starts_over_when_repeated_at_once) {
  const auto start = std::chrono::steady_clock::now();
  // The gap that counts is from the latest start: 90 ms is 60 ms after the restart at 30 ms, so it
  // earns a second voice. The later misses are 58 ms apart and find both voices taken.
  const struct {
    std::chrono::milliseconds at;
    int voices;
  } misses[] = {{0ms, 1}, {30ms, 1}, {90ms, 2}, {148ms, 2}, {206ms, 2}, {264ms, 2}};
  for (const auto& miss : misses) {
    speakers.update(start + miss.at);
    speakers.play(sound::wv_fail_ball);
    EXPECT_EQ(speakers.voices_playing(sound::wv_fail_ball), miss.voices) << "at " << miss.at.count() << " ms";
  }
  EXPECT_EQ(speakers.voices_sounding(), 2);
}

// A jingle lowers the track that it plays over, and only the track: the results' stamps and the clicks of
// the buttons pressed under it sound as loud as ever.
TEST_F(mixer_control, a_jingle_lowers_the_track_beneath_it_and_no_effect) {
  const auto start = std::chrono::steady_clock::now();
  speakers.update(start);
  speakers.loop(sound::pl_sd_stage_normal_1);
  speakers.loop(sound::wv_people);
  // An argument of -1 reads the music volume without changing it.
  const int track = Mix_VolumeMusic(-1);
  // The streamed track takes no voice, so the crowd is on voice 0, the jingle on 1 and the stamp
  // on 2.
  const int effect = volume(0);
  ASSERT_GT(track, 0);
  ASSERT_GT(effect, 0);

  speakers.play(sound::sd_clear);
  speakers.update(start + 200ms);
  speakers.play(sound::wv_stamp_1);
  EXPECT_LT(Mix_VolumeMusic(-1), track / 3) << "the track beneath the jingle";
  EXPECT_EQ(volume(0), effect) << "an effect that was playing";
  EXPECT_EQ(volume(2), effect) << "an effect started under the jingle";
  EXPECT_EQ(volume(1), effect) << "the jingle";
}

TEST_F(mixer_control, gains_up_to_the_headroom_reach_the_loudest_volume_and_fade_in_time) {
  const auto start = std::chrono::steady_clock::now();
  speakers.update(start);
  speakers.set_gain(sound::wv_click, mixer::headroom, 0ms);
  speakers.loop(sound::wv_click);
  EXPECT_EQ(volume(0), MIX_MAX_VOLUME);

  speakers.set_gain(sound::wv_click, mixer::headroom / 2, 0ms);
  EXPECT_EQ(volume(0), MIX_MAX_VOLUME / 2);
  speakers.set_gain(sound::wv_click, 0, 1000ms);
  speakers.update(start + 500ms);
  // Halfway through the fade from half volume to none, a quarter is left: with a maximum of 128,
  // 64 falls to 32. The tolerance of 1 allows for rounding.
  EXPECT_NEAR(volume(0), MIX_MAX_VOLUME / 4, 1);
  speakers.update(start + 2s);
  EXPECT_EQ(volume(0), 0);

  // Two seconds after the first start this is no repeat, so it sounds on voice 1 while voice 0
  // plays on.
  speakers.loop(sound::wv_click);
  EXPECT_EQ(volume(1), 0) << "a sound started after a fade forgot its gain";
}

}  // namespace
}  // namespace hooplane
