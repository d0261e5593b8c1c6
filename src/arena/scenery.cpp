#include <string_view>
#include <vector>

#include "arena/arena.h"
#include "arena/themes.h"
#include "common/dressing.h"
#include "common/object.h"
#include "engine/flipbook.h"
#include "engine/skeleton.h"
#include "generated/rigs.h"

namespace hooplane {
namespace {

constexpr int hell_side = -1280;
constexpr int slide_speed = 65;
constexpr int slide_settle = 5;
/// The fever backdrop is this frame of the normal one.
constexpr int fever_frame = 1;
/// The frames of every floor.
constexpr int one_hoop_frame = 0;
constexpr int two_hoop_frame = 1;

/// Moves an offset toward the side that the mode names, overshooting a little and settling back.
int slid(int offset, bool hell) {
  if (hell) {
    if (offset > hell_side) offset -= slide_speed;
    if (offset < hell_side) offset += slide_settle;
  } else {
    if (offset < 0) offset += slide_speed;
    if (offset > 0) offset -= slide_settle;
  }
  return offset;
}

/// Draws whichever of the two halves the screen can see.
void draw_halves(draw_list& out, halves pair, double x, int frame = 0) {
  if (x > -640 && x < 1280) out.draw(pair.left, {x, 0}, {.frame = frame});
  if (x + 640 > -640 && x + 640 < 1280) out.draw(pair.right, {x + 640, 0}, {.frame = frame});
}

/// Own art at `offset`, hell's to the right of it.
void draw_beside_hell(draw_list& out, halves own, halves hell, int offset, int frame = 0) {
  draw_halves(out, own, offset, frame);
  draw_halves(out, hell, offset + 1280, frame);
}

/// The first sprite of a look's sheet, so that the whole sheet can be held.
std::optional<sprite> sheet_of_look(std::string_view look) {
  const auto table = sprite_table();
  for (std::size_t id = 0; id < table.size(); ++id) {
    const std::string_view name = table[id].name;
    if (name.size() > look.size() && name.starts_with(look) && name[look.size()] == '_') {
      return static_cast<sprite>(id);
    }
  }
  return std::nullopt;
}

/// Drifts to and fro across the winter sky, on a diagonal of its own.
class santa_anima final : public object {
public:
  santa_anima() { depth = layer::backdrop - 5; }

private:
  void on_create() override {
    santa_move_x = decor().real(0.1, 1.2);
    santa_move_y = decor().real(0.1, 0.6);
  }

  void on_step() override {
    const double across = santa_target ? santa_move_x : -santa_move_x;
    const double down = santa_target ? santa_move_y : -santa_move_y;
    position += vec2{across, down};
    if (position.x < -100) santa_target = true;
    if (position.x > scene_size.x + 100) santa_target = false;
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_santa_anima, position, {.scale = {santa_target ? -1.0 : 1.0, 1}});
  }

  double santa_move_x = 0;    ///< Px a step.
  double santa_move_y = 0;    ///< Px a step.
  bool santa_target = false;  ///< Going right and down; else left and up.
};

class background_1 final : public object {
public:
  background_1() {
    depth = layer::backdrop;
    for (const std::string_view look : {"set02", "set27", "setE_04", "setE_05", "setE_06", "setE_07"}) {
      if (const auto found = sheet_of_look(look)) giant_sheets.push_back(*found);
    }
  }

  int hell_back_x = 0;

private:
  // The drifting figure stands in the scene from its set-up on, so that a first quarter's start, which comes
  // later in the same set-up, takes it away as it takes every other.
  void on_create() override {
    const bool winter = dress_of(state()).backdrop == theme::snow_night;
    if (state().on_court() && winter && !any<santa_anima>()) {
      create<santa_anima>({decor().real(700, 1100), decor().real(250, 330)});
    }
  }

  void on_scene_start() override {
    if (state().hell_start) hell_back_x = hell_side;
    music.start(1);
  }

  void on_draw(draw_list& out) override {
    const game_state& now = state();
    const arena_dress dress = dress_of(now);
    hold_what_may_show(out, dress);
    if (slides_to_hell(now)) hell_back_x = slid(hell_back_x, now.hell_start);
    // The fever backdrop is opaque and fills the screen: whatever lies under it would never show.
    if (now.in_fever()) return draw_halves(out, backdrop_of(theme::normal), 0, fever_frame);
    if (slides_to_hell(now)) {
      draw_beside_hell(out, backdrop_of(slide_theme(now)), backdrop_of(theme::hell), hell_back_x);
    } else if (stands_beside_hell(now)) {
      draw_beside_hell(out, backdrop_of(theme::mine), backdrop_of(theme::hell), hell_back_x);
    } else if (now._quarter_stage_on && now.play_ground == 3 && now.night_mode) {
      draw_halves(out, backdrop_of(theme::night), 0);
    } else {
      draw_halves(out, backdrop_of(dress.backdrop), 0);
    }
  }

