#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/limiter.h"

namespace hooplane {
namespace {

constexpr double rate = 44100;
constexpr double ceiling_db = -1.2;
const double ceiling = std::pow(10, ceiling_db / 20);

/// Two seconds of stereo: a low note with noise on it, struck every quarter of a second and ringing on
/// quietly between, `level` times as loud; the right channel half the left, as a sound panned aside.
std::vector<float> strikes(double level) {
  std::mt19937 noise_seed(7);
  std::normal_distribution<double> noise(0, 0.2);
  std::vector<float> samples(2 * static_cast<std::size_t>(2 * rate));
  for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
    const double ring = frame % 11025 < 2000 ? 1 : 0.05;
    const double wave =
        0.5 * std::sin(2 * std::numbers::pi * 120 * static_cast<double>(frame) / rate) + noise(noise_seed);
    samples[2 * frame] = static_cast<float>(level * ring * wave);
    samples[2 * frame + 1] = static_cast<float>(0.5 * level * ring * wave);
  }
  return samples;
}

// Below the ceiling the limiter only hands the sound on later: a sound three times as loud as another comes
// out three times as loud.
TEST(limiter, below_the_ceiling_it_changes_nothing_but_the_time) {
  for (const double level : {0.05, 0.3, 0.85 * ceiling}) {
    const std::vector<float> in =
        strikes(level / 1.2);  // the noise reaches a little over 1.2 times the level
    std::vector<float> out = in;
    limiter holding(rate, 2, ceiling_db);
    holding.process(out.data(), out.size() / 2);
    const std::size_t late = 2 * holding.latency();
    for (std::size_t at = 0; at < late; ++at) ASSERT_EQ(out[at], 0) << "at " << level;
    for (std::size_t at = late; at < out.size(); ++at) ASSERT_EQ(out[at], in[at - late]) << "at " << level;
  }
}

// Over it, the limiter turns both channels down together, by a gain that meets each peak in time and moves
// smoothly: no sample is cut off at the ceiling, which would be heard as a crackle.
TEST(limiter, over_the_ceiling_it_turns_the_sound_down_smoothly_in_time_for_every_peak) {
  for (const double over_db : {0.5, 6.0, 12.0, 24.0}) {
    const std::vector<float> in = strikes(ceiling * std::pow(10, over_db / 20));
    std::vector<float> out = in;
    limiter holding(rate, 2, ceiling_db);
    holding.process(out.data(), out.size() / 2);
    const std::size_t late = holding.latency();
    double peak = 0;
    double last_gain = -1;
    double largest_move = 0;
    for (std::size_t frame = late; frame < out.size() / 2; ++frame) {
      const double left = in[2 * (frame - late)];
      const double right = in[2 * (frame - late) + 1];
      peak = std::max({peak, std::abs(double(out[2 * frame])), std::abs(double(out[2 * frame + 1]))});
      if (std::abs(right) < 1e-3) {
        last_gain = -1;  // too quiet to tell the gain from
        continue;
      }
      const double gain = out[2 * frame] / left;
      ASSERT_NEAR(out[2 * frame + 1] / right, gain, 1e-4) << "+" << over_db << " dB, frame " << frame;
      ASSERT_LE(gain, 1 + 1e-6);
      if (last_gain >= 0) largest_move = std::max(largest_move, std::abs(gain - last_gain));
      last_gain = gain;
    }
    EXPECT_LE(peak, ceiling * (1 + 1e-6)) << "+" << over_db << " dB";
    EXPECT_GT(peak, ceiling * 0.9) << "+" << over_db << " dB: turned down further than needed";
    // Averaged over the look-ahead, the gain moves by at most a share of the way a sample.
    EXPECT_LE(largest_move, 1.0 / static_cast<double>(late)) << "+" << over_db << " dB";
  }
}

}  // namespace
}  // namespace hooplane
