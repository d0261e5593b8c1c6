/*
 * Shows the hell mode notices, the rating prompt and the promotion, each an object that grows in,
 * raises the modal flag as it is created and settles it on closing. They are ranked: a notice
 * blocks touches on the other two, and the rating prompt blocks them on the promotion. Buttons
 * start a short timer on a press and do their work when it runs out, so the shrunken picture is
 * seen first. The prompt and the promotion belong to separate families, so closing one by family
 * leaves the other standing.
 */
#include <array>

#include "common/fonts.h"
#include "common/overlay.h"
#include "common/texts.h"
#include "shell/menu_parts.h"
#include "shell/screens.h"

namespace hooplane {
namespace {

/// Under a notice, the pop-ups beneath it take no touches.
bool notice_above(game_ref game) { return game.any<modal_notice>(); }

/// A small notice about hell mode that grows in and goes at a tap.
class hell_notice : public object, public modal_notice {
protected:
  hell_notice(sprite panel, sound chime, const message& lines)
      : panel_(panel), chime_(chime), lines_(lines) {}

  void on_create() override {
    depth = layer::notices;
    take_hit_box(panel_);
    state().ui_create_can = modal::notice;
    chime.start(1);
  }

  // Growth passes full size for one step before it settles: from 0 the eighth step gives 1.04, and
  // the ninth sets exactly 1.
  void on_step() override { scale = below(scale, 1) ? scale + 0.13 : 1; }

  void on_press(vec2 /*at*/) override {
    audio().play(sound::wv_click);
    // A press only ever shrinks the notice. One still growing in at 0.39 keeps that size instead
    // of jumping up to 0.65.
    if (above(scale, shrunk)) scale = shrunk;
  }

  void on_release(vec2 /*at*/) override {
    // A press leaves the scale at exactly 0.65, which does not pass this test, so at least one
    // step of growth must come between press and release for the closing to start.
    if (above(scale, shrunk)) closer.start(2);
  }

  void close() {
    // If the timer runs out while the notice is still below full size, nothing closes and it waits
    // for another release.
    if (below(scale, 1)) return;
    remove();
    settle_modal_flag(*this);
  }

  void on_draw(draw_list& out) override {
    out.draw(panel_, position, {.scale = scale});
    write_message(out, lines_, tongue(), position, {.scale = scale, .tint = colours::dark_red});
  }

private:
  static constexpr double shrunk = 0.65;

  sprite panel_;
  sound chime_;
  // Held by reference, so the message must outlive the notice. Those passed in this file are
  // constants at namespace scope.
  const message& lines_;
  double scale = 0;
  timer chime{*this, [this] { audio().play(chime_); }};
  timer closer{*this, &hell_notice::close};
};

constexpr std::array<text_line, 2> locked_ja{{
    {"ヘルモードがロックされています。", {128, -50}, 0.85},
    {"10クォーターをクリアしてください。", {128, 20}, 0.85},
}};
constexpr std::array<text_line, 3> locked_ko{{
    {"헬모드는 10쿼터를", {128, -92}, 1.1},
    {"클리어하신 후에", {128, -22}, 1.1},
    {"이용할 수 있습니다.", {128, 48}, 1.1},
}};
constexpr std::array<text_line, 2> locked_en{{
    {"Hellmode is locked.", {128, -60}},
    {"Please clear 10 quarters.", {128, 10}},
}};
// The languages go in as English, Japanese, Korean, which is not the order in which the arrays are
// declared.
constexpr message locked{locked_en, locked_ja, locked_ko};

constexpr std::array<text_line, 1> open_ja{{{"ヘルモードが解禁されました。", {130, -22}, 0.85}}};
constexpr std::array<text_line, 1> open_ko{{{"헬모드가 열렸습니다.", {128, -22}, 1.1}}};
constexpr std::array<text_line, 1> open_en{{{"Hell Mode is Open", {128, -22}}}};
constexpr message opened{open_en, open_ja, open_ko};

class hell_start_lock final : public hell_notice {
public:
  hell_start_lock() : hell_notice(sprite::spr_hell_lock, sound::wv_fail_ball, locked) {}
};

/// Shown once, when hell mode has just been earned.
class hell_start_open final : public hell_notice {
public:
  hell_start_open() : hell_notice(sprite::spr_hell_open, sound::wv_next_stage, opened) {}

private:
  void on_create() override {
    // The base version must still run, as it sets the depth, hit box, modal flag and chime.
    hell_notice::on_create();
    // Saved on opening and not on closing, so the notice counts as shown even if the application
    // ends while it is up.
    save(saved::hell_notice_shown, true);
  }
};

// The rating prompt's Japanese and Korean first lines interlock two strings of two colours.
constexpr std::array<text_line, 4> rating_ja{{
    {"     と      を", {-110, -110}, 1, align::left},
    {"ゲームはいかがですか？", {5, -180}, 1.3},
    {" 今後のアップデートのために、", {0, -60}},
    {"宜しくお願い致します！", {5, -10}},
}};
constexpr std::array<text_line, 4> rating_ko{{
    {"      와       을", {-110, -110}, 1, align::left},
    {"게임은 재밌으신가요? ", {5, -180}, 1.3},
    {"남겨주시면 업데이트에 ", {5, -60}},
    {"큰 힘이 됩니다. ", {5, -10}},
}};
constexpr std::array<text_line, 3> rating_en{{
    {"How is the game?", {5, -170}, 1.4},
    {"If you were satisfied ", {3, -50}},
    {"Please rate this game. ", {5, 0}},
}};
constexpr message rating{rating_en, rating_ja, rating_ko};

// The spaces are part of the layout: these words fall into the gaps of the black first line, which
// starts at its own x. A change to the spacing or place of one string needs a matching change in
// the other.
constexpr std::array<text_line, 1> rating_red_ja{{{"レビュー    評価", {-164, -111}, 1, align::left}}};
constexpr std::array<text_line, 1> rating_red_ko{{{"리뷰    별점", {-110, -111}, 1, align::left}}};
// The English list is empty because its rating text has no red words.
constexpr message rating_red{{}, rating_red_ja, rating_red_ko};

class review_people;

/// Yes or No of the rating prompt, which fade and grow in with it.
class review_answer : public object, public ui_parent {
protected:
  explicit review_answer(int frame) : frame_(frame) {}