  /// Whatever a quarter of this arena may bring on, so that nothing loads in the middle of one.
  void hold_what_may_show(draw_list& out, const arena_dress& dress) const {
    const game_state& now = state();
    const auto hold = [&](halves pair) {
      out.hold(pair.left);
      out.hold(pair.right);
    };
    // The two-hoop floor sits on pages of its own, wanted only in and just before its quarters. The tutorial
    // turns to it at any lesson.
    const bool two_hoops_near =
        now.two_hoop_quarter() || game_state::two_hoop_quarter(now._quarter + 1) || now.tutorial_start_ok;
    const auto hold_floor = [&](theme look) {
      for (const sprite half : {floor_of(look).left, floor_of(look).right}) {
        out.hold(half, one_hoop_frame);
        if (two_hoops_near) out.hold(half, two_hoop_frame);
      }
    };
    hold(backdrop_of(dress.backdrop));
    hold_floor(dress.floor);
    // Only the menus switch hell mode, so a run holds its own side alone: the other shows only while a hell
    // run's floor slides in at its start, drawn from the first picture. Nor does a menu hold hell while its
    // mode is locked and nothing of it shows.
    const bool hell_near = now.hell_start || now.hell_unlocked() || hell_back_x != 0;
    if ((slides_to_hell(now) || stands_beside_hell(now)) && !now.on_court() && hell_near) {
      hold(backdrop_of(theme::hell));
      hold_floor(theme::hell);
      hold(backdrop_of(slide_theme(now)));
      hold_floor(slide_theme(now));
    }
    if (const crowd_pair crowd = crowd_choice(now); crowd != crowd_pair::none) hold(crowd_of(crowd));
    if (!now.on_court()) return;

    // A fever comes only with the third fever ball scored, seconds after the second: its art is held from
    // then on, and not through the rest of the quarter.
    if (now.fever_mode >= fever_balls_to_fever - 1 || now.in_fever()) {
      const halves fever = backdrop_of(theme::normal);
      out.hold(fever.left, fever_frame);
      out.hold(fever.right, fever_frame);
      out.hold(sprite::spr_fever_image);
    }
    out.hold(sprite::spr_light);
    // A bang or a falling block may come in any quarter, and a night's flash may open one.
    out.hold(art_group::effects);
    out.hold(sprite::spr_pop_up);
    if (now.dangerous_stage) out.hold(sprite::spr_dangerous_target);
    if (now._quarter_stage_on && now.play_ground == 3) hold(backdrop_of(theme::night));
    if (dress.peek) out.hold(sprite::spr_tromzor_eff);
    if (dress.petals) out.hold(sprite::spr_petal);
    if (dress.backdrop == theme::snow_night) out.hold(sprite::spr_santa_anima);
    if (sends_small_walker(now) && small_may_stay(now)) out.hold(sprite::spr_fuzzlet);
    if (giant_may_stay(now)) {
      for (const sprite each : giant_sheets) out.hold(each);
    }
  }

  void on_music() {
    const std::optional<sound> track = arena_music(state(), decor());
    if (!track) return;
    audio().stop(sound::sd_opening);
    for (const sound each : arena_tracks) audio().stop(each);
    audio().loop(*track, 0);
  }

  static constexpr std::array arena_tracks{
      sound::pl_sd_stage_normal_1,  sound::pl_sd_stage_normal_2, sound::pl_sd_stage_tokyo_1,
      sound::pl_sd_stage_tokyo_2,   sound::pl_sd_stage_tokyo_3,  sound::pl_sd_stage_blokkit_1,
      sound::pl_sd_stage_blokkit_2, sound::pl_sd_stage_flower_1, sound::pl_sd_stage_flower_2,
      sound::pl_sd_stage_hell_1,    sound::pl_sd_stage_hell_2,
  };

  std::vector<sprite> giant_sheets;
  timer music{*this, &background_1::on_music};
};

/// Strides behind the crowd at twice the avatar's size, in one of the avatar's costumes.
class tromzor_walking final : public object {
public:
  tromzor_walking() : figure(rig::avatar, skin::set02, animation::walk) { depth = layer::walkers; }

