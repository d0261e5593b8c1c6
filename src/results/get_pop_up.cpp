#include "results/get_pop_up.h"

#include <string>

#include "common/fonts.h"
#include "common/object.h"
#include "common/overlay.h"
#include "common/portraits.h"

namespace hooplane {
namespace {

struct get_timing {
  int unseen;  ///< Steps before it grows.
  int shown;   ///< Steps from then until it fades.
};

/// Waits unseen, grows over a dimmed screen, shows what was won, and fades away.
class get_pop_up : public object {
public:
  get_pop_up(const stage_present& won, get_timing timing) : what(won), timing(timing) {}

private:
  void on_create() override {
    depth = layer::pop_ups;
    grow.start(timing.unseen);
  }

  void on_step() override {
    if (growing) scale.advance();
    if (fading) alp.advance();
    if (fading && alp.done()) remove();
  }

  void on_draw(draw_list& out) override {
    // Each hairstyle has a page of its own, which decodes while the pop-up waits unseen.
    if (what.hair != no_item) hold_portrait(out, item_kind::hair, what.hair);
    if (what.set != no_item) hold_portrait(out, item_kind::set, what.set);
    if (!above(scale.value, 0.1)) return;
    dim(out, 0.7);
    const double size = scale.value;
    const double alpha = alp.value;
    out.draw(sprite::spr_reward_bonus_eff, position, {.scale = size, .alpha = alpha});
    const vec2 prize = position + vec2{0, -110} * size;
    if (what.hair != no_item)
      draw_portrait(out, item_kind::hair, what.hair, prize, {.size = vec2{150, 150} * size, .alpha = alpha});
    if (what.set != no_item)
      draw_portrait(out, item_kind::set, what.set, prize, {.size = vec2{190, 190} * size, .alpha = alpha});
    if (what.money > 0) {
      out.draw(sprite::spr_ach_moneys, prize, {.scale = 1.4 * size, .alpha = alpha});
      out.write(f_stage, std::to_string(what.money), position + vec2{0, -20} * size,
                {.alignment = align::centre, .scale = 1.5 * size, .alpha = alpha, .outline = colours::ink});
    }
    out.write(f_stage, "Get!", position + vec2{0, 82} * size,
              {.alignment = align::centre, .scale = 1.6 * size, .alpha = alpha});
  }

  stage_present what;
  get_timing timing;
  ramp scale{};
  ramp alp{.value = 1, .rate = 0.08, .goal = 0};
  bool growing = false;  ///< `scale_check`
  bool fading = false;   ///< `alp_check`
  timer grow{*this, [this] {
               growing = true;
               fade.start(timing.shown);
             }};
  timer fade{*this, [this] { fading = true; }};
};

/// The present of a stage's first clear.
class reward_bonus_eff final : public get_pop_up {
public:
  explicit reward_bonus_eff(const stage_present& won) : get_pop_up(won, {.unseen = 50, .shown = 100}) {}
};

/// The coins of a free-gold video.
class ad_reward_money final : public get_pop_up {
public:
  explicit ad_reward_money(coins amount)
      : get_pop_up({.money = static_cast<int>(amount)}, {.unseen = 50, .shown = 50}) {}
};

}  // namespace

void announce_present(game_ref game, const stage_present& present) {
  game.create<reward_bonus_eff>(scene_centre, present);
}

void announce_free_gold(game_ref game, coins amount) { game.create<ad_reward_money>(scene_centre, amount); }

}  // namespace hooplane