  void on_create() override {
    depth = layer::pop_ups - 2;
    take_hit_box(sprite::spr_yes_no);
  }

  // Until the growth is done the drawn size follows it, so a shrink from an early press is
  // overwritten at the next step. Afterwards the size climbs back from a press at its own slower
  // rate.
  void on_step() override {
    grow.advance();
    alpha.advance();
    if (grow.done()) {
      press.advance();
    } else {
      press.value = grow.value;
    }
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_yes_no, position, {.frame = frame_, .scale = press.value, .alpha = alpha.value});
  }

  void close_prompt() {
    // Takes away the prompt and both answers, this one included, since all three are of this
    // family. The promotion is not, and stays.
    remove_all<ui_parent>();
    settle_modal_flag(*this);
  }

  ramp grow{.rate = 0.15};
  ramp alpha{.rate = 0.1};
  ramp press{.value = 0, .rate = 0.05};  ///< Its size under a finger.

private:
  int frame_;
};

class review_people_yes final : public review_answer {
public:
  review_people_yes() : review_answer(0) {}

private:
  void on_press(vec2 /*at*/) override {
    if (notice_above(*this)) return;
    press.value = 0.7;
    audio().play(sound::wv_click);
    answer.start(5);
  }

  void rate() {
    outside().store.open(store_page::own_game);
    close_prompt();
  }

  timer answer{*this, &review_people_yes::rate};
};

class review_people_no final : public review_answer {
public:
  review_people_no() : review_answer(1) {}

private:
  void on_press(vec2 /*at*/) override {
    if (notice_above(*this)) return;
    audio().play(sound::wv_click);
    answer.start(5);
  }

  // The shrink sits here and not in on_press, so this answer stays small for as long as the finger
  // rests on it, while the timer from the press is already running.
  void on_hold(vec2 /*at*/) override {
    if (!notice_above(*this)) press.value = 0.7;
  }

  // The base method is protected, so its address has to be taken through this class; naming
  // review_answer here would not compile.
  timer answer{*this, &review_people_no::close_prompt};
};

/// Asks once for a rating in the store.
class review_people final : public object, public ui_parent, public modal_panel {
  void on_create() override {
    depth = layer::pop_ups - 1;
    state().ui_create_can = modal::panel;
    create<review_people_yes>(position + vec2{-100, 140});
    create<review_people_no>(position + vec2{100, 140});
    // Written as the prompt opens, so leaving it unanswered makes no difference to the saved
    // count.
    save(saved::rating_counter, shown);
    audio().play(sound::wv_people);
  }

