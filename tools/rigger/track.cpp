#include "track.h"

#include <algorithm>
#include <vector>

namespace hooplane::rigger {
namespace {

struct key {
  int step;
  double value;
};

double slope(key from, key to) { return (to.value - from.value) / (to.step - from.step); }

/// The harmonic mean of the slopes on both sides keeps a cubic between its keys.
double tangent(const std::vector<key>& keys, std::size_t index) {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const double before = slope(keys[index - 1], keys[index]);
  const double after = slope(keys[index], keys[index + 1]);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double hermite(const std::vector<key>& keys, std::size_t index, int step) {
  const key from = keys[index];
  const key to = keys[index + 1];
  const double span = to.step - from.step;
  const double t = (step - from.step) / span;
  const double lean = tangent(keys, index) * (1 - t) - tangent(keys, index + 1) * t;
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + lean * span * t * (1 - t);
}

}  // namespace

double track::smooth(int step) const {
  // A loop's keys are laid out for some laps either side, so that its ends join like any other two keys.
  const int laps = loops_ ? 2 : 0;
  std::vector<key> keys;
  for (int lap = -laps; lap <= laps; ++lap) {
    for (const auto& [at, value] : keys_) keys.push_back({at + lap * steps_, value});
  }
  if (loops_) step %= steps_;
  const auto next = std::ranges::upper_bound(keys, step, {}, &key::step);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return hermite(keys, next - keys.begin() - 1, step);
}

double track::stepped(int step, double initial) const {
  const auto next = keys_.upper_bound(loops_ ? step % steps_ : step);
  return next == keys_.begin() ? initial : std::prev(next)->second;
}

}  // namespace hooplane::rigger
