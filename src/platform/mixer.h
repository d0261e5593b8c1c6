#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/services.h"
#include "platform/limiter.h"
#include "platform/voices.h"

struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the name is SDL_mixer's own.

namespace hooplane {

/// Plays the baked sounds: the tracks stream through SDL_mixer, the effects and jingles sound on voices of
/// our own, decoded once into 16 bits. Without an audio device it plays nothing and says so once.
///
/// The voices are mixed in floating point onto the track, each at its gain over `headroom`, in the steps of
/// SDL_mixer's volumes, which the track's gain takes too. The master stage gives that back and brings the
/// whole to `master_db`, where a track plays at about -20 LUFS, and a look-ahead limiter holds the sum under
/// `ceiling_db`: a gain of 3 is three times a gain of 1 until a pile of sounds reaches the ceiling, where the
/// limiter lowers them all together.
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
  /// How many voices are sounding anything, the streamed track not counted.
  int voices_sounding() const;
  /// A voice's volume, in SDL_mixer's steps up to its loudest, which stands for `headroom`; none while it
  /// is silent.
  int voice_volume(int slot) const;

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

  struct music_release {
    void operator()(_Mix_Music* music) const;
  };

  void start(sound clip, int priority, bool looping) override;
  void start_music(sound clip, bool looping);
  const sound_samples& effect(sound clip);
  /// Whether the voice in the slot is sounding still.
  bool sounding(int slot) const;
  int free_voice(int priority);
  /// A voice of `clip` that a new playing of it takes over, or -1 when it may have one more.
  int voice_of_same(sound clip) const;
  double duck_now(sound clip) const;
  void duck(std::chrono::steady_clock::time_point now);
  double gain_now(sound clip) const;
  void apply_gain(sound clip);

  /// What runs in the device's thread, after SDL_mixer has written the track.
  struct master {
    effect_voices sounding{voices};
    std::unique_ptr<limiter> holding;

    static void stage(void* self, unsigned char* stream, int bytes);
  };

  bool open_ = false;
  master master_;
  double ducked_ = 1;  ///< The gain of the track beneath a jingle.
  std::chrono::steady_clock::time_point ducking_at_{};
  std::vector<std::optional<sound_samples>> effects_;  ///< By sound; none for the streamed tracks.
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
