#include <array>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "arena/effects.h"
#include "common/button.h"
#include "common/dressing.h"
#include "common/fonts.h"
#include "common/overlay.h"
#include "common/stages.h"
#include "common/texts.h"
#include "match/match.h"
#include "results/get_pop_up.h"
#include "results/lettering.h"
#include "results/results.h"
#include "shop/shop.h"

namespace hooplane {
namespace {

/// The scores that earn the second and the third star.
struct star_marks {
  int two;
  int three;
};

inline constexpr stage_table<star_marks> star_thresholds{{
    {{200, 250}, {200, 250}, {200, 500}, {400, 600}, {500, 900}},
    {{300, 350}, {300, 350}, {450, 550}, {500, 700}, {700, 950}},
    {{300, 400}, {300, 400}, {600, 800}, {700, 950}, {800, 1100}},
    {{450, 600}, {450, 600}, {700, 900}, {800, 1100}, {1000, 1300}},
}};

int rating(stage_id id, int score) {
  const star_marks marks = star_thresholds[id];
  return score >= marks.three ? 3 : score >= marks.two ? 2 : 1;
}

bool names_a_stage(stage_id id) {
  return id.arena >= 1 && id.arena <= stage_arenas && id.stage >= 1 && id.stage <= stages_per_arena;
}

/// The stage that the run played, if it was a stage run.
std::optional<stage_id> played_stage(const game_state& state) {
  const stage_id id = current_stage(state);
  return state.stage_mode() && names_a_stage(id) ? std::optional{id} : std::nullopt;
}

void post_best_scores(game_ref game) {
  game.outside().games.post_score(leaderboard::normal, game.state().best_scores);
  game.outside().games.post_score(leaderboard::hell, game.state().best_hell_scores);
}

constexpr vec2 results_avatar_place = scene_centre + vec2{100, 280};

/// The player, frozen in a pose in the panel's left column. Infinite runs only: a stage run shows stars
/// there.
class reward_player final : public object {
  void on_create() override {
    depth = layer::panels - 1;
    figure = dressed_avatar(worn_outfit(state()));
    figure.play(random().pick(show_poses));
    reseed();
    image = random().integer(0, 20);
  }

  void on_step() override {
    position = results_avatar_place;
    figure.set_frame(image);
    alpha.advance();
    visible = !state().stage_mode();
  }

  void on_draw(draw_list& out) override { figure.draw(out, position, {.alpha = alpha.value}); }

  skeleton figure{rig::avatar};
  int image = 0;  ///< The frame that the pose stays on.
  ramp alpha{};
};

/// One of the three result buttons: it pops in with the panel.
class result_button : public button {
protected:
  result_button(sprite face, const button_feel& feel) : button(face, layer::panels - 2, feel) {}

  void on_step() override {
    button::on_step();
    pop.advance();
  }

  void on_draw(draw_list& out) override {
    out.draw(face(), position, {.scale = pop.done() ? scale.value : pop.value, .tint = tint()});
  }

  virtual colour tint() const { return colours::white; }
  bool popped_in() const { return pop.done(); }

private:
  ramp pop{};  ///< `scale`; the press scale is the button's own.
};

constexpr button_feel late_feel{.delay = 3, .squash_while_held = true};

class reward_countinue_button final : public result_button {
public:
  reward_countinue_button() : result_button(sprite::spr_reward_countinue_button, {.clicks = false}) {}

private:
  bool enabled() const {
    const game_state& now = state();
    const auto stage = played_stage(now);
    return now.alive() && stage && stage->next();
  }

  bool accepts_touch() const override { return enabled(); }
  colour tint() const override { return enabled() ? colours::white : colour{128, 128, 128}; }

  void act() override {
    game_state& now = state();
    const stage_id next = *played_stage(now)->next();
    show_interstitial(*this);
    now.hurt_gaze = now.hurt_gaze_max;
    now.scores = 0;
    now.fever_mode = 0;
    audio().stop_all();
    go_to(next_stage_scenes);
    show_avatar(*this);
    now.dangerous_on = danger::none;
    now._quarter = start_quarters[next];
    now.play_ground = next.arena;
    now._quarter_stage = next.stage;
  }
};

class reward_restart_button final : public result_button {
public:
  reward_restart_button() : result_button(sprite::spr_reward_restart_button, late_feel) {}

private:
  void act() override {
    show_interstitial(*this);
    post_best_scores(*this);
    restart_run(*this);
  }
};

class reward_home_button final : public result_button {
public:
  reward_home_button() : result_button(sprite::spr_reward_home_button, late_feel) {}

private:
  static constexpr vec2 stamp_place = scene_centre + vec2{460, -20};

  void on_create() override { stamp_may_start.start(50); }

  void on_step() override {
    result_button::on_step();
    if (!stamp_runs()) return;
    if (!stamp_landed) {
      if (about(scale_stamp, 0.6)) audio().play(sound::wv_stamp_1);
      if (about(scale_stamp, 0.4)) {
        audio().play(sound::wv_best_score);
        stamp_landed = true;
      } else if (above(scale_stamp, 0.4)) {
        scale_stamp -= 0.2;
      }
    }
    // It grows back from the step in which it lands.
    if (stamp_landed && below(scale_stamp, 1)) scale_stamp += 0.2;
  }

