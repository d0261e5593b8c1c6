/*
 * Offers videos and shows interstitials around a run: one video to continue a lost run, one an
 * hour for coins, and a notice when none can be shown. The two offers start a video with
 * watch_video() and hear of its end in on_video_end(), where only a finished one counts. The
 * continue is handed over when its panel is removed, while the coins are paid at once.
 * Interstitials are kept loaded by one persistent object and shown by another, so both survive a
 * change of scene.
 */
#include <string>

#include "arena/effects.h"
#include "common/button.h"
#include "common/fonts.h"
#include "common/overlay.h"
#include "common/texts.h"
#include "engine/calendar.h"
#include "match/match.h"
#include "results/get_pop_up.h"
#include "results/lettering.h"
#include "results/results.h"

namespace hooplane {
namespace {

constexpr colour message_red = colour::hex(0xa01818);

// Each line carries its own offset. Japanese takes two lines, at 0 and 46, and the single lines of
// the others sit at 22, about halfway between.
constexpr text_line unstable_ja[]{{"ネットワーク状態が", {0, 0}}, {"不安定です。", {0, 46}}};
constexpr text_line unstable_ko[]{{"네트워크가 원활하지 않습니다.", {0, 22}}};
constexpr text_line unstable_en[]{{"Network status is unstable.", {0, 22}}};
constexpr message unstable{unstable_en, unstable_ja, unstable_ko};

/// Says that no video can be shown. It holds the modal flag at `modal::notice` while it is up.
class ad_not_ui final : public object, public modal_notice {
  void on_create() override {
    depth = layer::notices;
    state().ui_create_can = modal::notice;
    take_hit_box(sprite::spr_network_notice);
    chime.start(1);
  }

  void on_step() override { scale.advance(); }
  void on_press(vec2 /*at*/) override { audio().play(sound::wv_click); }
  // A release anywhere on the notice closes it, unless on_close() finds it still growing; that
  // release is then lost and another is needed.
  void on_release(vec2 /*at*/) override { close.start(2); }

  void on_close() {
    if (!scale.done()) return;
    remove();
    settle_modal_flag(*this);
  }

  void on_draw(draw_list& out) override {
    const double size = scale.value;
    dim(out, 0.45 * size);
    out.draw(sprite::spr_network_notice, position, {.scale = size});
    out.draw(sprite::spr_ad_sorry_font, position + vec2{0, -190} * size,
             {.frame = lettered_frame(tongue()), .scale = size});
    write_message(out, unstable, tongue(), position + vec2{0, 4} * size,
                  {.scale = 0.9 * size, .tint = message_red});
  }

  ramp scale{.rate = 0.15};
  timer chime{*this, [this] { audio().play(sound::wv_fail_ball); }};
  timer close{*this, &ad_not_ui::on_close};
};

// Pressing again while the notice is up adds no second one.
void warn_network_unstable(game_ref game) {
  if (!game.any<ad_not_ui>()) game.create<ad_not_ui>(scene_centre);
}

class advertise_ui;

/// Gives up the continue.
class ad_exit_ui final : public button {
public:
  ad_exit_ui() : button(sprite::spr_close, layer::panels - 12, {.regrow = 0.02, .delay = 3}) {}

private:
  void act() override;
};

/// After a lost run: one video, and the run goes on with full health.
class advertise_ui final : public object, public modal_panel {
  static constexpr vec2 video_button{0, 170};
  static constexpr int count_steps = 35;

  void on_create() override {
    depth = layer::panels - 10;
    hit_box = rect::around(video_button, {120, 55});
    // Also what lets the countdown run, since on_count() looks at panel_open().
    state().ui_create_can = modal::panel;
    create<ad_exit_ui>(position + vec2{275, -245});
    outside().videos.set_test_mode(false);
    countdown.start(count_steps);
  }

  // Three counts of 35 steps give the player 105 steps to decide. The timer starts itself again
  // even when nothing is counted, so the count goes on from where it stood once the panel is in
  // front again.
  void on_count() {
    if (state().panel_open() && !count_not) --count;
    countdown.start(count_steps);
  }

