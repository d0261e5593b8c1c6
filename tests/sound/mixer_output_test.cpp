#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <thread>

#include "match/match_test.h"
#include "platform/mixer.h"
#include "studio/meter.h"

namespace hooplane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr double rate = 44100;
constexpr auto step_length = std::chrono::duration<double>(1.0 / steps_per_second);
constexpr std::uintmax_t frame_bytes = 2 * sizeof(float);

/// What the game asked of the speakers in one step.
struct cue {
  int step = 0;
  sound clip{};
  enum { play, loop, stop } does = play;
};

/// A stereo recording of the mixer, as SDL's disk driver wrote it: the floating-point samples that the mixer
/// hands the device.
struct recording {
  std::vector<float> samples;
  std::vector<double> cue_seconds;  ///< Where each cue was given, by the samples written until then.

  double seconds() const { return static_cast<double>(samples.size()) / 2 / rate; }
  meter::signal signal() const { return {samples, 2, rate}; }

  /// The RMS, in dBFS, of both channels from `from` seconds on for `length` seconds.
  double level(double from, double length) const {
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * rate) * 2;
    const auto last = std::min(samples.size(), first + static_cast<std::size_t>(length * rate) * 2);
    if (last <= first) return -200;
    double power = 0;
    for (std::size_t at = first; at < last; ++at) power += std::pow(samples[at], 2);
    return 10 * std::log10(std::max(power / static_cast<double>(last - first), 1e-20));
  }

  double peak() const { return meter::sample_peak(signal()); }
};

class mixer_output : public match_test {
protected:
  /// Plays a run with the built-in player and keeps every start and stop of a sound, step by step.
  std::vector<cue> play_a_stretch(int steps) {
    start_run();
    wait_for_loading();
    run().set_auto(true);
    std::vector<cue> cues;
    std::set<sound> looping = run().audio.looping;
    for (const sound clip : looping) cues.push_back({0, clip, cue::loop});
    run().take_sounds();
    for (int at = 1; at <= steps; ++at) {
      state().hurt_gaze = state().hurt_gaze_max;
      step();
      const std::set<sound>& now = run().audio.looping;
      for (const sound clip : looping) {
        if (!now.contains(clip)) cues.push_back({at, clip, cue::stop});
      }
      for (const sound clip : run().take_sounds())
        cues.push_back({at, clip, now.contains(clip) ? cue::loop : cue::play});
      looping = now;
    }
    return cues;
  }

