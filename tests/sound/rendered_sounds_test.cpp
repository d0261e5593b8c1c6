#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>

#include "platform/asset_files.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

constexpr double rate = 44100;

/// A baked sound as SoX decodes it, each frame's channels side by side.
struct decoded {
  int channels = 1;
  std::vector<float> samples;

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  /// The channels' mean; wraps round, for looking across a loop's seam.
  double at(std::ptrdiff_t frame) const {
    const auto count = static_cast<std::ptrdiff_t>(frames());
    const auto index = static_cast<std::size_t>(((frame % count) + count) % count);
    double sum = 0;
    for (int channel = 0; channel < channels; ++channel)
      sum += samples[index * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
    return sum / channels;
  }
  double seconds() const { return static_cast<double>(frames()) / rate; }
};

std::string output_of(const std::string& command) {
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string said;
  char buffer[1 << 16];
  for (std::size_t count = 0; (count = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    said.append(buffer, count);
  return said;
}

/// `effects` are SoX effects applied on the way, such as a weighting filter.
decoded decode(const fs::path& file, const std::string& effects = "") {
  decoded sound;
  sound.channels = std::stoi(output_of("soxi -c '" + file.string() + "'"));
  const std::string bytes = output_of("sox '" + file.string() + "' -t f32 - " + effects);
  sound.samples.resize(bytes.size() / sizeof(float));
  std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
  return sound;
}

double peak(const decoded& sound) {
  float loudest = 0;
  for (const float sample : sound.samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

/// Of the channels' mean, less any constant offset, which is not heard.
double rms(const decoded& sound, std::ptrdiff_t from, std::ptrdiff_t count) {
  double sum = 0;
  for (std::ptrdiff_t frame = from; frame < from + count; ++frame) sum += sound.at(frame);
  const double mean = sum / static_cast<double>(count);
  double power = 0;
  for (std::ptrdiff_t frame = from; frame < from + count; ++frame)
    power += std::pow(sound.at(frame) - mean, 2);
  return std::sqrt(power / static_cast<double>(count));
}
double rms(const decoded& sound) { return rms(sound, 0, static_cast<std::ptrdiff_t>(sound.frames())); }

/// Of every channel's samples, as the ear adds up a stereo sound's power.
double power(const decoded& sound) {
  const double sum =
      std::accumulate(sound.samples.begin(), sound.samples.end(), 0.0,
                      [](double total, float sample) { return total + double(sample) * sample; });
  return std::sqrt(sum / static_cast<double>(sound.samples.size()));
}

double decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

fs::path file_of(sound clip) {
  const sound_info& about = info(clip);
  return asset_file(fs::path(about.music ? "music" : "sounds") / (std::string(about.name) + ".ogg"));
}

bool is_jingle(sound clip) { return clip == sound::sd_clear || clip == sound::sd_fail; }
bool loops(sound clip) { return (info(clip).music && !is_jingle(clip)) || clip == sound::wv_dangerous; }

std::vector<sound> every_sound() {
  std::vector<sound> all;
  for (std::size_t index = 0; index < sound_table().size(); ++index) all.push_back(static_cast<sound>(index));
  return all;
}

class rendered_sounds : public game_test {
protected:
  /// The gain that the game gives each sound with both switches on.
  double gain(sound clip) {
    if (!gains_applied_) {
      launch();
      step(2);
      gains_applied_ = true;
    }
    return run().audio.gain(clip);
  }

private:
  bool gains_applied_ = false;
};

TEST_F(rendered_sounds, every_sound_is_heard_and_none_clips_at_the_gain_it_is_played_at) {
  for (const sound clip : every_sound()) {
    const decoded sound = decode(file_of(clip));
    const double played = gain(clip);
    EXPECT_LE(decibels(peak(sound) * played), -1) << info(clip).name << " at gain " << played;
    EXPECT_GE(decibels(rms(sound) * played), -36) << info(clip).name << " at gain " << played;
  }
}

// The seam is heard as a click when the wave jumps there further than it moves around it, and as a gap
// when the sound drops out on either side of it.
TEST_F(rendered_sounds, the_loops_match_in_loudness_and_come_round_without_a_seam) {
  std::vector<std::pair<double, std::string_view>> loudness;
  for (const sound clip : every_sound()) {
    if (!loops(clip)) continue;
    const std::string_view name = info(clip).name;
    const decoded sound = decode(file_of(clip));
    if (info(clip).music) {
      EXPECT_GE(sound.seconds(), 40) << name;
      loudness.emplace_back(decibels(power(decode(file_of(clip), "highpass 100"))), name);
    }

    const auto near = static_cast<std::ptrdiff_t>(0.005 * rate);
    std::vector<double> steps;
    for (std::ptrdiff_t frame = -near; frame < near; ++frame) {
      if (frame != -1) steps.push_back(std::abs(sound.at(frame + 1) - sound.at(frame)));
    }
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 9 / 10),
                     steps.end());
    const double usual_step = steps[steps.size() * 9 / 10];
    EXPECT_LE(std::abs(sound.at(0) - sound.at(-1)), 3 * usual_step + 1e-4) << name;

    const auto window = static_cast<std::ptrdiff_t>(0.003 * rate);
    const double quiet = decibels(rms(sound)) - 30;
    EXPECT_GT(decibels(rms(sound, -window, window)), quiet) << name << " fades out before its end";
    EXPECT_GT(decibels(rms(sound, 0, window)), quiet) << name << " has a gap at its start";
  }
  ASSERT_EQ(loudness.size(), 12u);
  const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
  EXPECT_LE(loudest->first - quietest->first, 3) << quietest->second << " against " << loudest->second;
}

TEST_F(rendered_sounds, effects_and_jingles_start_at_once_and_end_in_silence) {
  // Heard many times a minute, so short.
  const sound frequent[] = {sound::wv_click,        sound::attack_2,      sound::wv_ball,
                            sound::wv_ball_goal,    sound::wv_ball_click, sound::wv_break_0,
                            sound::wv_button_create};
  for (const sound clip : every_sound()) {
    if (loops(clip)) continue;
    const std::string_view name = info(clip).name;
    const decoded sound = decode(file_of(clip));
    const auto first = static_cast<std::ptrdiff_t>(0.01 * rate);
    decoded opening = sound;
    opening.samples.resize(std::min(sound.samples.size(), static_cast<std::size_t>(first * sound.channels)));
    EXPECT_GE(decibels(peak(opening)), decibels(peak(sound)) - 20) << name << " is late";

    const auto last = static_cast<std::ptrdiff_t>(0.002 * rate);
    const auto end = static_cast<std::ptrdiff_t>(sound.frames());
    EXPECT_LE(decibels(rms(sound, end - last, last)), decibels(peak(sound)) - 30) << name << " stops short";
    if (std::find(std::begin(frequent), std::end(frequent), clip) != std::end(frequent)) {
      EXPECT_LE(sound.seconds(), 0.5) << name;
    }
    if (info(clip).music) {
      EXPECT_LE(sound.seconds(), 8) << name;
    }
  }
}

}  // namespace
}  // namespace hooplane