  void on_step() override {
    scale.advance();
    // Once a video has started the count no longer closes the panel, however long the video runs.
    if (!count_not && count <= 0) remove();
  }

  /// The button is inert while the notice covers it.
  bool button_live() const { return count > 0 && !count_not && !any<ad_not_ui>(); }

  void on_hold(vec2 /*at*/) override {
    if (button_live()) scale.value = 0.7;
  }

  void on_release(vec2 /*at*/) override {
    if (!button_live()) return;
    if (outside().videos.ready()) {
      watch_video(outside().videos);
      // Never set back: it stops the countdown and keeps the button inert, so a video broken off
      // leaves the close button as the way out.
      count_not = true;
    } else {
      warn_network_unstable(*this);
    }
  }

  void on_video_end(video_end how) override {
    // A second report of the same finished video is ignored, so the lane is cleared and the
    // continue marked as used only once.
    if (how != video_end::finished || video_finished) return;
    video_finished = true;
    clear_lane(*this);
    if (!state()._unit_ads_used) save(saved::continue_used, true);
    state().unit_ad_success = true;
    state().ad_multiplay = false;
    // The run does not go on here. The panel is removed 11 steps later, and on_remove() continues
    // the run.
    go_on_later.start(11);
  }

  // Every way of closing ends here: the count at 0, the close button and the end of a video.
  // video_finished alone decides whether the run goes on.
  void on_remove() override {
    // A finished video has been paid for: closing the offer before the continue must not lose it.
    if (video_finished) continue_run(*this);
    remove_all<ad_exit_ui, ad_not_ui>();
    plain_bomb_flash(*this, scene_centre);
    settle_modal_flag(*this);
  }

  void on_draw(draw_list& out) override {
    out.draw(sprite::spr_ui_screen, scene_centre);
    out.draw(sprite::spr_advertise_ui, position);
    out.draw(sprite::spr_advertise_name, position + vec2{0, -220}, {.frame = lettered_frame(tongue())});
    out.draw(sprite::spr_continue_advertise, position + vec2{0, -60});
    if (count > 0 && !count_not) {
      // Counts 3, 2 and 1 are frames 2, 1 and 0. The test above keeps a count of 0 from asking for
      // frame -1.
      out.draw(sprite::spr_advertise_font, position + vec2{0, 40}, {.frame = count - 1});
    }
    out.draw(sprite::spr_advertise_button, position + video_button,
             {.frame = lettered_frame(tongue()), .scale = scale.value});
  }

  int count = 3;
  bool count_not = false;       ///< A video was started.
  bool video_finished = false;  ///< The continue is due.
  ramp scale{.value = 1, .rate = 0.05};
  timer countdown{*this, &advertise_ui::on_count};
  timer go_on_later{*this, &actor::remove};

  friend class ad_exit_ui;
};

// Giving up removes the offer, and its on_remove() still continues the run if a video has already
// finished.
void ad_exit_ui::act() {
  remove_all<advertise_ui, ad_not_ui>();
  remove();
}

/// Once an hour, a video for coins. It waits out the hour from the start of the last video, across launches.
class unity_reward_gold final : public object {
  static constexpr int wait_seconds = 60 * 60;
  static constexpr coins prize = 2000;
  static constexpr setting_key saved_time{"unity_save_time", "unity_ad", "save_time"};

  enum class offer { available = 0, waiting = 1, paid = 2 };

  void on_create() override {
    depth = layer::menu;
    position = {scene_size.x - 150, scene_size.y - 165};
    take_hit_box(sprite::spr_unity_reward_gold);
  }

  void on_scene_start() override {
    // 2024 is a leap year, so the range takes in the last second of the longest year.
    const auto stored = saves().find(saved_time, 0, seconds_in_year(2024));
    if (stored) save_time = static_cast<int>(*stored);
    watched = watched || stored.has_value();
  }