  /// Replays the cues through the real mixer, step by step in real time, into a file of raw samples.
  recording replay(const std::vector<cue>& cues, int steps, const std::map<sound, double>& gains = {}) {
    const std::string file = (saves.path() / "speakers.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    recording heard;
    {
      mixer speakers;
      if (speakers.silent()) return {};
      for (std::size_t index = 0; index < sound_table().size(); ++index) {
        const auto clip = static_cast<sound>(index);
        speakers.set_gain(clip, gains.contains(clip) ? gains.at(clip) : run().audio.gain(clip), 0ms);
      }
      // The driver keeps its own time, which drifts from the clock's: a step is taken once the file holds the
      // sound up to that step, so that the cues land where the game would have put them.
      std::vector<double> given;
      auto next = cues.begin();
      for (int at = 0; at <= steps; ++at) {
        const auto bytes = static_cast<std::uintmax_t>(at * step_length.count() * rate) * frame_bytes;
        const auto give_up = std::chrono::steady_clock::now() + 2s;
        std::error_code unknown;
        while (fs::file_size(file, unknown) < bytes && std::chrono::steady_clock::now() < give_up)
          std::this_thread::sleep_for(1ms);
        speakers.update(std::chrono::steady_clock::now());
        for (; next != cues.end() && next->step == at; ++next) {
          given.push_back(static_cast<double>(fs::file_size(file, unknown)) / frame_bytes / rate);
          if (next->does == cue::stop) speakers.stop(next->clip);
          if (next->does == cue::loop) speakers.loop(next->clip);
          if (next->does == cue::play) speakers.play(next->clip);
        }
      }
      std::this_thread::sleep_for(1s);
      heard.cue_seconds = given;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    heard.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(heard.samples.data(), bytes.data(), heard.samples.size() * sizeof(float));
    return heard;
  }
};

// A stretch of play as the speakers get it: the music at the level that a shop-bought game plays it at, the
// effects clearly above it, the whole held under the ceiling by the master stage.
TEST_F(mixer_output, play_has_music_at_its_level_with_the_effects_clearly_above_it) {
  constexpr int steps = 15 * steps_per_second;
  const std::vector<cue> cues = play_a_stretch(steps);
  std::vector<cue> music;
  std::copy_if(cues.begin(), cues.end(), std::back_inserter(music),
               [](const cue& each) { return info(each.clip).music; });
  ASSERT_FALSE(music.empty());
  const recording heard = replay(cues, steps);
  const recording music_alone = replay(music, steps);
  ASSERT_EQ(heard.cue_seconds.size(), cues.size());
  ASSERT_GT(heard.seconds(), steps / double(steps_per_second));
  ASSERT_GT(music_alone.seconds(), steps / double(steps_per_second));

  const double mix = meter::integrated(heard.signal());
  const double music_level = meter::integrated(music_alone.signal());
  std::cout << "| the mix in play | music LUFS " << music_level << " | mix LUFS " << mix << " | peak dBFS "
            << heard.peak() << " |\n";
  EXPECT_NEAR(music_level, -20, 1);
  EXPECT_NEAR(mix, -16, 2);
  EXPECT_LE(heard.peak(), -1);
  // Weighted as the ear hears, the effects stand out from the music.
  const recording weighted{meter::k_weighted(heard.signal()).samples, {}};
  const recording music_weighted{meter::k_weighted(music_alone.signal()).samples, {}};
  std::vector<double> lifts;
  // A loaded machine may give a cue late, so each is looked for where it was given. The music alone is
  // taken at its loudest over a little more, so that a drum hit beside the window cannot make an effect.
  const auto loudest = [](const recording& sound, double from, double until) {
    double level = -200;
    for (; from < until; from += 0.01) level = std::max(level, sound.level(from, 0.1));
    return level;
  };
  for (std::size_t index = 0; index < cues.size(); ++index) {
    if (info(cues[index].clip).music) continue;
    const double at = heard.cue_seconds[index];
    const double lift = loudest(weighted, at, at + 0.2) - loudest(music_weighted, at - 0.05, at + 0.25);
    lifts.push_back(lift);
    EXPECT_GT(lift, 1) << info(cues[index].clip).name << " at " << at << " s";
  }
  ASSERT_GT(lifts.size(), 4u);
  std::nth_element(lifts.begin(), lifts.begin() + static_cast<std::ptrdiff_t>(lifts.size() / 2), lifts.end());
  EXPECT_GT(lifts[lifts.size() / 2], 4) << "in the middle of " << lifts.size() << " effects";
}

// At a fever's height everything sounds at once: the fever, the crowd, a burst of taps, goals and bounces
// and the catch, over the music, and misses close on each other. The limiter holds all of it under the
// ceiling, and one sound never stacks on itself.
TEST_F(mixer_output, a_pile_of_effects_stays_under_the_ceiling) {
  const std::vector<cue> cues = play_a_stretch(1);
  std::vector<cue> pile(cues.begin(), cues.end());
  const sound burst[] = {
      sound::fever,        sound::wv_fever_people, sound::wv_ball_click, sound::wv_ball_goal,
      sound::wv_ball,      sound::attack_2,        sound::wv_ball_click, sound::wv_ball_goal,
      sound::wv_ball,      sound::wv_ball_click,   sound::attack,        sound::wv_break_1,
      sound::wv_ball_goal, sound::wv_ball_click,   sound::wv_ball,       sound::wv_people};
  int at = 5;
  for (const sound clip : burst) pile.push_back({at++, clip, cue::play});
  // Four misses two steps, 57 ms, apart.
  for (int miss = 0; miss < 4; ++miss) pile.push_back({at + miss * 2, sound::wv_fail_ball, cue::play});
  const recording heard = replay(pile, at + steps_per_second);
  ASSERT_FALSE(heard.samples.empty()) << "no disk audio driver";
  std::cout << "| a pile of effects | peak dBFS " << heard.peak() << " |\n";
  EXPECT_LE(heard.peak(), -1);
  EXPECT_GT(heard.level(0.2, 1), -30);
}

// A jingle that ends a run sounds over the track that the run leaves playing: the track comes down beneath
// it while it plays.
TEST_F(mixer_output, a_jingle_is_heard_well_above_the_track_beneath_it) {
  play_a_stretch(1);
  const std::vector<cue> cues = {{0, sound::pl_sd_stage_normal_1, cue::loop},
                                 {30, sound::sd_clear, cue::play}};
  constexpr int steps = 30 + 7 * steps_per_second;
  const recording jingle = replay(cues, steps, {{sound::pl_sd_stage_normal_1, 0}, {sound::sd_clear, 1}});
  const recording beneath = replay(cues, steps, {{sound::pl_sd_stage_normal_1, 1}, {sound::sd_clear, 0}});
  ASSERT_FALSE(jingle.samples.empty()) << "no disk audio driver";
  const double from = jingle.cue_seconds[1];
  const double length = 3;
  const double over = meter::integrated(jingle.signal().part(from, length)) -
                      meter::integrated(beneath.signal().part(from, length));
  std::cout << "| sd_clear over the track | LU " << over << " |\n";
  EXPECT_GE(over, 6);
  EXPECT_GT(meter::integrated(beneath.signal().part(from + 5.5, 1)),
            meter::integrated(beneath.signal().part(from, length)) + 6)
      << "the track did not come back";
}

}  // namespace
}  // namespace hooplane
