#pragma once

#include <cstdint>

#include "engine/actor.h"

namespace hooplane {

/// The modal flag. Buttons act, and a run advances, only while nothing is open.
enum class modal { none = 0, panel = 1, notice = 2 };

enum class danger { none = 0, dodge = 2, warning = 3 };
enum class under_catch { nothing = 0, rolling_ball = 1, long_ball = 2 };
enum class present_kind { none = 0, coins = 1, item = 2 };
enum class audio_switch { on = 0, off = 1 };
enum class promo { unseen = 0, closed = 7, shop_opened = 8 };

/// The five lists of the shop.
enum class item_kind { hair, head, shirt, set, pet };

inline constexpr int no_item = -1;
inline constexpr int pet_wins_per_run = 5;
inline constexpr int fever_length = 245;
inline constexpr int fever_balls_to_fever = 3;  ///< Fever balls scored that start a fever.
inline constexpr int quarter_length = 700;
inline constexpr int base_health = 100;

using coins = std::int64_t;

/// Everything that the game's objects share. The initialisers are the defaults of a first launch.
struct game_state {
  // The run and its mode.
  bool start_ok = true;            ///< No run is on: the title, the menus and the tutorial.
  bool _quarter_stage_on = false;  ///< Stage mode; else infinite or hell.
  int _quarter_stage = 0;          ///< The stage, 1 to 5, within its arena.
  bool hell_start = false;         ///< Hell mode; also which menu was the last.
  int play_ground = 1;             ///< The arena; 0 is the tutorial's.
  int play_ground_random = 0;      ///< The look, 1 to 10, of an arena from the 16th on.
  int _stage_play_ground = 0;      ///< Arenas before those on the stage page: 0 or 2.
  present_kind _stage_present_option = present_kind::none;
  int _stage_stars = 0;
  int scores = 0;
  int best_scores = 0;
  int best_hell_scores = 0;
  bool unit_ad_success = false;  ///< This run has used its continue.

  // The quarter and its difficulty.
  int _quarter = 0;
  int _quarter_level = 0;    ///< Quarters started in this infinite run.
  int _quarter_rewards = 0;  ///< The stage's last quarter.
  int quarter_timer = 0;
  int quarter_timer_max = 875;
  int game_over = 0;  ///< Steps since the clock or the health ran out.
  bool night_mode = false;
  double night_mode_level = 1;  ///< Added to the size of the spotlights.
  bool dangerous_stage = false;
  int ball_speed = 15;
  int ball_minus_speed = 0;   ///< Added to the speed.
  int ball_patern = 0;        ///< Balls left in this burst.
  int ball_patern_max = 0;    ///< Added to the length of a burst.
  int ball_patern_speed = 0;  ///< Shortens the gap between spawns.
  int minus_patern = 0;       ///< Lengthens it.
  bool long_ball_create = false;
  int long_ball_meter = 0;  ///< Shortens long balls.
  bool ball_create_can = false;
  int hurt_item_can = 0;       ///< Heal balls spawned in this quarter.
  bool center_note = false;    ///< With two hoops, the next ball comes from the left.
  int fever_gaze_control = 0;  ///< Makes fever and heal balls rarer.

  // Health and stats.
  double hurt_gaze = base_health;  ///< Health.
  double hurt_gaze_max = base_health;
  int RESTART_HURT = 0;        ///< Revives left.
  bool RESTART_CHECK = false;  ///< A revive is pending.
  int HP_STAT = 0, SCORE_STAT = 0, DF_STAT = 0, FEVER_STAT = 0;
  int HURT_STAT = 0;  ///< The strength of the revive.
  int HAIR_HP_STAT = 0, HAIR_SCORE_STAT = 0, HAIR_DF_STAT = 0, HAIR_FEVER_STAT = 0;
  int HEAD_HP_STAT = 0, HEAD_SCORE_STAT = 0, HEAD_DF_STAT = 0, HEAD_FEVER_STAT = 0;
  int SHIRT_HP_STAT = 0, SHIRT_SCORE_STAT = 0, SHIRT_DF_STAT = 0, SHIRT_FEVER_STAT = 0;
  int SET_HP_STAT = 0, SET_SCORE_STAT = 0, SET_DF_STAT = 0, SET_FEVER_STAT = 0, SET_HURT_STAT = 0;

  // The catch point and the shot.
  handle<actor> targeted_ball;
  under_catch ball_on = under_catch::nothing;
  int images_xcale = 1;        ///< The avatar faces right (1) or left (-1).
  int ball_shoots_patern = 0;  ///< The trick, 1 to 3, of the last special shot.
  double target_place = 0;     ///< Where the next block falls.

  // Fever and danger.
  int fever_gaze = 0;  ///< Steps of fever left.
  int fever_gaze_max = fever_length;
  int fever_mode = 0;        ///< Fever balls scored toward the next fever, up to `fever_balls_to_fever`.
  bool fever_tired = false;  ///< A rest pause is on.
  danger dangerous_on = danger::none;

