#pragma once

#include <span>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/services.h"

namespace hooplane {

/// One value for each language: `title[tongue()]`.
template <class Value>
struct translated {
  Value english;
  Value japanese;
  Value korean;

  constexpr const Value& operator[](language tongue) const {
    return tongue == language::japanese ? japanese : tongue == language::korean ? korean : english;
  }
};

using phrase = translated<std::string_view>;

/// Stays on screen while the saves cannot be written.
inline constexpr phrase cannot_save{
    "Cannot save your progress. Trying again...",
    "進行状況をセーブできません。再試行中…",
    "진행 상황을 저장할 수 없습니다. 다시 시도하는 중...",
};

/// A picture with two frames has the Korean one first.
constexpr int language_frame(language tongue) { return tongue == language::korean ? 0 : 1; }

/// A lettered picture has three frames: English, Japanese and Korean.
constexpr int lettering_frame(language tongue) {
  return tongue == language::japanese ? 1 : tongue == language::korean ? 2 : 0;
}

/// A line of a pop-up's message, placed relative to the pop-up.
struct text_line {
  std::string_view text;
  vec2 offset{};
  double size = 1;
  align alignment = align::centre;
};

/// Each language breaks and places its lines in its own way.
using message = translated<std::span<const text_line>>;

/// Writes in the language's font. The style's scale multiplies each line's size.
void write_message(draw_list& out, const message& lines, language tongue, vec2 origin,
                   const text_style& style);

}  // namespace hooplane
