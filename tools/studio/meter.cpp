/*
 * Measures sound: its loudness, peaks, offset, stereo agreement and how far one partial dominates.
 * Samples are interleaved, so a channel's next sample lies `channels` further on. Loudness follows
 * one path: k_weighted filters a copy, power_sums adds up its squares, and lufs turns a mean of
 * them into decibels. Zero power or amplitude becomes `silence`, since it has no logarithm.
 */
#include "studio/meter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace hooplane::meter {
namespace {

using std::numbers::pi;

// The feedback terms a1 and a2 are scaled for an a0 of 1, which is why a0 is not stored.
struct biquad {
  double b0, b1, b2, a1, a2;
};

/// The two stages of the K-weighting, for any rate: a shelf that lifts the treble by 4 dB, as the head does,
/// and a high-pass that the lowest bass barely passes.
std::vector<biquad> k_filter(double rate) {
  // The tangent makes up for the way the bilinear transform bends the frequency axis, so the
  // corner stays at the same pitch whatever the rate.
  const double shelf_k = std::tan(pi * 1681.974450955533 / rate);
  const double shelf_q = 0.7071752369554196;
  const double high = std::pow(10, 3.999843853973347 / 20);
  const double band = std::pow(high, 0.4996667741545416);
  const double shelf_a0 = 1 + shelf_k / shelf_q + shelf_k * shelf_k;
  const double pass_k = std::tan(pi * 38.13547087602444 / rate);
  const double pass_q = 0.5003270373238773;
  const double pass_a0 = 1 + pass_k / pass_q + pass_k * pass_k;
  return {{(high + band * shelf_k / shelf_q + shelf_k * shelf_k) / shelf_a0,
           2 * (shelf_k * shelf_k - high) / shelf_a0,
           (high - band * shelf_k / shelf_q + shelf_k * shelf_k) / shelf_a0,
           2 * (shelf_k * shelf_k - 1) / shelf_a0, (1 - shelf_k / shelf_q + shelf_k * shelf_k) / shelf_a0},
          {1, -2, 1, 2 * (pass_k * pass_k - 1) / pass_a0, (1 - pass_k / pass_q + pass_k * pass_k) / pass_a0}};
}

signal filtered(const signal& sound, const std::vector<biquad>& stages) {
  signal out = sound;
  const auto channels = static_cast<std::size_t>(sound.channels);
  for (std::size_t channel = 0; channel < channels; ++channel) {
    for (const biquad& stage : stages) {
      // The history restarts for each channel and stage, as though silence came before the sound.
      // A stage works in place on what the one before it left.
      double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
      for (std::size_t at = channel; at < out.samples.size(); at += channels) {
        const double x = out.samples[at];
        const double y = stage.b0 * x + stage.b1 * x1 + stage.b2 * x2 - stage.a1 * y1 - stage.a2 * y2;
        // Oldest first: x2 has to take x1 before x1 is overwritten.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        out.samples[at] = static_cast<float>(y);
      }
    }
  }
  return out;
}

/// The channels' mean squares added up, of `count` frames from `first`, through a running sum.
class power_sums {
public:
  explicit power_sums(const signal& weighted) : channels_(static_cast<std::size_t>(weighted.channels)) {
    // sums_[n] is the power of the first n frames, hence the extra entry and the leading zero.
    // Frame powers of 1, 4 and 9 give 0, 1, 5, 14, and mean(1, 2) is (14 - 1) / 2 = 6.5.
    sums_.resize(weighted.frames() + 1);
    for (std::size_t frame = 0; frame < weighted.frames(); ++frame) {
      double power = 0;
      for (std::size_t channel = 0; channel < channels_; ++channel)
        power += std::pow(double(weighted.samples[frame * channels_ + channel]), 2);
      sums_[frame + 1] = sums_[frame] + power;
    }
  }
  // Needs a `count` above zero and a stretch that ends within frames().
  double mean(std::size_t first, std::size_t count) const {
    return (sums_[first + count] - sums_[first]) / static_cast<double>(count);
  }
  std::size_t frames() const { return sums_.size() - 1; }

private:
  std::size_t channels_;
  std::vector<double> sums_;
};

// Ten times the logarithm, because this is a power; decibels() takes an amplitude and uses twenty.
double lufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : silence; }

