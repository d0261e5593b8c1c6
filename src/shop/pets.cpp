/*
 * Runs the pet cards, whose pets are won with a ticket or by watching a video, and the two pop-ups
 * that report the outcome. A tap on a card not yet won leads to try_to_win, which rolls the bonus
 * and either spends a ticket and calls grant at once or starts a video. A finished video reaches
 * grant through on_video_end, while check_paid looks after a delay whether the pet was put on. The
 * shared pet_select_on, pet_buff and pet_count tie the cards, their buttons and the reward pop-up
 * together.
 */
#include <string>

#include "common/fonts.h"
#include "common/overlay.h"
#include "common/portraits.h"
#include "common/texts.h"
#include "shop/pieces.h"

namespace hooplane {
namespace {

constexpr vec2 picture_centre{card_size.x / 2, 98};
constexpr vec2 button_centre{card_size.x / 2, 208};
constexpr double picture_half_height = 100;
constexpr double button_half_height = 44;
constexpr int steps_to_pay = 30;

// The values are frame numbers of spr_inv_pet_button, so they must keep step with the sprite.
enum class pet_button { video = 0, chosen = 1, worn = 2, locked = 3, ticket = 4 };

/// Two draws in 101 give the rare bonus.
int roll_bonus(game_ref game, int rare) {
  // Only 99 and 100 pass, out of the 101 values from 0 to 100.
  if (game.random().integer(0, 100) > 98) return rare;
  return game.random().integer(10, 50);
}

constexpr phrase unstable_network_en{"Network status is unstable.", "", "네트워크가 원활하지 않습니다."};

/// Says which pet came along, and how to go on.
class pet_reward_ui final : public shop_piece, public pet_reward_pa {
  static constexpr vec2 ok_offset{0, 170};

  void on_create() override {
    depth = shop_layer::pop_ups;
    take_hit_box(sprite::spr_reward_pop_up);
    fanfare.start(10);
  }

  // It grows past its size and rests there, a little larger.
  void on_step() override {
    // Seven steps of 0.15 reach 1.05, where the test stops the growth.
    if (below(size, 1)) size += 0.15;
  }

  void on_press(vec2 at) override {
    audio().play(sound::wv_click);
    // A press anywhere on the pop-up clicks, but only the button's rectangle closes it.
    if (!rect::around(position + ok_offset, {124, 60}).contains(at)) return;
    squeeze = -0.2;
    closing.start(5);
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_reward_pop_up, position, {.scale = size});
    out.draw(sprite::spr_pet_reward_font, position + vec2{0, -230} * size,
             {.frame = lettering_frame(tongue()), .scale = size});
    const vec2 card_at = position + vec2{0, -70} * size;
    out.draw(sprite::spr_pet_card, card_at, {.scale = size});
    draw_portrait(out, item_kind::pet, state().pet_select_on, card_at + vec2{0, -6} * size,
                  {.size = vec2{130, 130} * size});
    if (state().pet_buff > 0) {
      out.write(font_pet_percent, "+" + std::to_string(state().pet_buff) + "%", card_at + vec2{0, 62} * size,
                {.alignment = align::centre, .scale = size});
    }
    out.draw(sprite::spr_yes_button, position + ok_offset * size, {.scale = size + squeeze});
  }

  double size = 0;
  double squeeze = 0;
  timer fanfare{*this, [this] { audio().play(sound::wv_clear); }};
  // If the pop-up is still below full size when the timer fires, it stays and needs another press.
  timer closing{*this, [this] {
                  if (at_least(size, 1)) remove();
                }};
};

/// Tells that the video did not pay.
class pet_not_reward_ui final : public shop_piece, public pet_reward_pa {
  void on_create() override {
    depth = shop_layer::pop_ups;
    take_hit_box(sprite::spr_network_notice);
    regret.start(1);
  }

  void on_step() override { grow.advance(); }
  void on_press(vec2 /*at*/) override { audio().play(sound::wv_click); }
  void on_release(vec2 /*at*/) override { closing.start(2); }

