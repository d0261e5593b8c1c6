#pragma once

#include <cstddef>
#include <vector>

/// Loudness as a listener hears it: K-weighted and gated as broadcast meters measure it, in LUFS, with the
/// true peak between samples, and how a stereo sound holds up when its channels are summed on one speaker.
namespace hooplane::meter {

constexpr double silence = -200;

/// Interleaved samples at `rate`, one to eight channels.
struct signal {
  std::vector<float> samples;
  int channels = 1;
  double rate = 44100;

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double seconds() const { return static_cast<double>(frames()) / rate; }
  /// `seconds` from `from` on, cut at the ends.
  signal part(double from, double seconds) const;
  /// As a mono sound is played on two speakers: the same on both.
  signal as_stereo() const;
};

/// The same signal through the K-weighting filter, channel by channel.
signal k_weighted(const signal& sound);

/// Integrated loudness, with the absolute gate at -70 LUFS and the relative one 10 LU below.
double integrated(const signal& sound);

/// The loudness of the loudest stretch of `window` seconds, looked for every `window` / 10 seconds; a sound
/// shorter than the window is heard with silence after it.
double loudest(const signal& sound, double window);

/// The highest sample, in dBFS, and the highest point between samples, found at four times the rate.
double sample_peak(const signal& sound);
double true_peak(const signal& sound);

/// The mean of the samples, in dBFS of its size: a constant offset that no speaker plays.
double offset(const signal& sound);

/// Of the first two channels, after K-weighting, from -1 (opposite) to 1 (the same).
double correlation(const signal& sound);
/// How much quieter the sound is with both channels summed onto one speaker, in LU.
double mono_loss(const signal& sound);

/// Through a second-order high-pass at `hertz`: a phone's or a laptop's small speaker.
signal high_passed(const signal& sound, double hertz);

/// The share of the energy of `window` seconds from `from` that its strongest partial holds: near 1 for a
/// bare sine, low for a sound with overtones or noise in it.
double strongest_partial(const signal& sound, double from, double window);

/// Where the loudest stretch of `window` seconds starts.
double loudest_at(const signal& sound, double window);

double decibels(double amplitude);

}  // namespace hooplane::meter