// A radix-2 Fourier transform in place. The size has to be a power of two, as the halving and
// doubling below assume.
void transform(std::vector<std::complex<double>>& values) {
  const std::size_t count = values.size();
  // Sorts the values into bit-reversed order. `flipped` is `at` with its bits reversed, counted up
  // from the top bit: for a size of 8, 1 pairs with 4 and 3 with 6. The test at < flipped swaps a
  // pair once, not back again.
  for (std::size_t at = 1, flipped = 0; at < count; ++at) {
    std::size_t bit = count >> 1;
    for (; flipped & bit; bit >>= 1) flipped ^= bit;
    flipped ^= bit;
    if (at < flipped) std::swap(values[at], values[flipped]);
  }
  for (std::size_t length = 2; length <= count; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * pi / static_cast<double>(length));
    for (std::size_t start = 0; start < count; start += length) {
      std::complex<double> factor = 1;
      for (std::size_t at = 0; at < length / 2; ++at, factor *= turn) {
        // Both inputs are read before either is overwritten by the results.
        const std::complex<double> even = values[start + at];
        const std::complex<double> odd = values[start + at + length / 2] * factor;
        values[start + at] = even + odd;
        values[start + at + length / 2] = even - odd;
      }
    }
  }
}

}  // namespace

double decibels(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : silence; }

signal signal::part(double from, double length) const {
  const auto count = static_cast<std::size_t>(channels);
  // Whole frames are counted before multiplying by the channels, so a cut starts on the first
  // channel. Both ends are held to the samples there are: one second from 2.5 in a sound of 3
  // seconds gives the last half second.
  const std::size_t first =
      std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, from) * rate) * count);
  const std::size_t last = std::min(samples.size(), first + static_cast<std::size_t>(length * rate) * count);
  return {{samples.begin() + static_cast<std::ptrdiff_t>(first),
           samples.begin() + static_cast<std::ptrdiff_t>(last)},
          channels,
          rate};
}

signal signal::as_stereo() const {
  if (channels != 1) return *this;
  signal both{{}, 2, rate};
  both.samples.reserve(samples.size() * 2);
  for (const float sample : samples) both.samples.insert(both.samples.end(), {sample, sample});
  return both;
}

signal k_weighted(const signal& sound) { return filtered(sound, k_filter(sound.rate)); }

// Averages blocks of 0.4 seconds that start 0.1 apart, through two gates that keep pauses from
// dragging the figure down. Blocks at -20, -20 and -45 average about -21.8, so the second gate
// stands near -31.8, drops the last and leaves -20. A sound shorter than one block gives
// `silence`.
double integrated(const signal& sound) {
  const power_sums sums(k_weighted(sound));
  const auto block = static_cast<std::size_t>(0.4 * sound.rate);
  const auto hop = static_cast<std::size_t>(0.1 * sound.rate);
  std::vector<double> blocks;
  for (std::size_t first = 0; first + block <= sums.frames(); first += hop) {
    const double power = sums.mean(first, block);
    if (lufs(power) > -70) blocks.push_back(power);
  }
  if (blocks.empty()) return silence;
  const double ungated =
      std::accumulate(blocks.begin(), blocks.end(), 0.0) / static_cast<double>(blocks.size());
  double kept = 0;
  int count = 0;
  for (const double power : blocks) {
    // The strongest block is not below the average, so with finite powers at least one is kept and
    // `count` is not zero.
    if (lufs(power) > lufs(ungated) - 10) kept += power, ++count;
  }
  return lufs(kept / count);
}