  void on_draw(draw_list& out) override {
    const double size = grow.value;
    out.draw(sprite::spr_network_notice, position, {.frame = 1, .scale = size});
    out.draw(sprite::spr_ad_sorry_font, position + vec2{0, -180} * size,
             {.frame = lettering_frame(tongue()), .scale = size});
    if (!above(size, 0.6)) return;
    const text_style style{
        .alignment = align::centre, .scale = size, .tint = colour::hex(0x800000), .max_width = 560};
    // Japanese is written as two lines in its own font and returns here, so the phrase below
    // serves the other tongues.
    if (tongue() == language::japanese) {
      out.write(ja_font, "ネットワーク状態が", position + vec2{0, -28} * size, style);
      out.write(ja_font, "不安定です。", position + vec2{0, 20} * size, style);
      return;
    }
    out.write(Korean_font, unstable_network_en[tongue()], position + vec2{0, -18} * size, style);
  }

  ramp grow{.rate = 0.15};
  timer regret{*this, [this] { audio().play(sound::wv_fail_ball); }};
  timer closing{*this, [this] {
                  if (grow.done()) remove();
                }};
};

}  // namespace

// Covers both the reward and the failure pop-up, as both derive from pet_reward_pa.
bool pet_pop_up_open(game_ref game) { return game.any<pet_reward_pa>(); }

void open_pet_reward(game_ref game) { game.create<pet_reward_ui>(scene_centre); }
void open_pet_not_rewarded(game_ref game) { game.create<pet_not_reward_ui>(scene_centre); }

void pet_card::on_step() {
  card::on_step();
  // A full count marks a new run. grant lowers the count in the same call that sets won, so a
  // fresh win is not wiped here.
  if (state().pet_count == pet_wins_per_run) won = false;
  press.advance();
}

void pet_card::draw_face(draw_list& out, vec2 at) {
  const game_state& shared = state();
  const bool wins_left = shared.pet_count > 0;
  const vec2 picture = at + picture_centre;
  if (!won && wins_left) {
    out.draw(sprite::spr_pet_card_no, picture);
    draw_portrait(out, item_kind::pet, index(), picture + vec2{0, -4}, {.size = {124, 124}, .owned = false});
  } else if (bonus > 0) {
    out.draw(sprite::spr_pet_card, picture);
    draw_portrait(out, item_kind::pet, index(), picture + vec2{0, -18}, {.size = {108, 108}});
    out.draw(sprite::spr_money_percent, picture + vec2{-52, -66});
    // The bonus goes once the clip line cuts much of the picture, rather than be cut itself.
    if (at_most(clip_line - (picture.y - picture_half_height), 40)) {
      out.write(font_pet_percent, "+" + std::to_string(bonus) + "%", picture + vec2{0, 34},
                {.alignment = align::centre});
    }
  }
  // At rest the button is drawn here, inside the clip; while it bounces, draw_uncut draws it
  // instead, so it never appears twice.
  if (!bouncing()) draw_button(out, at + button_centre, 1);
  if (!wins_left && !won) out.draw(sprite::spr_shop_lock, picture);
}

void pet_card::draw_uncut(draw_list& out, vec2 at) {
  if (!bouncing()) return;
  draw_button(out, at + button_centre, press.value);
  if (state().pet_count <= 0 && !won) {
    // The uncut button is painted after the face, so the lock is drawn again to stay on top,
    // clipped as it is there.
    out.clipped(list_clip, [&] { out.draw(sprite::spr_shop_lock, at + picture_centre); });
  }
}

// Once the list moves by 1 or more a step, this turns false and the button goes back under the
// clip.
bool pet_card::bouncing() const {
  const double speed = list_speed();
  return below(press.value, 1) && speed > -1 && speed < 1;
}

