/*
 * Finds how long a MIDI file plays: one walk over its bytes gathers tempo changes from the tracks
 * into a map keyed by tick, along with the bar length and the furthest tick reached. The seconds
 * are added up only after the last track, since a tempo change in one track holds for the others
 * too.
 */
#include <algorithm>
#include <cstdint>
#include <map>

#include "studio.h"

namespace hooplane::studio {
namespace {

// Holds references, so the bytes and the path must outlive it.
class reader {
public:
  reader(const std::string& data, const fs::path& file) : data_(data), file_(file) {}

  std::uint8_t byte() {
    if (at_ >= data_.size()) throw source_error(file_, "the MIDI file ends early");
    return static_cast<std::uint8_t>(data_[at_++]);
  }
  // The most significant byte comes first: 0x01 0xE0 gives 480.
  std::uint32_t number(int bytes) {
    std::uint32_t value = 0;
    for (int each = 0; each < bytes; ++each) value = value << 8 | byte();
    return value;
  }
  // Seven bits a byte, with the top bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200.
  std::uint32_t variable() {
    std::uint32_t value = 0;
    for (int each = 0; each < 4; ++each) {
      const std::uint8_t part = byte();
      value = value << 7 | (part & 0x7f);
      if (!(part & 0x80)) return value;
    }
    throw source_error(file_, "a MIDI length runs over four bytes");
  }
  void expect(std::string_view tag) {
    if (data_.compare(at_, tag.size(), tag) != 0)
      throw source_error(file_, "no " + std::string(tag) + " chunk");
    at_ += tag.size();
  }
  void skip(std::size_t count) { at_ += count; }
  std::size_t at() const { return at_; }
  void seek(std::size_t at) { at_ = at; }

private:
  const std::string& data_;
  const fs::path& file_;
  std::size_t at_ = 0;
};

}  // namespace

double midi_seconds(const fs::path& file) {
  const std::string data = read_file(file);
  reader in(data, file);
  in.expect("MThd");
  in.skip(4 + 2);
  const std::uint32_t tracks = in.number(2);
  const std::uint32_t division = in.number(2);
  if (division & 0x8000) throw source_error(file, "time code divisions are not supported");

  // The standard's default of 500,000 microseconds a quarter note, which a change at tick 0
  // replaces.
  std::map<std::uint64_t, std::uint32_t> tempo{{0, 500'000}};
  std::uint64_t bar = 4ull * division;
  std::uint64_t end = 0;
  for (std::uint32_t track = 0; track < tracks; ++track) {
    in.expect("MTrk");
    const std::size_t next = in.at() + 4 + in.number(4);
    std::uint64_t tick = 0;
    std::uint8_t status = 0;
    while (in.at() < next) {
      tick += in.variable();
      std::uint8_t first = in.byte();
      if (first == 0xff) {
        const std::uint8_t type = in.byte();
        const std::uint32_t length = in.variable();
        if (type == 0x51 && length == 3) {
          tempo[tick] = in.number(3);
        } else if (type == 0x58 && length == 4) {
          const std::uint32_t beats = in.byte();
          // The unit is stored as a power of two: 6/8 comes as 6 and 3, and at 480 ticks a quarter
          // its bar is 4 * 480 * 6 / 8 = 1440 ticks.
          const std::uint32_t unit = 1u << in.byte();
          bar = 4ull * division * beats / unit;
          in.skip(2);
        } else {
          in.skip(length);
        }
        if (type == 0x2f) break;
      } else if (first == 0xf0 || first == 0xf7) {
        in.skip(in.variable());
      } else {
        // Without its top bit set, this byte is already the first data byte of an event that
        // reuses the last status.
        if (first & 0x80) {
          status = first;
          first = in.byte();
        }
        const int kind = status >> 4;
        // Program changes and channel pressure have a single data byte, already read.
        if (kind != 0xc && kind != 0xd) in.byte();
      }
    }
    end = std::max(end, tick);
    in.seek(next);
  }
  // Tracks end a few ticks after their last bar.
  end -= end % bar;

  double seconds = 0;
  for (auto change = tempo.begin(); change != tempo.end() && change->first < end; ++change) {
    const auto following = std::next(change);
    const std::uint64_t until = following == tempo.end() ? end : std::min(end, following->first);
    // At 480 ticks a quarter and the default tempo, 1920 ticks add 4 * 0.5 = 2 seconds.
    seconds += static_cast<double>(until - change->first) / division * change->second / 1e6;
  }
  return seconds;
}

}  // namespace hooplane::studio
