#pragma once

#include "common/game_state.h"
#include "engine/draw_list.h"

namespace hooplane {

struct portrait_style {
  vec2 size{140, 140};  ///< The picture keeps its proportions within this.
  bool owned = true;    ///< An item that is not owned is shown in shadow.
  double alpha = 1;
};

/// Draws an item as its card shows it, without any backing, from the same art that the avatar wears.
void draw_portrait(draw_list& list, item_kind kind, int index, vec2 centre, const portrait_style& style = {});

/// Holds what the item's portrait shows, for a picture that is to show it.
void hold_portrait(draw_list& list, item_kind kind, int index);

}  // namespace hooplane
