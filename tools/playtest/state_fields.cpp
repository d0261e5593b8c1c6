/*
 * Gives fields of game_state names by which text can reach them, with their values as doubles in
 * both directions. The field template makes one table entry per member: a reader that casts to
 * double, and a writer that checks the number and answers whether it took it. The FIELD macro
 * spells the entries, and find_state_field looks one up by name. A refused number leaves the state
 * as it was, since the checks come before the write.
 */
#include "playtest/state_fields.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace hooplane {
namespace {

// Fits a 32-bit int, whose top is 2,147,483,647, and so also a long on platforms where that has 32
// bits. A double holds whole numbers of this size exactly, which the comparison in the writer
// relies on.
constexpr int most = 1'000'000'000;

// Member, Low and High are template arguments, so the two lambdas need no captures and the entry
// can be built at compile time. Both limits are inclusive; without them a field takes
// -1,000,000,000 to 1,000,000,000.
template <auto Member, int Low = -most, int High = most>
constexpr state_field field(std::string_view name) {
  using value = std::remove_reference_t<decltype(game_state{}.*Member)>;
  // The cast turns a bool into 0 or 1 and an enum into its number, so that one kind of reader
  // serves the whole table.
  return {name, [](const game_state& state) { return static_cast<double>(state.*Member); },
          [](game_state& state, double number) {
            // For _quarter, with limits 0 and 10, 10 passes while 11 and -1 are refused. This
            // comes before the rounding because lround has no defined result for a number too
            // large for a long.
            if (number < Low || number > High) return false;
            // Floating-point members keep their fractions, so they skip the whole-number test.
            if constexpr (std::is_floating_point_v<value>) {
              state.*Member = number;
            } else {
              // Round, cast, then compare with the number given. For an int, 2.5 rounds to 3, and
              // 3 is not 2.5, so it is refused. For a bool, 2 casts to true, which reads back as
              // 1, so just 0 and 1 get through. A member narrower than an int refuses a number
              // that the cast would change.
              const auto whole = static_cast<value>(std::lround(number));
              if (static_cast<double>(whole) != number) return false;
              state.*Member = whole;
            }
            return true;
          }};
}

// Fields that index a table, or are enums, come with their ranges.
#define FIELD(name, ...) field<&game_state::name __VA_OPT__(, ) __VA_ARGS__>(#name)
// FIELD(_quarter, 0, 10) becomes field<&game_state::_quarter, 0, 10>("_quarter"); without limits,
// __VA_OPT__ drops the comma and the defaults apply. The name is the member's own spelling, so
// renaming a member renames it for callers as well. When a table that a field indexes grows, or an
// enum gains a value, its limits here must follow: the writer's whole-number test does not notice
// a number that an enum can hold without naming it. A lower limit of -1, as for pet_select_on,
// lets -1 be set too.
constexpr state_field fields[] = {FIELD(start_ok),
                                  FIELD(_quarter_stage_on),
                                  FIELD(_quarter_stage, 0, 5),
                                  FIELD(hell_start),
                                  FIELD(play_ground, 0, most),
                                  FIELD(play_ground_random, 0, 10),
                                  FIELD(_stage_play_ground, 0, 2),
                                  FIELD(_stage_present_option, 0, 2),
                                  FIELD(_stage_stars),
                                  FIELD(scores),
                                  FIELD(best_scores),
                                  FIELD(best_hell_scores),
                                  FIELD(unit_ad_success),
                                  FIELD(_quarter, 0, 10),
                                  FIELD(_quarter_level),
                                  FIELD(_quarter_rewards),
                                  FIELD(quarter_timer),
                                  FIELD(quarter_timer_max),
                                  FIELD(game_over),
                                  FIELD(night_mode),
                                  FIELD(night_mode_level),
                                  FIELD(dangerous_stage),
                                  FIELD(ball_speed),
                                  FIELD(ball_minus_speed),
                                  FIELD(ball_patern),
                                  FIELD(ball_patern_max),
                                  FIELD(ball_patern_speed),
                                  FIELD(minus_patern),
                                  FIELD(long_ball_create),
                                  FIELD(long_ball_meter),
                                  FIELD(ball_create_can),
                                  FIELD(hurt_item_can),
                                  FIELD(center_note),
                                  FIELD(fever_gaze_control),
                                  FIELD(hurt_gaze),
                                  FIELD(hurt_gaze_max),
                                  FIELD(RESTART_HURT),
                                  FIELD(RESTART_CHECK),
                                  FIELD(HP_STAT),
                                  FIELD(SCORE_STAT),
                                  FIELD(DF_STAT),
                                  FIELD(FEVER_STAT),
                                  FIELD(HURT_STAT),
                                  FIELD(HAIR_HP_STAT),
                                  FIELD(HAIR_SCORE_STAT),
                                  FIELD(HAIR_DF_STAT),
                                  FIELD(HAIR_FEVER_STAT),
                                  FIELD(HEAD_HP_STAT),
                                  FIELD(HEAD_SCORE_STAT),
                                  FIELD(HEAD_DF_STAT),
                                  FIELD(HEAD_FEVER_STAT),
                                  FIELD(SHIRT_HP_STAT),
                                  FIELD(SHIRT_SCORE_STAT),
                                  FIELD(SHIRT_DF_STAT),
                                  FIELD(SHIRT_FEVER_STAT),
                                  FIELD(SET_HP_STAT),
                                  FIELD(SET_SCORE_STAT),
                                  FIELD(SET_DF_STAT),
                                  FIELD(SET_FEVER_STAT),
                                  FIELD(SET_HURT_STAT),
                                  FIELD(ball_on, 0, 2),
                                  FIELD(images_xcale),
                                  FIELD(ball_shoots_patern, 0, 3),
                                  FIELD(target_place),
                                  FIELD(fever_gaze),
                                  FIELD(fever_gaze_max),
                                  FIELD(fever_mode, 0, 3),
                                  FIELD(fever_tired),
                                  FIELD(dangerous_on, 0, 3),
                                  FIELD(turotial_exists),
                                  FIELD(tutorial_start_ok),
                                  FIELD(tutorial_page, 0, 6),
                                  FIELD(tutorial_stop),
                                  FIELD(tutorial_success_count),
                                  FIELD(tutorial_fail_count),
                                  FIELD(ui_create_can, 0, 2),
                                  FIELD(mouse_check),
                                  FIELD(fast_ui),
                                  FIELD(shop_ui),
                                  FIELD(first_news_ad),
                                  FIELD(review_play),
                                  FIELD(hell_open_pop),
                                  FIELD(hair_select_on, 0, 22),
                                  FIELD(head_select_on, 0, 19),
                                  FIELD(shirt_select_on, 0, 19),
                                  FIELD(set_select_on, -1, 52),
                                  FIELD(pet_select_on, -1, 19),
                                  FIELD(hair_select_copy_on, -1, 19),
                                  FIELD(head_select_copy_on, -1, 19),
                                  FIELD(shirt_select_copy_on, -1, 19),
                                  FIELD(set_select_copy_on, -1, 43),
                                  FIELD(hair_shop_on),
                                  FIELD(head_shop_on),
                                  FIELD(shirt_shop_on),
                                  FIELD(set_shop_on),
                                  FIELD(pet_shop_on),
                                  FIELD(ui_shop_can),
                                  FIELD(card_y),
                                  FIELD(buys_money),
                                  FIELD(_scroll_x),
                                  FIELD(scroll_hair_bar),
                                  FIELD(scroll_head_bar),
                                  FIELD(scroll_shirt_bar),
                                  FIELD(scroll_set_bar),
                                  FIELD(scroll_pet_bar),
                                  FIELD(moneys),
                                  FIELD(pet_buff),
                                  FIELD(pet_count),
                                  FIELD(pet_ticket_exists),
                                  FIELD(select_ready, 0, 19),
                                  FIELD(ad_multiplay),
                                  FIELD(buy_check_ui_on),
                                  FIELD(tutorial_item_go_on),
                                  FIELD(_quarter_success_1),
                                  FIELD(_quarter_success_2),
                                  FIELD(_quarter_success_3),
                                  FIELD(_quarter_success_4),
                                  FIELD(_quarter_success_5),
                                  FIELD(_quarter_success_6),
                                  FIELD(_quarter_success_7),
                                  FIELD(_quarter_success_8),
                                  FIELD(_quarter_success_9),
                                  FIELD(_quarter_success_10),
                                  FIELD(_score_clear_1000),
                                  FIELD(_score_clear_5000),
                                  FIELD(_score_clear_10000),
                                  FIELD(_score_clear_15000),
                                  FIELD(_score_clear_20000),
                                  FIELD(_tutorial_success),
                                  FIELD(_pet_buying),
                                  FIELD(_set_item_buying),
                                  FIELD(_unit_ads_used),
                                  FIELD(_achivement_clear),
                                  FIELD(_quest_plus),
                                  FIELD(achivement_y),
                                  FIELD(_scroll_ach_xx),
                                  FIELD(scroll_ach_bar),
                                  FIELD(sound_gain, 0, 1),
                                  FIELD(music_gain, 0, 1),
                                  FIELD(walking),
                                  FIELD(walking_2),
                                  FIELD(game_speed)};
#undef FIELD

}  // namespace

// Compares whole names with case, so RESTART_HURT is found and restart_hurt is not. The pointer
// leads into a constant table that lasts as long as the program, so callers may keep it; an
// unknown name gives nullptr, which they must check for before reading or writing through it.
const state_field* find_state_field(std::string_view name) {
  // A walk from front to back, with the third argument naming the member to compare; if two
  // entries shared a name, the first would win.
  const state_field* found = std::ranges::find(fields, name, &state_field::name);
  return found != std::end(fields) ? found : nullptr;
}

}  // namespace hooplane