  int skin_choice = 0;  ///< 1 to 4 picks the costume that it changes into.

private:
  void on_create() override {
    const bool hell = state().hell_start;
    figure.set_skin(hell ? skin::set27 : skin::set02);
    game_state& now = state();
    now.walking = -now.walking;
    position = {now.walking == 1 ? 0.0 : 1280.0, 920};
    life.start(250);
    dress_up.start(2);
    if (!giant_may_stay(now)) remove();
  }

  void on_step() override {
    figure.advance();
    position.x += state().walking == 1 ? 10 : -10;
    if (!giant_may_stay(state())) remove();
  }

  void on_draw(draw_list& out) override {
    figure.draw(out, position, {.scale = {state().walking == 1 ? 2.0 : -2.0, 2}});
  }

  void on_dress_up() {
    if (state().hell_start) return;
    constexpr std::array costumes{skin::setE_04, skin::setE_05, skin::setE_06, skin::setE_07};
    if (skin_choice >= 1 && skin_choice <= 4) figure.set_skin(costumes.at(skin_choice - 1));
  }

  skeleton figure;
  timer life{*this, &actor::remove};
  timer dress_up{*this, &tromzor_walking::on_dress_up};
};

/// Hops along the ledge of the cavern.
class fuzzlet_walking final : public object {
public:
  fuzzlet_walking() { depth = layer::walkers; }

private:
  void on_create() override {
    game_state& now = state();
    now.walking_2 = -now.walking_2;
    position = {now.walking_2 == 1 ? 0.0 : 1280.0, 360};
    life.start(250);
    if (!small_may_stay(now)) remove();
  }

  void on_step() override {
    film.advance();
    position.x += state().walking_2 == 1 ? 15 : -15;
    if (!small_may_stay(state())) remove();
  }

  void on_draw(draw_list& out) override {
    out.draw(film.picture, position,
             {.frame = film.frame(), .scale = {state().walking_2 == 1 ? 1.0 : -1.0, 1}});
  }

  flipbook film{sprite::spr_fuzzlet, 0.2};
  timer life{*this, &actor::remove};
};

class background_0 final : public object {
public:
  background_0() { depth = layer::floor; }

  int hell_back_x = 0;

private:
  static constexpr int peek_top = 5;
  static constexpr int peek_hold = 50;

  void on_create() override {
    game_state& now = state();
    now.walking = decor().coin() ? 1 : -1;
    now.walking_2 = decor().coin() ? 1 : -1;
    cycle.start(70);
  }

  void on_cycle() {
    tromzor = 0;
    scale = decor().integer(-1, 1);
    if (scale == 0) scale = 1;
    tromzor_start = 1;
    if (decor().integer(0, 5) >= 2) create<tromzor_walking>().skin_choice = decor().integer(1, 4);
    if (sends_small_walker(state())) create<fuzzlet_walking>();
    peek_end.start(62);
  }

  void on_peek_end() {
    scale = 0;
    cycle.start(350);
  }

  void on_draw(draw_list& out) override {
    const game_state& now = state();
    const arena_dress dress = dress_of(now);
    if (dress.peek && !now.night_mode && scale != 0) draw_peek(out);

    const bool two_hoops = now.two_hoop_quarter();
    const int frame = two_hoops ? two_hoop_frame : one_hoop_frame;
    out.draw(sprite::spr_coach_body, two_hoops ? vec2{415, 466} : vec2{440, 466});
    out.draw(sprite::spr_coach_w_body, two_hoops ? vec2{780, 466} : vec2{540, 466});

    if (slides_to_hell(now)) {
      hell_back_x = slid(hell_back_x, now.hell_start);
      draw_beside_hell(out, floor_of(slide_theme(now)), floor_of(theme::hell), hell_back_x, frame);
    } else {
      draw_halves(out, floor_of(dress.floor), 0, frame);
    }
  }

  /// Rises over ten drawings, holds, and sinks over ten more.
  void draw_peek(draw_list& out) {
    if (tromzor >= peek_top && tromzor_start >= peek_hold) tromzor_start = 0;
    if (tromzor_start > 0) {
      if (tromzor < peek_top) tromzor += 0.5;
      if (tromzor_start < peek_hold) ++tromzor_start;
    } else if (tromzor > 0) {
      tromzor -= 0.5;
    }
    const int frame = static_cast<int>(tromzor);
    if (scale == 1) {
      out.draw(sprite::spr_tromzor_eff, {0, 100}, {.frame = frame});
    } else {
      out.draw(sprite::spr_tromzor_eff, {1280, 100}, {.frame = frame, .scale = {-1, 1}});
    }
  }