  // The tutorial.
  bool turotial_exists = true;     ///< It has never been played or skipped.
  bool tutorial_start_ok = false;  ///< It is running.
  int tutorial_page = 0;
  bool tutorial_stop = false;  ///< Play is frozen for a hint.
  int tutorial_success_count = 0;
  int tutorial_fail_count = 0;

  // The menus.
  modal ui_create_can = modal::none;
  double mouse_check = 0;  ///< The tap meter: rises while the first finger is held.
  bool fast_ui = false;    ///< The menu's intro is over or skipped.
  bool shop_ui = false;
  promo first_news_ad = promo::unseen;
  int review_play = 0;         ///< Good runs toward the rating prompt, which opens at 3 and leaves 5.
  bool hell_open_pop = false;  ///< The notice that hell mode is open has been shown.

  // The outfit and the shop.
  int hair_select_on = 0, head_select_on = 0, shirt_select_on = 0;
  int set_select_on = no_item, pet_select_on = no_item;
  int hair_select_copy_on = no_item, head_select_copy_on = no_item;  ///< These four are the try-ons.
  int shirt_select_copy_on = no_item, set_select_copy_on = no_item;
  bool hair_shop_on = true, head_shop_on = false, shirt_shop_on = false;  ///< These five are the tabs.
  bool set_shop_on = false, pet_shop_on = false;
  bool ui_shop_can = false;  ///< The shop is up and live.
  int card_y = 0;            ///< How far below their places the cards are parked.
  int buys_money = 0;        ///< The cart.
  int _scroll_x = 0;         ///< How far right of its place the shop is while it slides in.
  double scroll_hair_bar = 0, scroll_head_bar = 0,
         scroll_shirt_bar = 0;  ///< The y of each list's first card.
  double scroll_set_bar = 0, scroll_pet_bar = 0;
  coins moneys = 0;
  int pet_buff = 0;  ///< The pet's bonus, in per cent.
  int pet_count = pet_wins_per_run;
  int pet_ticket_exists = 0;
  int select_ready = 0;       ///< The pet card pressed last.
  bool ad_multiplay = false;  ///< The next pet video comes from the second network.
  bool buy_check_ui_on = false;
  bool tutorial_item_go_on = false;

  // Achievements.
  bool _quarter_success_1 = false, _quarter_success_2 = false, _quarter_success_3 = false;
  bool _quarter_success_4 = false, _quarter_success_5 = false, _quarter_success_6 = false;
  bool _quarter_success_7 = false, _quarter_success_8 = false, _quarter_success_9 = false;
  bool _quarter_success_10 = false;
  bool _score_clear_1000 = false, _score_clear_5000 = false, _score_clear_10000 = false;
  bool _score_clear_15000 = false, _score_clear_20000 = false;
  bool _tutorial_success = false;
  bool _pet_buying = false;
  int _set_item_buying = 0;
  bool _unit_ads_used = false;
  int _achivement_clear = 0;  ///< Tiers claimed.
  int _quest_plus = 0;        ///< Tiers ready to be claimed.
  bool achivement_y = true;   ///< The panel is hidden.
  int _scroll_ach_xx = 0;     ///< How far right of its place the panel is while it slides in.
  double scroll_ach_bar = 0;  ///< The y of its first row.

  // Presentation.
  audio_switch sound_gain = audio_switch::on;
  audio_switch music_gain = audio_switch::on;
  int walking = 1, walking_2 = 1;  ///< The direction of the latest giant and of the latest small walker.
  double game_speed = 1;           ///< How fast the bench coaches move.

  bool in_run() const { return !start_ok; }
  bool on_court() const { return in_run() || tutorial_start_ok; }
  bool stage_mode() const { return _quarter_stage_on; }
  bool hell_unlocked() const { return _quarter_success_10; }

  bool nothing_open() const { return ui_create_can == modal::none; }
  bool panel_open() const { return ui_create_can == modal::panel; }

  bool walking_quarter() const { return _quarter == 3 || _quarter == 4 || _quarter == 8 || _quarter == 9; }
  bool standing_quarter() const { return _quarter > 0 && !walking_quarter(); }
  static constexpr bool two_hoop_quarter(int quarter) { return quarter == 5 || quarter == 10; }
  bool two_hoop_quarter() const { return two_hoop_quarter(_quarter); }
  /// Whether the run goes on in the next arena after this quarter, as infinite mode does after the fifth.
  bool last_quarter_of_arena() const { return !stage_mode() && _quarter == 5; }

  bool alive() const { return hurt_gaze > 0; }
  bool in_fever() const { return fever_gaze > 0; }
  bool wears_set() const { return set_select_on != no_item; }
  bool wears_fuzzlet_set() const { return set_select_on >= 36 && set_select_on <= 39; }

  int& best_of_mode() { return hell_start ? best_hell_scores : best_scores; }
  int best_of_mode() const { return hell_start ? best_hell_scores : best_scores; }

  item_kind shop_tab() const;
  void select_shop_tab(item_kind tab);

  /// Makes the five sums from the parts that the outfit's items give.
  void sum_stats();

  /// A pet comes along for one run only.
  void drop_pet();
};

}  // namespace hooplane
