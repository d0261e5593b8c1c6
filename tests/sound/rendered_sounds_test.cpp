#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>

#include <iomanip>
#include <iostream>

#include "platform/asset_files.h"
#include "platform/mixer.h"
#include "studio/meter.h"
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

double decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

meter::signal measured(const decoded& sound) { return {sound.samples, sound.channels, rate}; }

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
    EXPECT_LE(decibels(peak(sound) * played) + mixer::master_db, -1)
        << info(clip).name << " at gain " << played;
    EXPECT_GE(decibels(rms(sound) * played), -36) << info(clip).name << " at gain " << played;
  }
}

// The seam is heard as a click when the wave jumps there further than it moves around it, and as a gap
// when the sound drops out on either side of it.
TEST_F(rendered_sounds, the_loops_come_round_without_a_seam) {
  for (const sound clip : every_sound()) {
    if (!loops(clip)) continue;
    const std::string_view name = info(clip).name;
    const decoded sound = decode(file_of(clip));
    if (info(clip).music) {
      EXPECT_GE(sound.seconds(), 40) << name;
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

/// Played at once with the release, so they tell the player how it was judged: the catch, the goal and the
/// miss.
constexpr sound timing_cues[] = {sound::attack_2, sound::wv_ball_goal, sound::wv_fail_ball};
constexpr sound clicks[] = {sound::wv_click, sound::wv_button_create};

template <std::size_t size>
bool among(const sound (&group)[size], sound clip) {
  return std::find(std::begin(group), std::end(group), clip) != std::end(group);
}

/// One row of the levels that the tests below hold every file to, for whoever masters the next sound.
void report(std::string_view name, const std::vector<std::pair<std::string_view, double>>& values) {
  std::ostringstream row;
  row << std::fixed << std::setprecision(1) << "| " << std::left << std::setw(22) << name;
  for (const auto& [label, value] : values) row << " | " << label << ' ' << value;
  std::cout << row.str() << " |\n";
}

class mastered_sounds : public rendered_sounds {
protected:
  /// The tracks' loudness as played, which the effects are heard against.
  double music_level() {
    double sum = 0;
    int count = 0;
    for (const sound clip : every_sound()) {
      if (!info(clip).music || is_jingle(clip)) continue;
      sum += meter::integrated(measured(decode(file_of(clip)))) + decibels(gain(clip));
      ++count;
    }
    return sum / count;
  }

  /// An effect's loudest tenth of a second on both speakers, at the gain it is played at, over the music.
  double over_music(sound clip, const meter::signal& sound) {
    if (!music_) music_ = music_level();
    return meter::loudest(sound.as_stereo(), 0.1) + decibels(gain(clip)) - *music_;
  }

private:
  std::optional<double> music_;
};

// Every track is as loud as a shop-bought game's, none of them jumps out of the others, and a phone's one
// speaker, which sums the channels, loses none of the tune.
TEST_F(mastered_sounds, the_tracks_are_equally_loud_below_the_ceiling_and_hold_up_on_one_speaker) {
  std::vector<std::pair<double, std::string_view>> loudness;
  for (const sound clip : every_sound()) {
    if (!info(clip).music) continue;
    const std::string_view name = info(clip).name;
    const meter::signal track = measured(decode(file_of(clip)));
    const double integrated = meter::integrated(track);
    const double peak = meter::true_peak(track);
    EXPECT_NEAR(integrated, -16, 1) << name;
    EXPECT_LE(peak, -1) << name;
    loudness.emplace_back(integrated, name);

    // Stretches of three seconds, overlapping by half; those well below the track are its pauses.
    double lowest_correlation = 1;
    double largest_loss = 0;
    double worst_at = 0;
    for (double from = 0; from + 3 <= track.seconds() + 1e-9; from += 1.5) {
      const meter::signal section = track.part(from, 3);
      if (meter::integrated(section) < integrated - 15) continue;
      const double loss = meter::mono_loss(section);
      lowest_correlation = std::min(lowest_correlation, meter::correlation(section));
      if (loss > largest_loss) largest_loss = loss, worst_at = from;
    }
    EXPECT_GE(lowest_correlation, 0.3) << name;
    EXPECT_LE(largest_loss, 1.5) << name << " from " << worst_at << " s";
    report(name, {{"LUFS", integrated},
                  {"dBTP", peak},
                  {"lowest L/R correlation", lowest_correlation},
                  {"largest mono loss LU", largest_loss}});
  }
  ASSERT_EQ(loudness.size(), 14u);
  const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
  EXPECT_LE(loudest->first - quietest->first, 2) << quietest->second << " against " << loudest->second;
}

// The sounds that judge a release stand clearly over the music and alike, the catch no quieter than the
// miss; nothing else drowns them, and a button's click is still heard over the music.
TEST_F(mastered_sounds, effects_sit_over_the_music_by_what_they_tell_the_player) {
  std::map<sound, double> lift;
  for (const sound clip : every_sound()) {
    if (info(clip).music) continue;
    const std::string_view name = info(clip).name;
    lift[clip] = over_music(clip, measured(decode(file_of(clip))));
    EXPECT_LE(lift[clip], 8) << name;
    if (among(timing_cues, clip)) {
      EXPECT_GE(lift[clip], 4) << name;
    }
    if (among(clicks, clip)) {
      EXPECT_GE(lift[clip], 3) << name;
    }
  }
  std::vector<double> cues;
  for (const sound clip : timing_cues) cues.push_back(lift[clip]);
  const auto [quietest, loudest] = std::minmax_element(cues.begin(), cues.end());
  EXPECT_LE(*loudest - *quietest, 2) << "between the catch, the goal and the miss";
  EXPECT_GE(lift[sound::attack_2], lift[sound::wv_fail_ball]) << "the catch under the miss";
}

// A phone's or a laptop's speaker plays next to nothing below 400 Hz: each effect keeps most of its
// loudest moment through it. A lone sine sounds thin and dull; an offset is headroom spent on nothing.
TEST_F(mastered_sounds, effects_carry_on_a_small_speaker_with_more_than_one_partial_and_no_offset) {
  for (const sound clip : every_sound()) {
    const std::string_view name = info(clip).name;
    const meter::signal sound = measured(decode(file_of(clip)));
    const double offset = meter::offset(sound);
    EXPECT_LE(offset, -60) << name;
    if (info(clip).music) continue;
    const double at = meter::loudest_at(sound, 0.1);
    const meter::signal moment = sound.part(at, 0.1).as_stereo();
    const double kept = meter::loudest(meter::high_passed(moment, 400), 0.1) - meter::loudest(moment, 0.1);
    const double partial = meter::strongest_partial(sound, at, 0.1);
    EXPECT_GE(kept, 10 * std::log10(0.7)) << name << " through a small speaker";
    EXPECT_LE(partial, 0.75) << name << " is one partial";
    report(name, {{"over the music LU", over_music(clip, sound)},
                  {"kept on a small speaker LU", kept},
                  {"strongest partial", partial},
                  {"offset dBFS", offset}});
  }
}

}  // namespace
}  // namespace hooplane