  int scale = 0;          ///< The side of the peek: 1 the left edge, -1 the right, 0 none.
  double tromzor = 0;     ///< The peek's frame.
  int tromzor_start = 0;  ///< Counts the hold; 0 once the peek sinks.
  timer cycle{*this, &background_0::on_cycle};
  timer peek_end{*this, &background_0::on_peek_end};
};

/// Half of an endless strip of spectators that drifts to the right.
class crowd_band : public object {
protected:
  explicit crowd_band(double start) : first_x(start) { depth = layer::crowd; }

  void on_create() override { position = {first_x, 0}; }

  // The scene's set-up has named its arena by now, so the first picture already shows the right crowd.
  void on_scene_start() override {
    choose();
    settle.start(5);
  }

  void on_step() override {
    if (position.x <= first_x + 1280) position.x += 0.5;
    if (position.x >= first_x + 1280) position.x = first_x;
  }

  void on_draw(draw_list& out) override {
    if (!pair) return;
    out.draw(pair->left, position);
    out.draw(pair->right, position + vec2{640, 0});
  }

private:
  void choose() {
    const crowd_pair chosen = crowd_choice(state());
    pair = chosen == crowd_pair::none ? std::nullopt : std::optional(crowd_of(chosen));
  }

  double first_x;
  std::optional<halves> pair;  ///< None while hidden.
  timer settle{*this, &crowd_band::choose};
};

class background_croud final : public crowd_band {
public:
  background_croud() : crowd_band(0) {}
};

class background_croud_copy final : public crowd_band {
public:
  background_croud_copy() : crowd_band(-1280) {}
};

/// The two coaches who watch from the bench.
class basket_coach_sys final : public object {
public:
  basket_coach_sys() { depth = layer::bench; }

  void restart() { frame = 0; }

private:
  void on_step() override {
    if (!state().shop_ui) speed = state().game_speed;
    frame += speed;
  }

  void on_draw(draw_list& out) override {
    skeleton coach(rig::spr_coach_rig, skin::coach01, animation::idle, frame);
    if (state().two_hoop_quarter()) {
      coach.draw(out, {980, 722});
      coach.set_skin(skin::coach00);
      coach.draw(out, {615, 722});
      return;
    }
    coach.draw(out, {740, 722});
    if (any<coach_p>()) return;
    coach.set_skin(skin::coach00);
    coach.draw(out, {640, 722});
  }

  double frame = 0;
  double speed = 1;
};

}  // namespace

void hold_scenery(draw_list& out, const game_state& state) {
  const arena_dress dress = dress_of(state);
  const halves backdrop = backdrop_of(dress.backdrop);
  const halves floor = floor_of(dress.floor);
  for (const sprite half : {backdrop.left, backdrop.right}) out.hold(half);
  for (const sprite half : {floor.left, floor.right}) out.hold(half, one_hoop_frame);
  if (const crowd_pair crowd = crowd_choice(state); crowd != crowd_pair::none) {
    out.hold(crowd_of(crowd).left);
    out.hold(crowd_of(crowd).right);
  }
}

void hold_menu_art(draw_list& out, const game_state& state) {
  game_state menu = state;
  wear_menu_arena(menu, menu.hell_start);
  hold_scenery(out, menu);
  hold_court_art(out, state);
  // The buttons' folder, the free gold and the shop's sale badge.
  for (const sprite each : {sprite::spr_money_counter, sprite::spr_unity_reward_gold, sprite::spr_inv_sale})
    out.hold(each);
}

void hold_court_art(draw_list& out, const game_state& state) {
  // Each hairstyle, hat and shirt has a page of its own: only those worn are held, not the whole wardrobe.
  dressed_avatar(worn_outfit(state)).hold(out);
  // One sprite of each sheet: each lies on a single page.
  for (const sprite each : {sprite::coach00_arm, sprite::net_mesh, sprite::spr_hoop_board,
                            sprite::spr_rim_back, sprite::spr_ball, sprite::spr_best_score})
    out.hold(each);
}

void place_scenery(game_ref game) {
  game.create<background_1>();
  game.create<background_0>();
  game.create<background_croud>();
  game.create<background_croud_copy>();
  game.create<basket_coach_sys>();
}

void show_hell_at_once(game_ref game) {
  for (background_1& each : game.all<background_1>()) each.hell_back_x = hell_side;
  for (background_0& each : game.all<background_0>()) each.hell_back_x = hell_side;
}

void remove_drifting_figures(game_ref game) { game.remove_all<santa_anima>(); }

void restart_bench_coaches(game_ref game) {
  for (basket_coach_sys& each : game.all<basket_coach_sys>()) each.restart();
}

}  // namespace hooplane
