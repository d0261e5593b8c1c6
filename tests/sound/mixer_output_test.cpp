#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

#include "match/match_test.h"
#include "platform/mixer.h"

namespace hooplane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr double rate = 44100;
constexpr auto step_length = std::chrono::duration<double>(1.0 / steps_per_second);

/// What the game asked of the speakers in one step.
struct cue {
  int step = 0;
  sound clip{};
  enum { play, loop, stop } does = play;
};

/// A stereo recording of the mixer, as SDL's disk driver wrote it.
struct recording {
  std::vector<std::int16_t> samples;
  std::vector<double> cue_seconds;  ///< Where each cue was given, by the samples written until then.

  double seconds() const { return static_cast<double>(samples.size()) / 2 / rate; }

  /// The RMS, in dBFS, of both channels from `from` seconds on for `length` seconds.
  double level(double from, double length) const {
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * rate) * 2;
    const auto last = std::min(samples.size(), first + static_cast<std::size_t>(length * rate) * 2);
    if (last <= first) return -200;
    double power = 0;
    for (std::size_t at = first; at < last; ++at) power += std::pow(samples[at] / 32768.0, 2);
    return 10 * std::log10(std::max(power / static_cast<double>(last - first), 1e-20));
  }

  int clipped() const {
    return static_cast<int>(std::count_if(samples.begin(), samples.end(),
                                          [](std::int16_t s) { return s >= 32767 || s <= -32767; }));
  }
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
  recording replay(const std::vector<cue>& cues, int steps) {
    const std::string file = (saves.path() / "speakers.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    recording heard;
    {
      mixer speakers;
      if (speakers.silent()) return {};
      for (std::size_t index = 0; index < sound_table().size(); ++index) {
        const auto clip = static_cast<sound>(index);
        speakers.set_gain(clip, run().audio.gain(clip), 0ms);
      }
      // The driver keeps its own time, which drifts from the clock's: a step is taken once the file holds the
      // sound up to that step, so that the cues land where the game would have put them.
      std::vector<double> given;
      auto next = cues.begin();
      for (int at = 0; at <= steps; ++at) {
        const auto bytes = static_cast<std::uintmax_t>(at * step_length.count() * rate) * 4;
        const auto give_up = std::chrono::steady_clock::now() + 2s;
        std::error_code unknown;
        while (fs::file_size(file, unknown) < bytes && std::chrono::steady_clock::now() < give_up)
          std::this_thread::sleep_for(1ms);
        speakers.update(std::chrono::steady_clock::now());
        for (; next != cues.end() && next->step == at; ++next) {
          given.push_back(static_cast<double>(fs::file_size(file, unknown)) / 4 / rate);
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
    heard.samples.resize(bytes.size() / sizeof(std::int16_t));
    std::memcpy(heard.samples.data(), bytes.data(), heard.samples.size() * sizeof(std::int16_t));
    return heard;
  }
};

// The effects of a stretch of play stand out from the music: in the moment after each starts, the sound is
// clearly louder than the same stretch with the music alone.
TEST_F(mixer_output, play_has_music_with_the_effects_clearly_above_it) {
  constexpr int steps = 8 * steps_per_second;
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

  EXPECT_EQ(heard.clipped(), 0);
  EXPECT_GT(music_alone.level(0, music_alone.seconds()), -40);
  std::vector<double> lifts;
  // A loaded machine may give a cue late, so each is looked for where it was given. The music alone is
  // taken at its loudest over a little more, so that a drum hit beside the window cannot make an effect.
  const auto loudest = [](const recording& sound, double from, double until) {
    double level = -200;
    for (; from < until; from += 0.005) level = std::max(level, sound.level(from, 0.02));
    return level;
  };
  for (std::size_t index = 0; index < cues.size(); ++index) {
    if (info(cues[index].clip).music) continue;
    const double at = heard.cue_seconds[index];
    const double lift = loudest(heard, at, at + 0.2) - loudest(music_alone, at - 0.05, at + 0.25);
    lifts.push_back(lift);
    EXPECT_GT(lift, 3) << info(cues[index].clip).name << " at " << at << " s";
  }
  ASSERT_GT(lifts.size(), 4u);
  std::nth_element(lifts.begin(), lifts.begin() + static_cast<std::ptrdiff_t>(lifts.size() / 2), lifts.end());
  EXPECT_GT(lifts[lifts.size() / 2], 6) << "in the middle of " << lifts.size() << " effects";
}

// At a fever's height everything sounds at once: the fever, the crowd, a burst of taps, goals and bounces
// and the catch, over the music. The mixer's headroom holds all of it.
TEST_F(mixer_output, a_pile_of_effects_does_not_distort) {
  const std::vector<cue> cues = play_a_stretch(1);
  std::vector<cue> pile(cues.begin(), cues.end());
  const sound burst[] = {
      sound::fever,        sound::wv_fever_people, sound::wv_ball_click, sound::wv_ball_goal,
      sound::wv_ball,      sound::attack_2,        sound::wv_ball_click, sound::wv_ball_goal,
      sound::wv_ball,      sound::wv_ball_click,   sound::attack,        sound::wv_break_1,
      sound::wv_ball_goal, sound::wv_ball_click,   sound::wv_ball,       sound::wv_people};
  int at = 5;
  for (const sound clip : burst) pile.push_back({at++, clip, cue::play});
  const recording heard = replay(pile, at + steps_per_second);
  ASSERT_FALSE(heard.samples.empty()) << "no disk audio driver";
  EXPECT_EQ(heard.clipped(), 0);
  EXPECT_GT(heard.level(0.2, 1), -30);
}

}  // namespace
}  // namespace hooplane
