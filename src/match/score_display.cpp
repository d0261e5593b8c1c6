#include <string>

#include "common/fonts.h"
#include "common/object.h"
#include "match/court.h"
#include "match/match.h"

namespace hooplane {
namespace {

constexpr sprite_font best_digits{sprite::spr_best_digits, '0', -2};
constexpr double slide_length = 190;
constexpr double full_health_bar = 328;
constexpr double health_bar_height = 40;

/// The best score always; during a run the run score, the health, the fever streak and the stage.
class score_sys final : public object {
  void on_create() override {
    persistent = true;
    depth = layer::displays;
  }

  void on_step() override {
    game_state& now = state();
    depth = now.night_mode ? layer::night_displays : layer::displays;
    if (now.tutorial_start_ok) return;
    if (now.scores > now.best_of_mode()) now.best_of_mode() = now.scores;
    for (const auto& milestone : saved::score_milestones) {
      if (!(now.*milestone.reached.field) && now.scores >= milestone.points) save(milestone.reached, true);
    }
  }

  // A best set in a run that is quit before its results would otherwise be lost.
  void on_application_end() override { save_best_scores(); }

  void on_draw(draw_list& out) override {
    if (any<start_parent>()) return;
    const game_state& now = state();
    out.draw(sprite::spr_best_score, {25, 25});
    out.write(best_digits, std::to_string(now.best_of_mode()), {480, 50}, {.alignment = align::right});

    if (now.on_court()) {
      if (scorepan_y < slide_length) scorepan_y += 10;
      if (scorefont_y < slide_length) scorefont_y += 10;
      out.draw(sprite::spr_score_pan, {620, -95 + scorepan_y});
      out.write(font_score, std::to_string(now.scores), {740, -130 + scorefont_y},
                {.alignment = align::right});
      out.draw(sprite::spr_hp_bar_ui, {25, 100});
      const double health = std::max(0.0, now.hurt_gaze);
      const double width = now.hurt_gaze_max > 0 ? health * full_health_bar / now.hurt_gaze_max : 0;
      if (width > 0) out.draw_part(sprite::spr_hp_bar, {0, 0, width, health_bar_height}, {41, 116});
    }
    for (int i = 0; i < now.fever_mode; ++i) out.draw(sprite::spr_fever_s_bar, {550 + 60.0 * i, 170});
    if (now.stage_mode()) {
      out.draw(sprite::spr_stage_ui, {960, -152 + scorepan_y});
      const std::string label = std::to_string(now.play_ground) + " - " + std::to_string(now._quarter_stage);
      out.write(f_stage, label, {998, -168 + scorepan_y}, {.alignment = align::centre});
    }
  }

  double scorepan_y = 0;   ///< How far the score panel has slid in.
  double scorefont_y = 0;  ///< And the run score.
};

}  // namespace

void create_score_display(game_ref game) { game.create<score_sys>(); }

}  // namespace hooplane