  void on_draw(draw_list& out) override {
    result_button::on_draw(out);
    if (stamp_runs()) {
      out.draw(sprite::spr_new_score_check, stamp_place,
               {.frame = lettered_frame(tongue()), .scale = scale_stamp});
    }
  }

  bool new_best() const {
    const game_state& now = state();
    return now.scores != 0 && now.scores >= now.best_of_mode();
  }

  bool stamp_runs() const { return new_best() && popped_in() && stamp_checking; }

  void act() override {
    post_best_scores(*this);
    leave_run_for_menu(*this);
  }

  bool stamp_checking = false;  ///< The stamp may start.
  double scale_stamp = 5;
  bool stamp_landed = false;  ///< `scale_stamp_check`
  timer stamp_may_start{*this, [this] { stamp_checking = true; }};
};

/// One labelled line of the score column.
struct score_row {
  int frame;  ///< Of the row's picture, whose icon tells the rows apart.
  const phrase& label;
  std::string value;
};

constexpr phrase score_label{"Score", "スコア", "점수"};
constexpr phrase stage_label{"Stage", "ステージ", "스테이지"};
constexpr phrase bonus_label{"Pet bonus", "ペットボーナス", "펫 보너스"};
constexpr phrase total_label{"Total", "合計", "합계"};
constexpr phrase coins_label{"Coins", "コイン", "코인"};

/// Settles the run: pays the coins, gives the stage present, rates and records the stage, and keeps the
/// bests.
class reward_ui final : public object, public modal_panel {
  static constexpr double column_x = 141;  ///< The middle of the score column, from the centre.
  static constexpr vec2 star_place{-295, -118};
  static constexpr vec2 badge_place{-295, 78};
  static constexpr vec2 money_row_place{column_x, 104};

  void on_create() override {
    depth = layer::panels;
    position = scene_centre;
    outside().videos.set_test_mode(false);
    game_state& now = state();
    now.ui_create_can = modal::panel;
    create<reward_restart_button>(scene_centre + vec2{-40, 215});
    create<reward_countinue_button>(scene_centre + vec2{140, 215});
    create<reward_home_button>(scene_centre + vec2{305, 215});

    const bool cleared = now.stage_mode() && now.alive();
    const bool set_best = !now.stage_mode() && now.scores != 0 && now.scores >= now.best_of_mode();
    audio().play(cleared || set_best ? sound::sd_clear : sound::wv_clear);

    scores = now.scores;
    if (scores >= 100 && now.review_play < 3) ++now.review_play;
    save(saved::rating_counter);

    settle.start(1);
    post_again.start(2);
    stars_may_start.start(8);
  }

  void on_remove() override { close_modal_after(*this, 5); }

  // A game that ends before the coins are paid, even one that a damaged file stops as the results are first
  // drawn, pays them first, so that they are saved with the rest.
  void on_application_end() override {
    if (money_checking == -1) give_present_and_rate();
    if (money_checking == 0) pay();
  }

  bool cleared() const { return state().alive() && played_stage(state()).has_value(); }

  void give_present_and_rate() {
    money_checking = 0;
    const auto stage = played_stage(state());
    if (!stage) return;
    stage_records records(saves());
    o_give_present = records.present_given(*stage);
    if (cleared() && !o_give_present) {
      present = stage_presents[*stage];
      if (present.money > 0) {
        earn(present.money);
        moneys = present.money;
      } else if (present.hair != no_item) {
        grant_item(*this, item_kind::hair, present.hair);
      } else {
        grant_item(*this, item_kind::set, present.set);
      }
      announce_present(*this, present);
      records.record_present(*stage);
      present_now = true;
    }
    _stage_star = rating(*stage, scores);
    if (cleared()) records.record_clear(*stage, _stage_star);
  }

  void pay() {
    game_state& now = state();
    int final_score = scores;
    if (now.pet_buff > 0) {
      final_score = rounded(scores + scores * now.pet_buff / 100.0);
      now.scores = final_score;
    }
    money = final_score;
    earn(money);
    // A best reached through the pet's bonus is kept and posted with the coins, not left to the menu.
    int& best = now.best_of_mode();
    if (final_score > best) best = final_score;
    save_best_scores();
    post_best_scores(*this);
    money_checking = 1;
  }

  void on_step() override {
    if (money_checking == 0) pay();

    const bool was_small = below(scale.value, 0.4);
    scale.advance();
    if (was_small && !below(scale.value, 0.4)) create<reward_player>(position);
    font_scale.advance();

    if (cleared() && _scale_star_check && _stage_star > 0) grow_a_star();
  }

  void grow_a_star() {
    for (int n = 0; n < 4; ++n) {
      ramp& star = star_scales[n];
      if (star.done()) continue;
      if (about(star.value, 0)) {
        if (n < 3 && _stage_star > n) audio().play(sound::wv_button_create);
        if (n == 3 && present_now) audio().play(sound::wv_best_score);
      }
      star.advance();
      return;
    }
  }

