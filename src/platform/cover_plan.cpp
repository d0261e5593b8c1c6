/*
 * Works out which pixels of an item stay visible once later opaque art is drawn over it. Items
 * come in through add in drawing order, then plan walks them backwards, gathering the covers drawn
 * later and cutting them out of the item's reach. The surviving rectangles of all items share one
 * list, in which an item records its offset and count. The spans that parts gives out point into
 * that list, so they last until the next plan or clear.
 */
#include "platform/cover_plan.h"

#include <algorithm>

namespace hooplane {
namespace {

long area_of(const SDL_Rect& r) { return SDL_RectEmpty(&r) ? 0 : long{r.w} * r.h; }

SDL_Rect overlap(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect shared{};
  return SDL_IntersectRect(&a, &b, &shared) == SDL_TRUE ? shared : SDL_Rect{};
}

/// What of `from` lies outside `hole`: the rows above and below it whole, and beside it the rest.
void add_outside(const SDL_Rect& from, const SDL_Rect& hole, std::vector<SDL_Rect>& into) {
  const SDL_Rect shared = overlap(from, hole);
  if (SDL_RectEmpty(&shared)) {
    into.push_back(from);
    return;
  }
  const int bottom = from.y + from.h;
  const int right = from.x + from.w;
  const int hole_bottom = shared.y + shared.h;
  const int hole_right = shared.x + shared.w;
  // Hole {20, 30, 40, 50} in {0, 0, 100, 100} leaves {0, 0, 100, 30}, {0, 80, 100, 20}, {0, 30,
  // 20, 50} and {60, 30, 40, 50}: 8000 pixels, without overlap.
  if (shared.y > from.y) into.push_back({from.x, from.y, from.w, shared.y - from.y});
  if (hole_bottom < bottom) into.push_back({from.x, hole_bottom, from.w, bottom - hole_bottom});
  if (shared.x > from.x) into.push_back({from.x, shared.y, shared.x - from.x, shared.h});
  if (hole_right < right) into.push_back({hole_right, shared.y, right - hole_right, shared.h});
}

}  // namespace

void cover_plan::clear() {
  items_.clear();
  parts_.clear();
}

void cover_plan::add(const SDL_Rect& reach, const SDL_Rect& covers) { items_.push_back({reach, covers}); }

void cover_plan::plan() {
  parts_.clear();
  std::vector<SDL_Rect> covers_after;
  std::vector<SDL_Rect> kept;
  std::vector<SDL_Rect> tried;
  for (auto each = items_.rbegin(); each != items_.rend(); ++each) {
    item& drawn = *each;
    drawn.cut = false;
    if (!SDL_RectEmpty(&drawn.reach)) {
      std::vector<SDL_Rect> over;
      for (const SDL_Rect& cover : covers_after)
        if (area_of(overlap(cover, drawn.reach)) >= least_hidden) over.push_back(cover);
      // The widest first, so that the few parts allowed go to what hides the most.
      std::ranges::sort(over, std::greater{},
                        [&](const SDL_Rect& r) { return area_of(overlap(r, drawn.reach)); });
      kept.assign(1, drawn.reach);
      for (const SDL_Rect& cover : over) {
        // Counted again over what is left, since wider covers may already have taken the same
        // pixels.
        long hidden = 0;
        for (const SDL_Rect& part : kept) hidden += area_of(overlap(part, cover));
        if (hidden < least_hidden) continue;
        tried.clear();
        for (const SDL_Rect& part : kept) add_outside(part, cover, tried);
        // Skipping a cover merely draws some hidden pixels; a narrower one may still fit the
        // limit.
        if (tried.size() > most_parts) continue;
        kept.swap(tried);
        drawn.cut = true;
      }
      // A cut item with no parts left is wholly hidden, unlike an uncut one.
      if (drawn.cut) {
        drawn.first_part = parts_.size();
        drawn.part_count = kept.size();
        parts_.insert(parts_.end(), kept.begin(), kept.end());
      }
    }
    // Added after the item's own cutting, so that it does not hide itself.
    if (!SDL_RectEmpty(&drawn.covers)) covers_after.push_back(drawn.covers);
  }
}

std::optional<std::span<const SDL_Rect>> cover_plan::parts(std::size_t index) const {
  if (index >= items_.size() || !items_[index].cut) return std::nullopt;
  const item& drawn = items_[index];
  return std::span(parts_).subspan(drawn.first_part, drawn.part_count);
}

}  // namespace hooplane
