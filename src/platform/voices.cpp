/*
 * Packs decoded sounds into 16 bits and mixes the playing ones into the device's buffer. Starting,
 * changing, querying and mixing all take one mutex, so a change lands between two mixed blocks,
 * not inside one. A slot without a clip is silent.
 */
#include "platform/voices.h"

#include <algorithm>
#include <cmath>

namespace hooplane {
namespace {

constexpr float full_scale = 32767;

std::int16_t to_16_bits(float sample) {
  // Clamping comes first, so that loud samples don't overflow: 1.5 becomes 32767, and 0.5 becomes
  // 16384.
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * full_scale));
}

}  // namespace

sound_samples sound_samples::from_stereo(const float* samples, std::size_t frames) {
  sound_samples kept;
  bool mono = true;
  // Stops at the first frame whose sides differ; one such frame keeps both channels.
  for (std::size_t frame = 0; frame < frames && mono; ++frame)
    mono = samples[2 * frame] == samples[2 * frame + 1];
  kept.channels = mono ? 1 : 2;
  kept.data.reserve(frames * static_cast<std::size_t>(kept.channels));
  for (std::size_t frame = 0; frame < frames; ++frame) {
    kept.data.push_back(to_16_bits(samples[2 * frame]));
    if (!mono) kept.data.push_back(to_16_bits(samples[2 * frame + 1]));
  }
  return kept;
}

void effect_voices::play(std::size_t slot, const sound_samples& clip, bool looping, float gain) {
  const std::scoped_lock lock(mutex_);
  // An empty clip silences the slot, because `mix_into` reads a frame before it checks for the
  // end.
  slots_.at(slot) = clip.frames() > 0 ? voice{&clip, 0, looping, gain} : voice{};
}

void effect_voices::set_gain(std::size_t slot, float gain) {
  const std::scoped_lock lock(mutex_);
  slots_.at(slot).gain = gain;
}

void effect_voices::halt(std::size_t slot) {
  const std::scoped_lock lock(mutex_);
  slots_.at(slot) = {};
}

void effect_voices::halt_all() {
  const std::scoped_lock lock(mutex_);
  std::ranges::fill(slots_, voice{});
}

bool effect_voices::playing(std::size_t slot) const {
  const std::scoped_lock lock(mutex_);
  return slots_.at(slot).clip != nullptr;
}

float effect_voices::gain(std::size_t slot) const {
  const std::scoped_lock lock(mutex_);
  return slots_.at(slot).gain;
}

void effect_voices::hold(bool held) {
  const std::scoped_lock lock(mutex_);
  held_ = held;
}

void effect_voices::mix_into(float* stereo, std::size_t frames) {
  const std::scoped_lock lock(mutex_);
  // Neither the buffer nor any position is touched, so voices resume at the frame where they
  // stopped.
  if (held_) return;
  for (voice& each : slots_) {
    // The clip is checked at each frame, since a voice that ends clears its own slot below.
    for (std::size_t frame = 0; frame < frames && each.clip; ++frame) {
      const sound_samples& clip = *each.clip;
      const std::size_t channels = static_cast<std::size_t>(clip.channels);
      const std::int16_t* const sample = &clip.data[each.at * channels];
      const float scale = each.gain / full_scale;
      stereo[2 * frame] += static_cast<float>(sample[0]) * scale;
      // For a mono clip this is sample[0] again, which puts it on both sides.
      stereo[2 * frame + 1] += static_cast<float>(sample[channels - 1]) * scale;
      if (++each.at < clip.frames()) continue;
      // A loop goes on within the same block: a clip of 100 frames started in a block of 256 ends
      // it at frame 56.
      each.at = 0;
      if (!each.looping) each = {};
    }
  }
}

}  // namespace hooplane