  void on_draw(draw_list& out) override {
    const double size = scale.value;
    dim(out, 0.4 * size);
    out.draw(sprite::spr_reward_ui, position, {.scale = size});
    if (state().stage_mode()) draw_stars_and_badge(out);
    draw_money_row(out);
    draw_score_rows(out);
    out.draw(sprite::spr_reward_title, position + vec2{0, -272} * size,
             {.frame = lettered_frame(tongue()), .scale = size});
    // Home leads to a menu, whose art decodes while the results count.
    hold_menu_art(out, state());
  }

  void draw_stars_and_badge(draw_list& out) const {
    const double size = scale.value;
    out.draw(sprite::spr_reward_star, position + star_place * size, {.scale = 0.95 * size});
    for (int n = 1; n <= 3; ++n) {
      if (_stage_star >= n) {
        out.draw(sprite::spr_reward_star, position + star_place * size,
                 {.frame = n, .scale = 0.95 * star_scales[n - 1].value});
      }
    }
    const vec2 badge = position + badge_place * size;
    if (!cleared()) {
      if (o_give_present)
        out.draw(sprite::spr_stage_compelete, badge, {.frame = lettered_frame(tongue()), .scale = size});
      else
        out.draw(sprite::spr_stage_present, badge, {.scale = size});
      return;
    }
    const double grown = star_scales[3].value;
    if (!present_now) {
      out.draw(sprite::spr_stage_compelete, badge, {.frame = lettered_frame(tongue()), .scale = grown});
      return;
    }
    out.draw(sprite::spr_stage_present, badge, {.frame = static_cast<int>(present.kind()), .scale = grown});
    if (present.money > 0 && above(grown, 0)) {
      out.write(f_stage, std::to_string(moneys), badge + vec2{0, -150} * grown,
                {.alignment = align::centre, .scale = grown, .outline = colours::ink});
    }
  }

  void draw_money_row(draw_list& out) const {
    const double size = scale.value;
    const vec2 row = position + money_row_place * size;
    out.draw(sprite::spr_reward_money_row, row, {.scale = size});
    out.write(text_font(tongue()), coins_label[tongue()], row + vec2{-246, -19} * size,
              {.scale = 0.95 * size, .max_width = 200});
    out.write(font_money, "+ " + std::to_string(money), row + vec2{192, -21} * size,
              {.alignment = align::right, .scale = size});
    if (at_least(size, 0.8)) out.draw(sprite::spr_money_percent, row + vec2{236, 0} * size, {.scale = size});
  }

  void draw_score_rows(draw_list& out) const {
    const game_state& now = state();
    std::vector<score_row> rows{{0, score_label, std::to_string(scores)}};
    if (now.stage_mode()) {
      rows.push_back(
          {1, stage_label, std::to_string(now.play_ground) + "-" + std::to_string(now._quarter_stage)});
    }
    rows.push_back({2, bonus_label, "+" + std::to_string(now.pet_buff) + "%"});
    rows.push_back({3, total_label, std::to_string(now.scores)});

    const double size = scale.value;
    const double lettering = font_scale.value / 2;
    // Infinite runs have no stage row: the three others spread out a little.
    const double top = now.stage_mode() ? -172 : -160;
    const double gap = now.stage_mode() ? 66 : 76;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const vec2 row = position + vec2{column_x, top + gap * static_cast<double>(i)} * size;
      out.draw(sprite::spr_reward_row, row, {.frame = rows[i].frame, .scale = size});
      if (!above(lettering, 0)) continue;
      out.write(text_font(tongue()), rows[i].label[tongue()], row + vec2{-200, -17} * lettering,
                {.scale = 0.85 * lettering, .tint = colours::ink, .max_width = 260});
      // The values keep clear of the new-best stamp, which lands over the panel's right edge.
      out.write(font_reward_scores, rows[i].value, row + vec2{196, -21} * lettering,
                {.alignment = align::right, .scale = 0.9 * font_scale.value});
    }
  }

  int scores = 0;  ///< The raw score of the run.
  coins money = 0;
  int money_checking = -1;      ///< -1 waiting, 0 pays in this step, 1 paid.
  bool o_give_present = false;  ///< The stage's present came in an earlier run.
  bool present_now = false;     ///< It came in this one.
  stage_present present{};
  coins moneys = 0;  ///< The coins of the present, for its badge.
  int _stage_star = 0;
  ramp scale{};
  ramp font_scale{.rate = 0.2, .goal = 2};
  std::array<ramp, 4> star_scales{};  ///< The three stars, then the badge.
  bool _scale_star_check = false;

  timer settle{*this, &reward_ui::give_present_and_rate};
  timer post_again{*this, [this] { post_best_scores(*this); }};
  timer stars_may_start{*this, [this] { _scale_star_check = true; }};
};

}  // namespace

void open_results(game_ref game) { game.create<reward_ui>(scene_centre); }

}  // namespace hooplane
