#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "studio/meter.h"

namespace hooplane {
namespace {

/// A 1 kHz tone on both speakers, at `peak` dBFS for `seconds`, as short as a trimmed effect's file.
meter::signal tone(double peak, double seconds) {
  meter::signal sound{{}, 2, 44100};
  const auto frames = static_cast<std::size_t>(seconds * sound.rate);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double value = std::pow(10, peak / 20) *
                         std::sin(2 * std::numbers::pi * 1000 * static_cast<double>(frame) / sound.rate);
    sound.samples.insert(sound.samples.end(), 2, static_cast<float>(value));
  }
  return sound;
}

// The meter reads a steady tone as broadcast meters do, and a tone shorter than its window as quieter by its
// share of the window: a click of 30 ms is not as loud as a tone of 100 ms at the same level.
TEST(meter, reads_a_short_sound_with_the_silence_after_it) {
  EXPECT_NEAR(meter::integrated(tone(-23, 5)), -23, 0.1);
  const struct {
    double seconds;
    double below;  ///< A tenth of a second of the tone.
  } cases[] = {{0.4, 0}, {0.1, 0}, {0.05, 3}, {0.03, 10 * std::log10(0.1 / 0.03)}};
  const double full = meter::loudest(tone(-20, 0.1), 0.1);
  for (const auto& each : cases)
    EXPECT_NEAR(full - meter::loudest(tone(-20, each.seconds), 0.1), each.below, 0.15)
        << each.seconds << " s";
}

}  // namespace
}  // namespace hooplane
