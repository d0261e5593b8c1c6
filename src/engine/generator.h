#pragma once

#include <cstdint>
#include <iterator>

namespace hooplane {

/// SplitMix64. Unlike the standard distributions it gives the same numbers with every compiler.
class generator {
public:
  explicit generator(std::uint64_t seed) : state_(seed) {}

  /// Both ends are included.
  int integer(int low, int high) {
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
  }

  double real(double low, double high) {
    return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
  }

  bool coin() { return integer(0, 1) == 1; }

  /// The game's chance test: a draw from 0 to 100 that wins when it is at most `threshold`.
  bool chance(int threshold) { return integer(0, 100) <= threshold; }

  template <class Choices>
  auto pick(const Choices& choices) {
    return std::data(choices)[integer(0, static_cast<int>(std::size(choices)) - 1)];
  }

  /// Mixes `entropy` in without forgetting the past, so two stirs in one instant still differ.
  void stir(std::uint64_t entropy) { state_ = next() ^ entropy; }

private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace hooplane
