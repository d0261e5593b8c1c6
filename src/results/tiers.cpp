/*
 * Holds the fixed table of achievement tiers and answers which tiers a row has and what number a
 * tier carries. Each tier pairs a test on the game state with a reward and its text in three
 * languages; the tests only read the state, so paying out is left to the caller. The per-row
 * arrays are gathered into one table of spans, and both lookups go through it, so the order of
 * that table fixes the numbering.
 */
#include "results/tiers.h"

namespace hooplane {
namespace {

// The flag is a template argument, so each use is a plain function whose address fits
// `tier::reached`, which has no room for captured data.
template <bool game_state::*flag>
constexpr bool raised(const game_state& state) {
  return state.*flag;
}

// Counts at or above the mark pass, so 6 sets satisfy the tiers of 3 and 6 together.
template <int sets>
constexpr bool sets_bought(const game_state& state) {
  return state._set_item_buying >= sets;
}

template <int stars>
constexpr bool stars_won(const game_state& state) {
  return state._stage_stars >= stars;
}

// The values follow the field order of `tier`, so a change of order there must be repeated here.
constexpr tier coin_tier(bool (*reached)(const game_state&), int coins, phrase text) {
  return {reached, tier_reward::coins, coins, text};
}

constexpr std::array score_tiers{
    coin_tier(raised<&game_state::_score_clear_1000>, 1000,
              {"Achieve 1000 points ", "1000ポイント達成", "1000득점 달성 "}),
    coin_tier(raised<&game_state::_score_clear_5000>, 5000,
              {"Achieve 5000 points ", "5000ポイント達成", "5000득점 달성 "}),
    coin_tier(raised<&game_state::_score_clear_10000>, 10000,
              {"Achieve 10000 points ", "10000ポイント達成", "10000득점 달성 "}),
    coin_tier(raised<&game_state::_score_clear_15000>, 15000,
              {"Achieve 15000 points ", "15000ポイント達成", "15000득점 달성 "}),
    coin_tier(raised<&game_state::_score_clear_20000>, 20000,
              {"Achieve 20000 points ", "20000ポイント達成", "20000득점 달성 "}),
};

// The reward is an item, so the coin amount stays 0.
constexpr std::array tutorial_tiers{
    tier{raised<&game_state::_tutorial_success>,
         tier_reward::tutorial_hair,
         0,
         {"Complete tutorial ", "チュートリアル完了", "튜토리얼 완료 "}},
};

// The first step gives a ticket; steps 2 to 5 pay 2000 coins and steps 6 to 10 pay 4000.
constexpr std::array quarter_tiers{
    tier{raised<&game_state::_quarter_success_1>,
         tier_reward::pet_ticket,
         0,
         {"1 quarter clear ", "1クォータークリア", "1쿼터 클리어 "}},
    coin_tier(raised<&game_state::_quarter_success_2>, 2000,
              {"2 quarter clear ", "2クォータークリア", "2쿼터 클리어 "}),
    coin_tier(raised<&game_state::_quarter_success_3>, 2000,
              {"3 quarter clear ", "3クォータークリア", "3쿼터 클리어 "}),
    coin_tier(raised<&game_state::_quarter_success_4>, 2000,
              {"4 quarter clear ", "4クォータークリア", "4쿼터 클리어 "}),
    coin_tier(raised<&game_state::_quarter_success_5>, 2000,
              {"5 quarter clear ", "5クォータークリア", "5쿼터 클리어 "}),
    coin_tier(raised<&game_state::_quarter_success_6>, 4000,
              {"6 quarter clear ", "6クォータークリア", "6쿼터 클리어 "}),
    coin_tier(raised<&game_state::_quarter_success_7>, 4000,
              {"7 quarter clear ", "7クォータークリア", "7쿼터 클리어 "}),
    coin_tier(raised<&game_state::_quarter_success_8>, 4000,
              {"8 quarter clear ", "8クォータークリア", "8쿼터 클리어 "}),
    coin_tier(raised<&game_state::_quarter_success_9>, 4000,
              {"9 quarter clear ", "9クォータークリア", "9쿼터 클리어 "}),
    coin_tier(raised<&game_state::_quarter_success_10>, 4000,
              {"10 quarter clear ", "10クォータークリア", "10쿼터 클리어 "}),
};

constexpr std::array video_tiers{
    coin_tier(raised<&game_state::_unit_ads_used>, 1000,
              {"Resurrected after AD ", "広告閲覧で復活  ", "광고 보고 부활  "}),
};

constexpr std::array pet_tiers{
    coin_tier(raised<&game_state::_pet_buying>, 1000,
              {"Purchase first pet ", "最初のペット購入", "첫 펫 구매 "}),
};

constexpr std::array set_tiers{
    coin_tier(sets_bought<3>, 10000,
              {"Collect 3 set items ", "3個セットアイテム収集 ", "3개 세트 아이템 수집 "}),
    coin_tier(sets_bought<6>, 10000,
              {"Collect 6 set items ", "6個セットアイテム収集 ", "6개 세트 아이템 수집 "}),
    coin_tier(sets_bought<10>, 10000,
              {"Collect 10 set items ", "10個セットアイテム収集 ", "10개 세트 아이템 수집 "}),
    coin_tier(sets_bought<15>, 10000,
              {"Collect 15 set items ", "15個セットアイテム収集 ", "15개 세트 아이템 수집 "}),
};

constexpr std::array star_tiers{
    coin_tier(stars_won<12>, 10000,
              {"Complete Star 12 collection ", "ステージ星の12個集め ", "스테이지 별 12개 모음 "}),
    coin_tier(stars_won<24>, 20000,
              {"Complete Star 24 collection ", "ステージ星の24個集め ", "스테이지 별 24개 모음 "}),
    coin_tier(stars_won<36>, 30000,
              {"Complete Star 36 collection ", "ステージ星の36個集め ", "스테이지 별 36개 모음 "}),
    coin_tier(stars_won<48>, 40000,
              {"Complete Star 48 collection ", "ステージ星の48個集め ", "스테이지 별 48개 모음 "}),
    coin_tier(stars_won<60>, 90000,
              {"Complete Star 60 collection ", "ステージ星の60個集め ", "스테이지 별 60개 모음 "}),
};

// Inserting or moving a row, or a tier within one, renumbers the tiers after it. The spans only
// point at the arrays above, which therefore need static storage.
constexpr std::array<std::span<const tier>, achievement_rows> rows{
    score_tiers, tutorial_tiers, quarter_tiers, video_tiers, pet_tiers, set_tiers, star_tiers,
};

// Stops the build when a tier is added or dropped without changing `tier_count`: 5 + 1 + 10 + 1 +
// 1 + 4 + 5 = 27. A changed order passes unnoticed.
static_assert(score_tiers.size() + tutorial_tiers.size() + quarter_tiers.size() + video_tiers.size() +
                  pet_tiers.size() + set_tiers.size() + star_tiers.size() ==
              tier_count);

}  // namespace

// `at` throws `std::out_of_range` for a row past the end, and for a negative one too, since the
// cast turns it into a huge index.
std::span<const tier> tiers_of(int row) { return rows.at(static_cast<std::size_t>(row)); }

// Adds up the sizes of the earlier rows. Row 2, step 0 gives 5 + 1 + 0 + 1 = 7, and the last tier,
// row 6, step 4, gives 22 + 4 + 1 = 27. `step` counts from 0 and is not checked against the row's
// length.
int tier_number(int row, int step) {
  int before = 0;
  for (int earlier = 0; earlier < row; ++earlier) before += static_cast<int>(tiers_of(earlier).size());
  return before + step + 1;
}

}  // namespace hooplane
