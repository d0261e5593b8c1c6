#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets.h"

namespace hooplane {

/// What the game asks of the machine that it runs on. The platform layer and the tests implement these.
class service {
public:
  service() = default;
  service(const service&) = delete;
  service& operator=(const service&) = delete;
  virtual ~service() = default;
};

class audio_service : public service {
public:
  /// With every voice busy, a sound takes the place of one whose priority is no higher than its own.
  void play(sound clip, int priority = 0) { start(clip, priority, false); }
  void loop(sound clip, int priority = 0) { start(clip, priority, true); }

  virtual void stop(sound clip) = 0;
  virtual void stop_all() = 0;

  /// Holds for every playing of the sound, now and later. May be above 1.
  virtual void set_gain(sound clip, double gain, std::chrono::milliseconds fade) = 0;

protected:
  virtual void start(sound clip, int priority, bool looping) = 0;
};

class clock_service : public service {
public:
  virtual std::chrono::system_clock::time_point now() const = 0;
};

enum class video_end { finished, skipped };

class video_service : public service {
public:
  /// Connects with the identifiers of the build. Harmless when connected already.
  virtual void connect() = 0;
  virtual bool ready() const = 0;

  /// Test videos are labelled as such and earn the game nothing from the network.
  virtual void set_test_mode(bool on) = 0;

  /// Starts a video if one is ready. The game's steps stop while it shows.
  virtual void show() = 0;

  /// How the last video ended; told once.
  virtual std::optional<video_end> take_result() = 0;
};

class interstitial_service : public service {
public:
  virtual void load() = 0;
  virtual bool loaded() const = 0;

  /// Shows the loaded advert, if there is one, and uses it up.
  virtual void show() = 0;
};

enum class leaderboard { normal, hell };

class game_service : public service {
public:
  virtual void post_score(leaderboard board, int score) = 0;

  /// `tier` counts from 0 through the build's list of achievement identifiers; `value` is what the game
  /// reports with it.
  virtual void post_achievement(int tier, int value) = 0;
  virtual void show_leaderboards() = 0;
};

enum class store_page { own_game, promoted, promoted_korean, quit_tile, quit_tile_korean };

class store_service : public service {
public:
  virtual void open(store_page page) = 0;
};

enum class language { english, japanese, korean };

struct device_info {
  language tongue = language::english;
  std::string os = "android";
  bool online = true;
};

constexpr language language_of(std::string_view code) {
  return code == "ja" ? language::japanese : code == "ko" ? language::korean : language::english;
}

/// Everything outside the game, borrowed for the game's lifetime.
struct services {
  audio_service& audio;
  clock_service& clock;
  video_service& videos;
  video_service& second_videos;  ///< Another network, which takes turns with the first for pets.
  interstitial_service& interstitials;
  game_service& games;
  store_service& store;
  device_info device;
};

}  // namespace hooplane