  void on_step() override {
    alpha.advance();
    grow.advance();
    // Another pop-up that closes may let the flag fall while the prompt is still up, so the prompt
    // raises it again.
    if (state().nothing_open()) state().ui_create_can = modal::panel;
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_review, position, {.scale = grow.value, .alpha = alpha.value});
    // The text is drawn at full size whatever the panel's scale, so it waits until the panel is
    // large enough to carry it.
    if (!above(grow.value, 0.6)) return;
    write_message(out, rating, tongue(), position, {.tint = colours::black});
    write_message(out, rating_red, tongue(), position, {.tint = colours::red});
  }

  static constexpr int shown = 5;

  ramp grow{.rate = 0.15};
  ramp alpha{.rate = 0.1};
};

/// The family of the promotion and its close button.
struct ad_ui_parent {};

/// The promotion lies under the rating prompt, whose buttons stand over its link.
bool promotion_covered(game_ref game) { return notice_above(game) || game.any<review_people>(); }

/// Promotes another game, whose store page it opens as often as it is asked, until it is closed.
class vorin_ad final : public object, public ad_ui_parent, public modal_panel {
  // Spans 560 by 120 about the point (-2, 194), which is where on_draw puts the link's picture.
  // Move the two together.
  static constexpr rect link_area{-282, 134, 278, 254};

  // Defined after ad_ui_close, because creating that button needs its complete type.
  void on_create() override;

  // Cleared at the start of every step and set again by on_hold, so the link springs back as soon
  // as the finger lifts, with no release handler.
  void on_begin_step() override { link = 0; }

  void on_press(vec2 /*at*/) override {
    if (promotion_covered(*this)) return;
    audio().play(sound::wv_click);
    outside().store.open(tongue() == language::korean ? store_page::promoted_korean : store_page::promoted);
  }

  void on_hold(vec2 /*at*/) override {
    if (!promotion_covered(*this)) link = -0.05;
  }

  void on_draw(draw_list& out) override {
    // Grows by the draw and not by the step: twelve draws reach 0.96 and the thirteenth is capped
    // at 1.
    if (below(scale, 1)) scale = std::min(scale + 0.08, 1.0);
    if (!state().turotial_exists) dim(out, 0.8);
    out.draw(sprite::spr_vorin_frame, position, {.scale = scale});
    // Offsets are multiplied by the scale so that the parts stay together as they grow. At 0.5 the
    // link's offset is (-1, 97) and not (-2, 194).
    out.draw(sprite::spr_vorin_ad_1, position + vec2{-6, -66} * scale, {.scale = scale});
    out.draw(sprite::spr_vorin_ad_2, position + vec2{-2, 194} * scale,
             {.frame = language_frame(tongue()), .scale = scale + link});
  }

  double scale = 0;
  double link = 0;  ///< The link shrinks a little under a finger.
};

class ad_ui_close final : public object, public ad_ui_parent {
  void on_create() override {
    depth = layer::pop_ups - 1;
    take_hit_box(sprite::spr_close);
  }

  void on_step() override { scale = std::min(scale + 0.08, 1.0); }

  void on_press(vec2 /*at*/) override {
    if (promotion_covered(*this)) return;
    scale = 0.7;
    audio().play(sound::wv_click);
    closer.start(5);
  }

  void close() {
    // Recorded only here, so a promotion that is left without being closed does not count as
    // closed.
    save(saved::promo_state, promo::closed);
    remove_all<ad_ui_parent>();
    settle_modal_flag(*this);
  }

  void on_draw(draw_list& out) override { out.draw(sprite::spr_close, position, {.scale = scale}); }

  double scale = 0;
  timer closer{*this, &ad_ui_close::close};
};

void vorin_ad::on_create() {
  depth = layer::pop_ups;
  hit_box = link_area;
  state().ui_create_can = modal::panel;
  audio().play(sound::sd_fail);
  // The button is placed relative to the promotion but does not follow it afterwards.
  create<ad_ui_close>(position + vec2{300, -270});
}

}  // namespace

void open_hell_lock(game_ref game) { game.create<hell_start_lock>(scene_centre); }
void announce_hell_mode(game_ref game) { game.create<hell_start_open>(scene_centre); }
void open_promo(game_ref game) { game.create<vorin_ad>(scene_centre); }

void open_rating_prompt(game_ref game) {
  game.create<review_people>(scene_centre);
  game.state().ui_create_can = modal::panel;
}

}  // namespace hooplane
