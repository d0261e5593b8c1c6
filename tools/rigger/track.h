#pragma once

#include <map>

namespace hooplane::rigger {

/// One number over the steps of an animation, known at its keys.
class track {
public:
  track(int steps, bool loops) : steps_(steps), loops_(loops) {}

  void set(int step, double value) { keys_[step] = value; }

  /// Glides through the keys without overshooting them, easing wherever it turns round.
  double smooth(int step) const;
  /// The latest key's value; `initial` before the first.
  double stepped(int step, double initial) const;

private:
  int steps_;
  bool loops_;
  std::map<int, double> keys_;
};

}  // namespace hooplane::rigger
