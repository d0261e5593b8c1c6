#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace hooplane {

/// A decoded sound at the device's rate, in 16 bits: a quarter of the floating-point stereo that the device
/// plays, or half for a stereo sound.
struct sound_samples {
  std::vector<std::int16_t> data;  ///< Interleaved when there are two channels.
  int channels = 1;

  std::size_t frames() const { return data.size() / static_cast<std::size_t>(channels); }

  /// Takes interleaved stereo floating point, keeping a single channel where both are the same.
  static sound_samples from_stereo(const float* samples, std::size_t frames);
};

/// The effects' voices. The device's thread adds them onto the track, in floating point; the others start,
/// stop and turn them.
class effect_voices {
public:
  explicit effect_voices(std::size_t count) : slots_(count) {}

  /// Starts `clip` on the slot from its beginning, over whatever it sounded. The samples must outlive it.
  void play(std::size_t slot, const sound_samples& clip, bool looping, float gain);
  void set_gain(std::size_t slot, float gain);
  void halt(std::size_t slot);
  void halt_all();
  bool playing(std::size_t slot) const;
  float gain(std::size_t slot) const;
  /// Holds every voice where it is, or lets them all sound on.
  void hold(bool held);

  /// Adds every voice that sounds to `frames` frames of interleaved stereo; on the device's thread.
  void mix_into(float* stereo, std::size_t frames);

private:
  struct voice {
    const sound_samples* clip = nullptr;  ///< None while the slot is silent.
    std::size_t at = 0;                   ///< The next frame to sound.
    bool looping = false;
    float gain = 0;  ///< None while the slot is silent.
  };

  mutable std::mutex mutex_;
  std::vector<voice> slots_;
  bool held_ = false;
};

}  // namespace hooplane
