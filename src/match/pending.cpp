#include "match/controller.h"

namespace hooplane {

// The avatar's share of the controller: dressing, poses and the pet.
void basket_ball_sys::dress_shop_pet() {}

}  // namespace hooplane
