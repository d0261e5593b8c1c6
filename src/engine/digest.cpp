/*
 * Folds bytes into a 64-bit state, eight at a time, and holds back an unfinished word until more
 * bytes or `value` arrive. How the input is split between calls does not change the result.
 */
#include "engine/digest.h"

#include <cstring>

namespace hooplane {
namespace {

constexpr std::size_t word = sizeof(std::uint64_t);

std::uint64_t mixed(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccd;
  value ^= value >> 33;
  value *= 0xc4ceb9fe1a85ec53;
  value ^= value >> 33;
  return value;
}

// Both multipliers are odd and the shifts form a rotation, so from one state two different words
// never fold to the same result.
std::uint64_t folded(std::uint64_t state, std::uint64_t next) {
  constexpr std::uint64_t odd = 0x9fb21c651e98df25;
  state ^= next * odd;
  return ((state << 29) | (state >> 35)) * 0xd6e8feb86659fd93;
}

std::uint64_t word_at(const char* bytes) {
  std::uint64_t value = 0;
  std::memcpy(&value, bytes, word);
  return value;
}

}  // namespace

void digest::add(std::string_view bytes) {
  length_ += bytes.size();
  if (!partial_.empty()) {
    const std::size_t taken = std::min(word - partial_.size(), bytes.size());
    partial_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    // Still short of a word, so `bytes` is used up.
    if (partial_.size() < word) return;
    state_ = folded(state_, word_at(partial_.data()));
    partial_.clear();
  }
  for (; bytes.size() >= word; bytes.remove_prefix(word)) state_ = folded(state_, word_at(bytes.data()));
  partial_.assign(bytes);
}

std::uint64_t digest::value() const {
  std::uint64_t last = 0;
  std::memcpy(&last, partial_.data(), partial_.size());
  // The last word is padded with zeros; folding in the length tells "a" from "a" followed by a
  // zero byte.
  return mixed(folded(folded(state_, last), length_));
}

std::string hex(std::uint64_t value) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string text(2 * word, '0');
  for (std::size_t at = text.size(); at-- > 0; value >>= 4) text[at] = digits[value & 0xf];
  return text;
}

}  // namespace hooplane
