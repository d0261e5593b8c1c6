/*
 * Ties fields of the game state to the keys that they are saved under, each with the range that a
 * stored value has to lie in. An entry holds a pointer to a member of `game_state`, not a value,
 * so one constant serves whichever state object it is applied to. Nothing here reads or writes a
 * file. The files `stage_clear` and `Present` are listed without an entry, because stages.cpp
 * builds their keys from the numbers of a stage.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_state.h"
#include "engine/settings_store.h"

namespace hooplane {

/// A field of the game state that mirrors a key. A stored value outside its range reads as the default.
template <class Value>
struct saved_field {
  // Applied to a state as `state.*entry.field`. Renaming the member leaves existing saves
  // readable; changing the key beside it does not.
  Value game_state::*field;
  setting_key key;
  // The bounds 0 and 1 fit a flag, so the entries for flags leave them out. A wider field has to
  // give its own.
  std::int64_t low = 0;
  std::int64_t high = 1;
};

/// The keys' spelling is the format of existing saves.
namespace saved {

/// Every settings file of the game: the saves touch nothing else in their folder.
inline constexpr std::array<std::string_view, 12> files{
    "image", "money", "ach",         "score",   "sound",           "tutorial",
    "hell",  "news",  "stage_clear", "Present", "unity_save_time", "zeltime.ini"};

// Each call builds new strings from the views, in the order of the list.
inline std::vector<std::string> file_names() { return {files.begin(), files.end()}; }

/// Leaves room to add to a count without overflow.
inline constexpr int most = 2'000'000'000;
// Too large for a 32-bit integer, which is one reason why the bounds in `saved_field` have 64
// bits.
inline constexpr coins most_coins = 1'000'000'000'000'000;

// Shares its file and section with `music_gain`: only the last text, `wv` or `mc`, tells the two
// apart.
inline constexpr saved_field<audio_switch> sound_gain{&game_state::sound_gain, {"sound", "sound", "wv"}};
inline constexpr saved_field<audio_switch> music_gain{&game_state::music_gain, {"sound", "sound", "mc"}};

inline constexpr saved_field<int> hair{&game_state::hair_select_on, {"image", "image", "hair"}, 0, 22};
inline constexpr saved_field<int> head{&game_state::head_select_on, {"image", "image", "head"}, 0, 19};
inline constexpr saved_field<int> shirt{&game_state::shirt_select_on, {"image", "image", "shirt"}, 0, 19};
// The range starts at `no_item`, so that a stored `no_item` is in range and does not fall back to
// the default.
inline constexpr saved_field<int> set{&game_state::set_select_on, {"image", "image", "set"}, no_item, 52};
inline constexpr saved_field<int> pet_tickets{
    &game_state::pet_ticket_exists, {"image", "pet_tic", "ticket"}, 0, most};
inline constexpr saved_field<coins> moneys{&game_state::moneys, {"money", "money", "moneys"}, 0, most_coins};

inline constexpr saved_field<int> best_score{&game_state::best_scores, {"score", "best", "score"}, 0, most};
inline constexpr saved_field<int> best_hell_score{
    &game_state::best_hell_scores, {"score", "best", "hellscore"}, 0, most};
inline constexpr saved_field<bool> last_menu{&game_state::hell_start, {"score", "hellmode", "mode"}};

// Lies in another file than `tutorial_completed`, under a key of its own, so the two can be stored
// independently.
inline constexpr saved_field<bool> tutorial_pending{&game_state::turotial_exists,
                                                    {"tutorial", "tutorial", "can"}};
inline constexpr saved_field<bool> hell_notice_shown{&game_state::hell_open_pop, {"hell", "hell", "popon"}};
// A promo value above 8 needs a higher bound here, or it would read back as the default.
inline constexpr saved_field<promo> promo_state{&game_state::first_news_ad, {"news", "news", "ad"}, 0, 8};
inline constexpr saved_field<int> rating_counter{
    &game_state::review_play, {"ach", "review", "setting"}, 0, 5};

inline constexpr saved_field<int> tiers_claimed{
    &game_state::_achivement_clear, {"ach", "ach_clears", "clears"}, 0, 27};
inline constexpr saved_field<int> sets_bought{
    &game_state::_set_item_buying, {"ach", "achivement", "_setbuy"}, 0, most};
inline constexpr saved_field<bool> tutorial_completed{&game_state::_tutorial_success,
                                                      {"ach", "achivement", "_tutorial"}};
inline constexpr saved_field<bool> pet_won{&game_state::_pet_buying, {"ach", "achivement", "_petbuy"}};
inline constexpr saved_field<bool> continue_used{&game_state::_unit_ads_used,
                                                 {"ach", "achivement", "_unit_ads_used"}};

/// The Nth says that one infinite run has cleared N quarters.
inline constexpr std::array<saved_field<bool>, 10> quarter_milestones{{
    {&game_state::_quarter_success_1, {"ach", "achivement", "_quarter1"}},
    {&game_state::_quarter_success_2, {"ach", "achivement", "_quarter2"}},
    {&game_state::_quarter_success_3, {"ach", "achivement", "_quarter3"}},
    {&game_state::_quarter_success_4, {"ach", "achivement", "_quarter4"}},
    {&game_state::_quarter_success_5, {"ach", "achivement", "_quarter5"}},
    {&game_state::_quarter_success_6, {"ach", "achivement", "_quarter6"}},
    {&game_state::_quarter_success_7, {"ach", "achivement", "_quarter7"}},
    {&game_state::_quarter_success_8, {"ach", "achivement", "_quarter8"}},
    {&game_state::_quarter_success_9, {"ach", "achivement", "_quarter9"}},
    {&game_state::_quarter_success_10, {"ach", "achivement", "_quarter10"}},
}};

struct score_milestone {
  int points;
  saved_field<bool> reached;
};

// In rising order of points, and each key ends in its entry's number: 5000 points go with
// `_score_clear_5000`. A new milestone needs its own member of `game_state` and its own key, since
// two entries with one key would share a stored value.
inline constexpr std::array<score_milestone, 5> score_milestones{{
    {1000, {&game_state::_score_clear_1000, {"ach", "achivement", "_score_clear_1000"}}},
    {5000, {&game_state::_score_clear_5000, {"ach", "achivement", "_score_clear_5000"}}},
    {10000, {&game_state::_score_clear_10000, {"ach", "achivement", "_score_clear_10000"}}},
    {15000, {&game_state::_score_clear_15000, {"ach", "achivement", "_score_clear_15000"}}},
    {20000, {&game_state::_score_clear_20000, {"ach", "achivement", "_score_clear_20000"}}},
}};

}  // namespace saved
}  // namespace hooplane