  void on_step() override {
    const year_time now = local_year_time(outside().clock.now());
    int elapsed = now.second - save_time;
    // Times are seconds of the year, so a smaller number now means that a new year has begun, and
    // the length of the old one is added. After a 365-day year, a start at 31535000 and a present
    // of 1000 give 1000 - 31535000 + 31536000 = 2000 seconds, and the offer still waits.
    if (now.second < save_time) elapsed += seconds_in_year(now.year - 1);
    // A player who never watched one may have the gold at once, whatever the hour of the year.
    if (!watched || elapsed >= wait_seconds) check = offer::available;
    // The button shrinks from 1 to 0.9 and grows back by 0.005 a step, about 20 steps each way.
    if (pulse_down) {
      xyscale -= 0.005;
      if (at_most(xyscale, 0.9)) pulse_down = false;
    } else {
      xyscale += 0.005;
      if (at_least(xyscale, 1)) pulse_down = true;
    }
  }

  void on_press(vec2 /*at*/) override {
    if (!state().nothing_open() || check != offer::available) return;
    audio().play(sound::wv_click);
    start.start(10);
  }

  bool phone() const {
    const std::string& os = outside().device.os;
    return os == "android" || os == "ios" || os == "tizen";
  }

  void on_start() {
    // Asked again because ten steps pass between the press and this call.
    if (!phone() || check != offer::available) return;
    const bool online = outside().device.online;
    if (online && outside().videos.ready()) {
      watch_video(outside().videos);
      // The hour runs from the start of the video and is saved at once, so leaving the game during
      // it does not bring the offer back early. It also keeps on_step() from making the offer
      // available again while the video plays.
      save_time = local_year_time(outside().clock.now()).second;
      saves().write(saved_time, save_time);
      watched = true;
      check = offer::waiting;
    } else if (!online) {
      warn_network_unstable(*this);
    }
  }

  void on_video_end(video_end how) override {
    // The change to paid makes the prize due once per video: a second report finds the offer no
    // longer waiting.
    if (how != video_end::finished || check != offer::waiting) return;
    check = offer::paid;
    earn(prize);
    announce_free_gold(*this, prize);
    audio().play(sound::wv_clear);
  }

  void on_draw(draw_list& out) override {
    if (check != offer::available) return;
    out.draw(sprite::spr_unity_reward_gold, position, {.frame = lettered_frame(tongue()), .scale = xyscale});
    out.draw(sprite::spr_ready_ad_money_ui, position + vec2{0, 100});
    out.write(font_money, std::to_string(prize), position + vec2{25, 78},
              {.alignment = align::centre, .scale = 0.9});
  }

  int save_time = 0;     ///< The second of the year at which the last video started.
  bool watched = false;  ///< A start time is known, saved or of this scene.
  offer check = offer::waiting;
  double xyscale = 1;
  bool pulse_down = true;
  timer start{*this, &unity_reward_gold::on_start};
};

/// Keeps an interstitial loaded, from the title to the end.
class admob_sys final : public object {
  static constexpr int reload_steps = 900;

  // Loads at once and then every 900 steps, since reload() starts its own timer again. Persistence
  // keeps that chain going from scene to scene.
  void on_create() override {
    persistent = true;
    reload();
  }

  void reload() {
    outside().interstitials.load();
    again.start(reload_steps);
  }

  timer again{*this, &admob_sys::reload};
};

/// Shows the interstitial over the scene that its creator moves to.
class admob_baner final : public object {
  void on_create() override {
    persistent = true;
    show.start(2);
  }

  void on_show() {
    interstitial_service& ads = outside().interstitials;
    // Asked before show(), whose call may use up what was loaded. With an ad ready the object
    // stays two more steps; otherwise it goes at once.
    const bool ready = ads.loaded();
    ads.show();
    if (ready)
      leave.start(2);
    else
      remove();
  }

  timer show{*this, &admob_baner::on_show};
  timer leave{*this, &actor::remove};
};

}  // namespace

void offer_continue(game_ref game) { game.create<advertise_ui>(scene_centre); }

void place_free_gold_button(game_ref game) { game.create<unity_reward_gold>(); }

// The object outlives its scene, so a later call finds it and does not start a second chain of
// loads.
void start_loading_interstitials(game_ref game) {
  if (!game.any<admob_sys>()) game.create<admob_sys>();
}

void show_interstitial(game_ref game) {
  if (!game.any<admob_baner>()) game.create<admob_baner>(scene_centre);
}

}  // namespace hooplane
