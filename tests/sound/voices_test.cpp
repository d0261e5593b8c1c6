#include <gmock/gmock.h>

#include <vector>

#include "platform/voices.h"

namespace hooplane {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// What the decoder hands over in stereo is kept in one channel when both are the same, and in 16 bits.
TEST(sound_samples, keep_one_channel_for_a_mono_sound_and_two_for_a_stereo_one) {
  const std::vector<float> mono{0.5F, 0.5F, -1.0F, -1.0F, 2.0F, 2.0F};
  const sound_samples one = sound_samples::from_stereo(mono.data(), 3);
  EXPECT_EQ(one.channels, 1);
  EXPECT_THAT(one.data, ElementsAre(16384, -32767, 32767)) << "a sample past full scale is held at it";

  const std::vector<float> stereo{0.5F, 0.5F, 0.25F, -0.25F};
  const sound_samples two = sound_samples::from_stereo(stereo.data(), 2);
  EXPECT_EQ(two.channels, 2);
  EXPECT_EQ(two.frames(), 2U);
  EXPECT_THAT(two.data, ElementsAre(16384, 16384, 8192, -8192));
}

std::vector<float> mixed(effect_voices& sounding, std::size_t frames) {
  std::vector<float> stereo(2 * frames, 0.0F);
  sounding.mix_into(stereo.data(), frames);
  return stereo;
}

// A voice adds its sound onto what is there, at its gain, until its end, or round again when it loops; held,
// it keeps its place.
TEST(effect_voices, sound_at_their_gain_to_the_end_or_round_again_and_hold_their_place) {
  const std::vector<float> source{0.5F, 0.5F, 0.25F, 0.25F};
  const sound_samples clip = sound_samples::from_stereo(source.data(), 2);
  effect_voices sounding(2);

  sounding.play(0, clip, false, 0.5F);
  sounding.play(1, clip, true, 1.0F);
  const auto near = [](float value) { return FloatNear(value, 1e-4F); };
  EXPECT_THAT(mixed(sounding, 3),
              ElementsAre(near(0.75F), near(0.75F), near(0.375F), near(0.375F), near(0.5F), near(0.5F)));
  EXPECT_FALSE(sounding.playing(0)) << "a sound played once is over at its end";
  EXPECT_TRUE(sounding.playing(1));

  sounding.hold(true);
  EXPECT_THAT(mixed(sounding, 1), ElementsAre(0.0F, 0.0F));
  sounding.hold(false);
  EXPECT_THAT(mixed(sounding, 1), ElementsAre(near(0.25F), near(0.25F))) << "where it was held";

  sounding.set_gain(1, 0.0F);
  EXPECT_THAT(mixed(sounding, 1), ElementsAre(0.0F, 0.0F));
  sounding.halt_all();
  EXPECT_FALSE(sounding.playing(1));

  const sound_samples nothing;
  sounding.play(0, nothing, true, 1.0F);
  EXPECT_FALSE(sounding.playing(0)) << "an empty sound is no voice";
}

}  // namespace
}  // namespace hooplane
