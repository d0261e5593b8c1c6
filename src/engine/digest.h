#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hooplane {

/// A fast 64-bit digest of bytes, to tell a file that changed from the one that was written. It guards
/// against damage, not against tampering.
class digest {
public:
  void add(std::string_view bytes);
  std::uint64_t value() const;

  static std::uint64_t of(std::string_view bytes) {
    digest whole;
    whole.add(bytes);
    return whole.value();
  }

private:
  std::uint64_t state_ = 0x9e3779b97f4a7c15;
  std::uint64_t length_ = 0;
  std::string partial_;  ///< The bytes of the last word, until it is whole.
};

/// Sixteen lower-case hexadecimal digits.
std::string hex(std::uint64_t value);

}  // namespace hooplane
