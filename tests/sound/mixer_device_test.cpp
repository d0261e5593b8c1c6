#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/mixer.h"
#include "support/game_test.h"

namespace hooplane {
namespace {

using namespace std::chrono_literals;

/// The real mixer on SDL's disk driver, which plays into a file in place of a sound card.
class mixer_device : public game_test {
protected:
  mixer_device() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (saves.path() / "speakers.raw").c_str(), 1);
  }
};

// The mixer hands the device a buffer at a time: what is mixed in one go is what the device was opened with.
TEST_F(mixer_device, opens_with_a_buffer_of_at_most_512_frames) {
  mixer speakers;
  ASSERT_FALSE(speakers.silent());
  std::atomic<int> longest{0};
  std::atomic<int> calls{0};
  struct heard {
    std::atomic<int>* longest;
    std::atomic<int>* calls;
  } hook{&longest, &calls};
  Mix_SetPostMix(
      [](void* about, Uint8* /*stream*/, int bytes) {
        auto* into = static_cast<heard*>(about);
        if (bytes > into->longest->load()) into->longest->store(bytes);
        into->calls->fetch_add(1);
      },
      &hook);
  const auto give_up = std::chrono::steady_clock::now() + 3s;
  while (calls.load() < 8 && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(5ms);
  Mix_SetPostMix(nullptr, nullptr);
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
  ASSERT_GE(calls.load(), 8);
  const int frame_bytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
  EXPECT_GT(longest.load(), 0);
  EXPECT_LE(longest.load() / frame_bytes, 512);
}

// With every voice busy a sound takes the place of one whose priority is no higher than its own, the lowest
// first; a sound of lower priority than all is dropped. A jingle sounds over the streamed track.
TEST_F(mixer_device, priorities_choose_the_voice_a_sound_replaces) {
  mixer speakers;
  ASSERT_FALSE(speakers.silent());
  // Two voices of each, the second a while after the first, so that it does not start the first over.
  const sound fill[] = {
      sound::attack_2,   sound::fever,         sound::wv_ball_click,    sound::wv_break_0,
      sound::wv_break_1, sound::wv_fail_ball,  sound::wv_stamp_1,       sound::wv_next_stage,
      sound::wv_clear,   sound::wv_best_score, sound::wv_button_create, sound::wv_dangerous};
  const auto start = std::chrono::steady_clock::now();
  for (const auto at : {start, start + 100ms}) {
    speakers.update(at);
    for (const sound clip : fill) {
      if (speakers.voices_sounding() < mixer::voices - 1) speakers.loop(clip, 2);
    }
  }
  speakers.loop(sound::wv_people, 1);
  const auto filling = [&] {
    int playing = 0;
    for (const sound clip : fill) playing += speakers.voices_playing(clip);
    return playing;
  };
  ASSERT_EQ(filling(), mixer::voices - 1);

  struct {
    sound clip;
    int priority;
    int filling;  ///< Voices of the filling left after it.
    int people;
    bool heard;
  } const cases[] = {
      {sound::wv_click, 0, mixer::voices - 1, 1, false},  // lower than every voice
      {sound::wv_ball, 2, mixer::voices - 1, 0, true},    // takes the crowd's, the lowest
      {sound::wv_door, 1, mixer::voices - 1, 0, false},   // everything left is above it
      {sound::attack, 2, mixer::voices - 2, 0, true},     // an equal priority gives way
  };
  for (const auto& each : cases) {
    speakers.play(each.clip, each.priority);
    EXPECT_EQ(speakers.voices_playing(each.clip) > 0, each.heard) << info(each.clip).name;
    EXPECT_EQ(filling(), each.filling) << info(each.clip).name;
    EXPECT_EQ(speakers.voices_playing(sound::wv_people), each.people) << info(each.clip).name;
  }

  speakers.stop_all();
  speakers.loop(sound::sd_opening, 1);
  speakers.play(sound::sd_fail);
  EXPECT_EQ(speakers.voices_playing(sound::sd_opening), 1);
  EXPECT_EQ(speakers.voices_playing(sound::sd_fail), 1);
  speakers.loop(sound::pl_sd_stage_hell_1);
  EXPECT_EQ(speakers.voices_playing(sound::sd_opening), 0);
  EXPECT_EQ(speakers.voices_playing(sound::pl_sd_stage_hell_1), 1);
}

// A gain is reached over its fade, on the voices playing and on those started later; the loudest volume
// stands for the gain of 3, which the master stage gives back.
TEST_F(mixer_device, a_fade_reaches_its_gain) {
  mixer speakers;
  ASSERT_FALSE(speakers.silent());
  const auto start = std::chrono::steady_clock::now();
  speakers.update(start);
  speakers.set_gain(sound::wv_dangerous, 0, 0ms);
  speakers.loop(sound::wv_dangerous);  // the first free voice, 0
  EXPECT_EQ(speakers.voice_volume(0), 0);

  speakers.set_gain(sound::wv_dangerous, 1.5, 100ms);
  speakers.update(start + 50ms);
  EXPECT_NEAR(speakers.voice_volume(0), MIX_MAX_VOLUME / 4, 1);
  speakers.update(start + 100ms);
  EXPECT_EQ(speakers.voice_volume(0), MIX_MAX_VOLUME / 2);
  speakers.update(start + 1s);
  EXPECT_EQ(speakers.voice_volume(0), MIX_MAX_VOLUME / 2);

  speakers.set_gain(sound::wv_dangerous, 3, 1ms);
  speakers.update(start + 1s + 1ms);
  EXPECT_EQ(speakers.voice_volume(0), MIX_MAX_VOLUME);
  speakers.play(sound::wv_dangerous);  // a later playing, on voice 1
  EXPECT_EQ(speakers.voice_volume(1), MIX_MAX_VOLUME);

  speakers.set_gain(sound::pl_sd_stage_normal_1, 1, 0ms);
  speakers.loop(sound::pl_sd_stage_normal_1);
  EXPECT_EQ(Mix_VolumeMusic(-1), (MIX_MAX_VOLUME + 1) / 3);
}

// Without a device the game plays on in silence: every call is harmless.
TEST_F(mixer_device, without_a_device_it_is_silent) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  mixer speakers;
  EXPECT_TRUE(speakers.silent());
  speakers.set_gain(sound::wv_ball, 3, 1ms);
  speakers.loop(sound::sd_opening, 1);
  speakers.loop(sound::wv_dangerous);
  speakers.play(sound::sd_fail);
  speakers.update(std::chrono::steady_clock::now());
  EXPECT_EQ(speakers.voices_playing(sound::wv_dangerous), 0);
  EXPECT_EQ(speakers.voices_playing(sound::sd_opening), 0);
  speakers.stop(sound::wv_dangerous);
  speakers.stop_all();
}

}  // namespace
}  // namespace hooplane
