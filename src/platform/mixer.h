#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/services.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the name is SDL_mixer's own.

namespace hooplane {

/// Plays the baked sounds through SDL_mixer. Without an audio device it plays nothing and says so once.
class mixer final : public audio_service {
public:
  /// The loudest gain that a sound may be given: full scale stands for it, so that it never clips.
  static constexpr double headroom = 3;
  static constexpr int voices = 24;
  static constexpr int buffer_frames = 512;

  mixer();
  mixer(const mixer&) = delete;
  mixer& operator=(const mixer&) = delete;
  ~mixer() override;

  void stop(sound clip) override;
  void stop_all() override;
  void set_gain(sound clip, double gain, std::chrono::milliseconds fade) override;

  /// Moves the fades on, and loads one more effect. Call it once a frame.
  void update(std::chrono::steady_clock::time_point now);

  bool silent() const { return !open_; }

  /// Holds every sound and the track where they are, or lets them play on.
  void hold(bool held);

  /// How many voices are sounding `clip` now (the streamed track counts as one).
  int voices_playing(sound clip) const;

private:
  struct fade {
    double from = 1;
    double to = 1;
    std::chrono::steady_clock::time_point start{};
    std::chrono::steady_clock::duration length{};

    double at(std::chrono::steady_clock::time_point now) const;
  };

  struct voice {
    sound clip{};
    int priority = 0;
    bool busy = false;
  };

  struct chunk_release {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct music_release {
    void operator()(_Mix_Music* music) const;
  };

  void start(sound clip, int priority, bool looping) override;
  void start_music(sound clip, bool looping);
  Mix_Chunk* effect(sound clip);
  int free_voice(int priority);
  double gain_now(sound clip) const;
  void apply_gain(sound clip);

  bool open_ = false;
  std::vector<std::unique_ptr<Mix_Chunk, chunk_release>>
      effects_;  ///< By sound; empty for the streamed tracks.
  /// Decoding every effect at once would hold up the first picture, so they come one a frame, each
  /// sooner if it is played first. All are in long before a quarter can start.
  std::size_t next_to_load_ = 0;
  std::vector<fade> gains_;  ///< By sound.
  std::array<voice, voices> voices_{};
  std::unique_ptr<_Mix_Music, music_release> music_;
  sound playing_music_{};
  bool music_on_ = false;
  std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
};

}  // namespace hooplane
