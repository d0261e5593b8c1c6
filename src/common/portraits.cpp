/*
 * Draws shop items by posing a temporary skeleton and fitting a frame around the relevant part of
 * it into the requested size. Drawing and holding share `sitting_for`, so both work from the same
 * figure.
 */
#include "common/portraits.h"

#include <algorithm>

#include "common/dressing.h"

namespace hooplane {
namespace {

constexpr colour in_shadow = colour::hex(0x9a90b8);

struct sitting {
  skeleton figure;
  rect frame;  ///< What the picture takes in, around the figure's origin.
};

skeleton posed(const outfit& clothes, animation pose) {
  skeleton avatar = dressed_avatar(clothes);
  avatar.play(pose);
  return avatar;
}

// Avatar frames are measured from the feet, then shifted by `avatar_feet` to the skeleton's
// origin; the pet rig needs no shift.
sitting sitting_for(item_kind kind, int index) {
  constexpr rect around_head = rect{-82, -244, 72, -86} + avatar_feet;
  constexpr rect around_body = rect{-68, -122, 68, 6} + avatar_feet;
  constexpr rect around_figure = rect{-100, -250, 88, 4} + avatar_feet;
  constexpr rect around_pet{-54, -102, 54, 6};

  switch (kind) {
    case item_kind::hair: {
      skeleton avatar = posed({.hair = index}, animation::portrait_head);
      // An outfit with only hair named still wears head 0, which is taken off here.
      avatar.detach(slot::head);
      return {avatar, around_head};
    }
    case item_kind::head: return {posed({.head = index}, animation::portrait_head), around_head};
    case item_kind::shirt: return {posed({.shirt = index}, animation::portrait_shirt), around_body};
    case item_kind::set: return {posed({.set = index}, animation::portrait), around_figure};
    case item_kind::pet: break;
  }
  skeleton pet(rig::pet, skin::base, animation::portrait);
  show_pet(pet, index);
  return {pet, around_pet};
}

}  // namespace

void draw_portrait(draw_list& list, item_kind kind, int index, vec2 centre, const portrait_style& style) {
  const auto [figure, frame] = sitting_for(kind, index);
  const vec2 extent{frame.width(), frame.height()};
  // The smaller ratio keeps the whole frame inside. A pet's 108 by 108 frame in 140 by 140 gives
  // about 1.3; its middle lies at y -48, so the origin is drawn about 62 below `centre`.
  const double scale = std::min(style.size.x / extent.x, style.size.y / extent.y);
  figure.draw(list, centre - (frame.top_left() + extent / 2) * scale,
              {.scale = scale, .tint = style.owned ? colours::white : in_shadow, .alpha = style.alpha});
}

void hold_portrait(draw_list& list, item_kind kind, int index) { sitting_for(kind, index).figure.hold(list); }

}  // namespace hooplane