double loudest_at(const signal& sound, double window) {
  const power_sums sums(k_weighted(sound));
  const std::size_t length = std::min(sums.frames(), static_cast<std::size_t>(window * sound.rate));
  // At least 1, or the loop would stand still for a window of under ten frames.
  const std::size_t hop = std::max<std::size_t>(1, length / 10);
  double best = -1;
  std::size_t where = 0;
  for (std::size_t first = 0; length > 0 && first + length <= sums.frames(); first += hop) {
    // Only a greater power replaces the best, so the earliest of equal windows wins.
    if (const double power = sums.mean(first, length); power > best) best = power, where = first;
  }
  return static_cast<double>(where) / sound.rate;
}

// A sound shorter than the window is measured with the silence after it, as the ear hears a short sound
// quieter than a long one of the same level; over its own length a click would count as loud as a tone.
double loudest(const signal& sound, double window) {
  const signal stretch = sound.part(loudest_at(sound, window), window);
  const power_sums sums(k_weighted(stretch));
  // A click of 0.1 seconds in a window of 0.4 has its power spread over four times its length,
  // which reads about 6 dB lower.
  const double length = std::max(window * sound.rate, static_cast<double>(sums.frames()));
  return sums.frames() == 0 ? silence
                            : lufs(sums.mean(0, sums.frames()) * static_cast<double>(sums.frames()) / length);
}

double sample_peak(const signal& sound) {
  float highest = 0;
  for (const float sample : sound.samples) highest = std::max(highest, std::abs(sample));
  return decibels(highest);
}

double true_peak(const signal& sound) {
  // Each point between two samples from the twelve samples around it, through a windowed sinc.
  constexpr int reach = 6;
  // Phase 0 is the sample itself; the others lie a quarter, a half and three quarters of the way
  // to the next.
  constexpr int phases = 4;
  std::array<std::array<double, 2 * reach>, phases> taps{};
  for (int phase = 0; phase < phases; ++phase) {
    for (int tap = 0; tap < 2 * reach; ++tap) {
      const double x = tap - reach + 1 - double(phase) / phases;
      const double sinc = x == 0 ? 1 : std::sin(pi * x) / (pi * x);
      // The raised cosine would reach zero at a distance of 7, just past the furthest tap at 6, so
      // the sinc fades out instead of being cut off.
      taps[phase][tap] = sinc * (0.5 + 0.5 * std::cos(pi * x / (reach + 1)));
    }
  }
  const auto channels = static_cast<std::ptrdiff_t>(sound.channels);
  const auto frames = static_cast<std::ptrdiff_t>(sound.frames());
  double highest = 0;
  for (std::ptrdiff_t channel = 0; channel < channels; ++channel) {
    for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
      for (int phase = 0; phase < phases; ++phase) {
        double value = 0;
        for (int tap = 0; tap < 2 * reach; ++tap) {
          // Negative in the first five frames, hence the signed types; samples beyond either end
          // count as zero.
          const std::ptrdiff_t from = frame + tap - reach + 1;
          if (from >= 0 && from < frames)
            value += taps[phase][tap] * sound.samples[from * channels + channel];
        }
        highest = std::max(highest, std::abs(value));
      }
    }
  }
  return decibels(highest);
}

double offset(const signal& sound) {
  if (sound.samples.empty()) return silence;
  // The 0.0 makes the running sum a double; a plain 0 would cut it to a whole number at each step.
  const double sum = std::accumulate(sound.samples.begin(), sound.samples.end(), 0.0);
  return decibels(std::abs(sum) / static_cast<double>(sound.samples.size()));
}

// Gives 1 for channels that move alike, about 0 for unrelated ones and -1 for opposites. Mono
// counts as 1, and so does a silent side, which would otherwise divide by zero.
double correlation(const signal& sound) {
  if (sound.channels < 2) return 1;
  const signal weighted = k_weighted(sound);
  const auto channels = static_cast<std::size_t>(sound.channels);
  double both = 0, left = 0, right = 0;
  for (std::size_t at = 0; at + 1 < weighted.samples.size(); at += channels) {
    const double l = weighted.samples[at], r = weighted.samples[at + 1];
    both += l * r, left += l * l, right += r * r;
  }
  return left > 0 && right > 0 ? both / std::sqrt(left * right) : 1;
}

