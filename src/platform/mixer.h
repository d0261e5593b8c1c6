#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/services.h"
#include "platform/limiter.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the name is SDL_mixer's own.

namespace hooplane {

/// Plays the baked sounds through SDL_mixer. Without an audio device it plays nothing and says so once.
///
/// The voices are mixed in floating point, each at its gain over `headroom`, which SDL_mixer's volumes reach
/// at most. The master stage gives that back and brings the whole to `master_db`, where a track plays at
/// about -20 LUFS, and a look-ahead limiter holds the sum under `ceiling_db`: a gain of 3 is three times a
/// gain of 1 until a pile of sounds reaches the ceiling, where the limiter lowers them all together.
class mixer final : public audio_service {
public:
  static constexpr double headroom = 3;
  static constexpr double master_db = -3.5;
  static constexpr double ceiling_db = -1.2;
  static constexpr int voices = 24;
  static constexpr int buffer_frames = 512;
  /// One sound sounds on at most this many voices; played again this soon, it starts over instead.
  static constexpr int voices_of_one_sound = 2;
  static constexpr std::chrono::milliseconds repeat{60};
  /// The track beneath a jingle is lowered by this much while the jingle plays.
  static constexpr double beneath_jingle_db = -12;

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
    std::chrono::steady_clock::time_point started{};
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
  /// A voice of `clip` that a new playing of it takes over, or -1 when it may have one more.
  int voice_of_same(sound clip) const;
  double duck_now(sound clip) const;
  void duck(std::chrono::steady_clock::time_point now);
  double gain_now(sound clip) const;
  void apply_gain(sound clip);

  bool open_ = false;
  std::unique_ptr<limiter> master_;  ///< Runs in the device's thread.
  double ducked_ = 1;                ///< The gain of the track beneath a jingle.
  std::chrono::steady_clock::time_point ducking_at_{};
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
