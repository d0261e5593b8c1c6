#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace hooplane {

/// Holds interleaved samples under a ceiling without clipping them. It looks `look_ahead` seconds ahead, so
/// that its gain has come down by the time a peak arrives, and it hands the sound on that much later; the
/// gain then rises back over `release` seconds, smoothly, so that it neither pumps nor distorts.
class limiter {
public:
  limiter(double rate, int channels, double ceiling_db, double look_ahead = 0.0015, double release = 0.15)
      : channels_(static_cast<std::size_t>(channels)),
        length_(std::max<std::size_t>(1, static_cast<std::size_t>(look_ahead * rate))),
        ceiling_(std::pow(10, ceiling_db / 20)),
        recovery_(1 - std::exp(-1 / (release * rate))),
        delayed_(length_ * channels_),
        needed_(length_ + 1, 1.0),
        held_(length_, 1.0),
        held_sum_(static_cast<double>(length_)) {}

  /// How many frames later the sound comes out than it went in.
  std::size_t latency() const { return length_; }
  std::size_t channels() const { return channels_; }

  void process(float* samples, std::size_t frames) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
      float* const sample = samples + frame * channels_;
      float loudest = 0;
      for (std::size_t channel = 0; channel < channels_; ++channel)
        loudest = std::max(loudest, std::abs(sample[channel]));
      needed_[needed_at_] = loudest > ceiling_ ? ceiling_ / loudest : 1.0;
      needed_at_ = (needed_at_ + 1) % needed_.size();
      // The lowest gain that the look-ahead calls for, and a slow climb back where none is called for.
      const double lowest = *std::min_element(needed_.begin(), needed_.end());
      hold_ = std::min(lowest, hold_ + (1 - hold_) * recovery_);
      // Averaged over the look-ahead, the gain comes down in a smooth ramp and meets every peak in time.
      held_sum_ += hold_ - held_[held_at_];
      held_[held_at_] = hold_;
      held_at_ = (held_at_ + 1) % held_.size();
      const double gain = std::min(1.0, held_sum_ / static_cast<double>(length_));

      float* const late = delayed_.data() + delayed_at_ * channels_;
      for (std::size_t channel = 0; channel < channels_; ++channel) {
        const float coming = sample[channel];
        sample[channel] =
            static_cast<float>(std::clamp(late[channel] * gain, -double(ceiling_), double(ceiling_)));
        late[channel] = coming;
      }
      delayed_at_ = (delayed_at_ + 1) % length_;
    }
  }

private:
  std::size_t channels_;
  std::size_t length_;
  float ceiling_;
  double recovery_;
  std::vector<float> delayed_;
  std::size_t delayed_at_ = 0;
  std::vector<double> needed_;
  std::size_t needed_at_ = 0;
  double hold_ = 1;
  std::vector<double> held_;
  std::size_t held_at_ = 0;
  double held_sum_;
};

}  // namespace hooplane
