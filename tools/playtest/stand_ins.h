/*
 * Stands in for the sound, time and store services, so that a game can run without devices and be
 * asked afterwards what it did. Started sounds and opened store pages pile up in public lists in
 * the order they came, and time is a start plus a count of steps.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/calendar.h"
#include "engine/services.h"

namespace hooplane {

/// Makes no noise, and remembers what it was asked to play.
class recorded_audio final : public audio_service {
public:
  std::vector<sound> started;
  std::set<sound> looping;

  double gain(sound clip) const { return gains_.contains(clip) ? gains_.at(clip) : 1; }

  void stop(sound clip) override { looping.erase(clip); }
  void stop_all() override { looping.clear(); }
  void set_gain(sound clip, double gain, std::chrono::milliseconds /*fade*/) override { gains_[clip] = gain; }

private:
  void start(sound clip, int /*priority*/, bool loops) override {
    // A loop lands in both: started keeps the history, while looping holds what has not been
    // stopped since.
    started.push_back(clip);
    if (loops) looping.insert(clip);
  }

  std::map<sound, double> gains_;
};

/// Moves only with the game's steps, or when it is told to.
class stepped_clock final : public clock_service {
public:
  explicit stepped_clock(std::int64_t unix_seconds) : start_(std::chrono::seconds(unix_seconds)) {}

  void tick() { ++elapsed_; }
  void skip(std::chrono::seconds time) { elapsed_ += time; }

  std::chrono::system_clock::time_point now() const override {
    return start_ + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed_);
  }

private:
  std::chrono::system_clock::time_point start_;
  // Counting whole steps keeps rounding from adding up: at 60 steps a second, 3 steps would read
  // as 50 ms, not three times 16.
  std::chrono::duration<std::int64_t, std::ratio<1, steps_per_second>> elapsed_{};
};

class recorded_store final : public store_service {
public:
  std::vector<store_page> opened;

  void open(store_page page) override { opened.push_back(page); }
};

}  // namespace hooplane