// Paints frames over one another, the last on top. Without tickets, a won pet that is not worn
// gets the video frame and then the chosen one; a won pet that is worn gets chosen and then worn.
void pet_card::draw_button(draw_list& out, vec2 button, double scale) const {
  const game_state& shared = state();
  const bool worn = shared.pet_select_on == index();
  const auto layer = [&](pet_button frame) {
    out.draw(sprite::spr_inv_pet_button, button, {.frame = static_cast<int>(frame), .scale = scale});
  };
  if (shared.pet_ticket_exists > 0) {
    layer(pet_button::ticket);
    if (at_most(clip_line - (button.y - button_half_height), 38)) {
      out.write(font_pet_percent, "+" + std::to_string(shared.pet_ticket_exists),
                button + vec2{22, -14} * scale, {.alignment = align::centre, .scale = scale});
    }
  } else {
    layer(worn ? pet_button::chosen : pet_button::video);
  }
  if (won) layer(worn ? pet_button::worn : pet_button::chosen);
  if (shared.pet_count <= 0 && !won) layer(pet_button::locked);
}

void pet_card::on_card_press() {
  const double speed = list_speed();
  if (pet_pop_up_open(*this) || speed <= -1 || speed >= 1) return;
  press.value = 0.85;
  // Remembers where the press began; the release tries to win only on the card with the same
  // index.
  if (select_can) state().select_ready = index();
}

void pet_card::on_card_release(bool tap) {
  const double speed = list_speed();
  if (pet_pop_up_open(*this) || speed <= -1 || speed >= 1 || !select_can) return;
  game_state& shared = state();
  shared.mouse_check = 0;
  if (!tap) return;
  if (!won) {
    // A pet already worn cannot be tried for again, and check_paid relies on that.
    if (shared.pet_select_on != index() && shared.select_ready == index() && shared.pet_count > 0)
      try_to_win();
  } else {
    // Wearing a won pet again brings back the bonus rolled when it was won, without a new roll.
    shared.pet_buff = bonus;
    shared.pet_select_on = index();
  }
  audio().play(sound::wv_click, 1);
}

void pet_card::try_to_win() {
  game_state& shared = state();
  if (shared.pet_ticket_exists > 0) {
    bonus = roll_bonus(*this, 100);
    save(saved::pet_tickets, shared.pet_ticket_exists - 1);
    grant();
    return;
  }
  video_service& first = outside().videos;
  if (!first.ready()) return open_pet_not_rewarded(*this);
  // The networks take turns: a paid video on the first sets ad_multiplay, so the next goes to the
  // second, and a paid one there clears it. The rare bonus is 100 on the first and 50 on the
  // second.
  if (!shared.ad_multiplay) return start_video(first, 100);
  start_video(outside().second_videos, 50);
}

void pet_card::start_video(video_service& network, int rare_bonus) {
  // Rolled before the video starts, but it reaches pet_buff only through grant.
  bonus = roll_bonus(*this, rare_bonus);
  // Must be set before watch_video, because on_video_end pays nothing without it.
  watching_ = &network;
  paid_check_.start(steps_to_pay);
  watch_video(network);
}

void pet_card::on_video_end(video_end how) {
  // Taking the pointer out clears it, so a second end report for the same video cannot pay twice.
  video_service* network = std::exchange(watching_, nullptr);
  if (how != video_end::finished || network == nullptr || !state().start_ok) return;
  grant();
  if (!state()._pet_buying) save(saved::pet_won, true);
  state().ad_multiplay = network == &outside().videos;
}

// The pop-up reads pet_select_on and pet_buff when it draws, so it may be created before they are
// set here.
void pet_card::grant() {
  game_state& shared = state();
  open_pet_reward(*this);
  shared.pet_select_on = index();
  shared.pet_buff = bonus;
  won = true;
  --shared.pet_count;
}

void pet_card::check_paid() {
  // Wearing serves as the sign of payment: the card was not worn when the video started, and grant
  // puts it on.
  if (state().pet_select_on != index()) open_pet_not_rewarded(*this);
}

}  // namespace hooplane