// The decibels lost when the first two channels are averaged. The average goes back into both, so
// identical channels lose 0; with one side silent, two halves squared leave half the power, a loss
// of about 3.
double mono_loss(const signal& sound) {
  if (sound.channels < 2) return 0;
  signal summed = sound;
  const auto channels = static_cast<std::size_t>(sound.channels);
  for (std::size_t at = 0; at + 1 < summed.samples.size(); at += channels) {
    const float middle = (summed.samples[at] + summed.samples[at + 1]) / 2;
    summed.samples[at] = summed.samples[at + 1] = middle;
  }
  const power_sums stereo(k_weighted(sound));
  const power_sums mono(k_weighted(summed));
  if (stereo.frames() == 0) return 0;
  return lufs(stereo.mean(0, stereo.frames())) - lufs(mono.mean(0, mono.frames()));
}

signal high_passed(const signal& sound, double hertz) {
  const double k = std::tan(pi * hertz / sound.rate);
  // This q makes a Butterworth filter: flat above the corner and 3 dB down at `hertz`, which has
  // to be below half the rate.
  const double q = std::numbers::sqrt2 / 2;
  const double a0 = 1 + k / q + k * k;
  return filtered(sound, {{1 / a0, -2 / a0, 1 / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}});
}

// The share of the energy, from 0 to 1, that lies around the strongest frequency: near 1 for a
// steady pure tone, low for noise.
double strongest_partial(const signal& sound, double from, double window) {
  const signal stretch = sound.part(from, window);
  const std::size_t frames = stretch.frames();
  if (frames < 2) return 1;
  // A power of two for transform(), and at least four times the frames; the zeros that fill it up
  // space the bins more finely.
  std::size_t size = 1;
  while (size < 4 * frames) size <<= 1;
  std::vector<std::complex<double>> values(size);
  const auto channels = static_cast<std::size_t>(sound.channels);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    double sum = 0;
    for (std::size_t channel = 0; channel < channels; ++channel)
      sum += stretch.samples[frame * channels + channel];
    const double hann =
        0.5 - 0.5 * std::cos(2 * pi * static_cast<double>(frame) / static_cast<double>(frames - 1));
    values[frame] = sum * hann;
  }
  transform(values);
  // The input is real, so the upper half would only mirror this one. Bin 0 stays zero, which keeps
  // a constant offset from being taken for the peak.
  std::vector<double> energy(size / 2);
  for (std::size_t bin = 1; bin < energy.size(); ++bin) energy[bin] = std::norm(values[bin]);
  const auto peak = static_cast<std::size_t>(std::max_element(energy.begin(), energy.end()) - energy.begin());
  // A partial spreads over the window's main lobe, and a little more where its pitch glides.
  const double per_bin = sound.rate / static_cast<double>(size);
  // For 4800 frames at 48000 Hz the lobe reaches 20 Hz to either side. A peak at 1000 Hz allows
  // 120 Hz and so decides; one at 100 Hz allows 12, and the lobe decides.
  const double spread = std::max(2 * sound.rate / static_cast<double>(frames), 0.12 * double(peak) * per_bin);
  const auto reach = static_cast<std::size_t>(spread / per_bin);
  // The values are unsigned, so the comparison comes first to keep the difference from wrapping.
  const std::size_t low = peak > reach ? peak - reach : 1;
  const std::size_t high = std::min(energy.size(), peak + reach + 1);
  const double total = std::accumulate(energy.begin(), energy.end(), 0.0);
  const double held = std::accumulate(energy.begin() + static_cast<std::ptrdiff_t>(low),
                                      energy.begin() + static_cast<std::ptrdiff_t>(high), 0.0);
  return total > 0 ? held / total : 1;
}

}  // namespace hooplane::meter
