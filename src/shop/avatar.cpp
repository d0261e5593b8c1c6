#include "common/dressing.h"
#include "match/match.h"
#include "shop/pieces.h"

namespace hooplane {
namespace {

constexpr vec2 avatar_place{600, 680};

/// Stands beside the cards in what is tried on, else in what is worn, and keeps the stats of that outfit.
/// The menu's own pet keeps it company.
class shop_player final : public shop_piece {
public:
  ramp alpha{.rate = 0.1};

private:
  void on_create() override {
    depth = shop_layer::avatar;
    figure.play(animation::idle);
  }

  void on_step() override {
    const game_state& shared = state();
    if (shared.start_ok) write_outfit_stats(*this);
    alpha.advance();
    figure.advance();
    dress(figure, shown_outfit(shared));
    // The menu's own avatar waits off the court while this one is shown; it comes back by itself.
    if (shared.ui_shop_can) move_avatar_off_court(*this);
  }

  void on_draw(draw_list& out) override {
    if (!state().ui_shop_can) return;
    figure.draw(out, position, {.alpha = alpha.value});
  }

  skeleton figure{rig::avatar};
};

}  // namespace

void place_shop_avatar(game_ref game) { game.create<shop_player>(avatar_place); }

void fade_in_avatar(game_ref game) {
  for (shop_player& each : game.all<shop_player>()) each.alpha.value = 0;
}

}  // namespace hooplane
