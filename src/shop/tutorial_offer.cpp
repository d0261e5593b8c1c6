/*
 * Asks whether to leave the shop for the tutorial, as a notice with a Yes and a No button that are
 * created together and share the buy_parent family. Yes closes the shop and changes scene; No
 * hands control back to the shop and removes the family.
 */
#include "common/fonts.h"
#include "common/overlay.h"
#include "common/texts.h"
#include "shop/pieces.h"

namespace hooplane {
namespace {

constexpr colour dark_red = colour::hex(0x800000);

struct offer_lines {
  std::string_view first;
  std::string_view second;
};

// One entry per language, in the order English, Japanese, Korean.
constexpr translated<offer_lines> offer_text{
    {"Would you like to play", "tutorial?"},
    {"チュートリアルを", "はじめますか?"},
    {"튜토리얼을", "하시겠습니까?"},
};

/// Asks whether to leave the shop for the tutorial, which is what unlocks the tutorial hair.
class tutorial_item_go final : public shop_piece, public buy_parent {
  void on_create() override {
    depth = shop_layer::dialogs;
    state().tutorial_item_go_on = true;
  }

  void on_step() override { look.advance(); }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_shop_notice, position, look.style());
    if (!look.shows_text()) return;
    const offer_lines& lines = offer_text[tongue()];
    // The Japanese lines grow with the dialog; the others stand at full size.
    const double size = tongue() == language::japanese ? look.scale.value : 1;
    const text_style style{.alignment = align::centre, .scale = size, .tint = dark_red, .max_width = 540};
    // The offsets scale with the text: at half size the Japanese lines sit 60 and 35 above the
    // centre instead of 120 and 70.
    out.write(text_font(tongue()), lines.first, position + vec2{0, -120} * size, style);
    out.write(text_font(tongue()), lines.second, position + vec2{0, -70} * size, style);
  }

  pop_in look;
};

class tutorial_item_yes final : public dialog_button {
public:
  // Arms after two steps where No takes five, so the answer comes sooner.
  tutorial_item_yes() : dialog_button(0, 2, true) {}

private:
  void act() override {
    game_state& shared = state();
    // A shop still sliding sideways swallows the tap, and the offer stays open for another.
    if (shared._scroll_x != 0) {
      shared.mouse_check = 0;
      return;
    }
    if (!shared.panel_open()) return;
    // The shop is parked before the scene changes, without saving the wallet, which this dialog
    // does not touch.
    close_shop(*this, false);
    go_to(scene::room_tutorial);
  }
};

class tutorial_item_no final : public dialog_button {
public:
  tutorial_item_no() : dialog_button(1, 5, true) {}

private:
  void act() override {
    state().ui_shop_can = true;
    state().tutorial_item_go_on = false;
    remove_all<buy_parent>();
  }
};

}  // namespace

bool tutorial_offer_open(game_ref game) { return game.any<tutorial_item_go>(); }

void open_tutorial_offer(game_ref game) {
  // Keeps repeated taps from stacking a second offer over the first.
  if (tutorial_offer_open(game)) return;
  game.create<tutorial_item_go>(scene_centre);
  game.create<tutorial_item_yes>(scene_centre + vec2{-100, 140});
  game.create<tutorial_item_no>(scene_centre + vec2{100, 140});
}

}  // namespace hooplane
