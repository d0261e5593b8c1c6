/*
 * Turns the item numbers of an outfit into skins, slots and a ball on a skeleton. `dress` chooses
 * between loose pieces and a whole set, and both ways set the skin and the ball, so an avatar can
 * switch between them. The pet slot is left to `show_pet`.
 */
#include "common/dressing.h"

#include "generated/sprites.h"

namespace hooplane {
namespace {

void dress_in_pieces(skeleton& avatar, const outfit& clothes) {
  avatar.set_skin(skin::base);
  avatar.attach(slot::hair, clothes.hair);
  avatar.attach(slot::head, clothes.head);
  avatar.attach(slot::body1, clothes.shirt);
  avatar.attach(slot::body2, clothes.shirt);
  avatar.set_prop(sprite::spr_ball);
}

// Set 0 takes the second skin of the rig. A number out of range returns before anything is
// touched, so the avatar keeps its whole look.
void dress_in_set(skeleton& avatar, int set) {
  // The rig lists the sets in the order of their numbers, after the base skin.
  const auto sets = info(rig::avatar).skins.subspan(1);
  if (set < 0 || set >= std::ssize(sets)) return;
  avatar.set_skin(sets[set].id);
  for (const slot piece : {slot::hair, slot::head, slot::body1, slot::body2}) avatar.detach(piece);
  avatar.set_prop(sprite::spr_set_ball, set);
}

}  // namespace

outfit worn_outfit(const game_state& state) {
  return {state.hair_select_on, state.head_select_on, state.shirt_select_on, state.set_select_on};
}

void dress(skeleton& avatar, const outfit& clothes) {
  if (clothes.set == no_item) return dress_in_pieces(avatar, clothes);
  dress_in_set(avatar, clothes.set);
}

skeleton dressed_avatar(const outfit& clothes) {
  skeleton avatar(rig::avatar);
  dress(avatar, clothes);
  return avatar;
}

void show_pet(skeleton& figure, int pet) {
  if (pet == no_item) return figure.detach(slot::pet);
  figure.attach(slot::pet, pet);
}

}  // namespace hooplane
