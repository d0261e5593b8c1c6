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

  static int holding(Mix_Chunk* chunk) {
    int count = 0;
    for (int channel = 0; channel < mixer::voices; ++channel) count += Mix_GetChunk(channel) == chunk;
    return count;
  }

  static int volume(int channel) { return Mix_Volume(channel, -1); }

  bool dummy_ = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
  mixer speakers_;
  mixer& speakers = opened(speakers_);
};

TEST_F(mixer_control, a_full_mixer_gives_a_voice_only_to_a_sound_of_no_lower_priority) {
  for (int each = 0; each < mixer::voices; ++each) speakers.loop(sound::wv_click, 5);
  ASSERT_EQ(Mix_Playing(-1), mixer::voices);
  Mix_Chunk* const click = Mix_GetChunk(0);
  ASSERT_EQ(holding(click), mixer::voices);

  speakers.loop(sound::wv_ball, 1);
  EXPECT_EQ(holding(click), mixer::voices) << "a quieter priority took a voice";
  speakers.loop(sound::wv_ball, 9);
  EXPECT_EQ(holding(click), mixer::voices - 1);
  speakers.loop(sound::wv_click, 5);
  EXPECT_EQ(holding(click), mixer::voices - 1) << "the louder priority lost its voice to an equal one";

  speakers.stop(sound::wv_click);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(mixer_control, gains_up_to_the_headroom_reach_full_scale_and_fade_in_time) {
  const auto start = std::chrono::steady_clock::now();
  speakers.update(start);
  speakers.set_gain(sound::wv_click, mixer::headroom, 0ms);
  speakers.loop(sound::wv_click);
  EXPECT_EQ(volume(0), MIX_MAX_VOLUME);

  speakers.set_gain(sound::wv_click, mixer::headroom / 2, 0ms);
  EXPECT_EQ(volume(0), MIX_MAX_VOLUME / 2);
  speakers.set_gain(sound::wv_click, 0, 1000ms);
  speakers.update(start + 500ms);
  EXPECT_NEAR(volume(0), MIX_MAX_VOLUME / 4, 1);
  speakers.update(start + 2s);
  EXPECT_EQ(volume(0), 0);

  speakers.loop(sound::wv_click);
  EXPECT_EQ(volume(1), 0) << "a sound started after a fade forgot its gain";
}

}  // namespace
}  // namespace hooplane
