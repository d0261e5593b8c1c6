#include <algorithm>
#include <filesystem>
#include <string>

#include "common/save_notice.h"
#include "platform/local/local_services.h"
#include "platform/screenshot.h"
#include "shell/menu_player.h"

namespace hooplane {
namespace {

/// The pixels of a picture that lie in the area, row by row.
std::vector<colour> area_of(const std::vector<colour>& picture, const rect& area) {
  std::vector<colour> inside;
  const auto width = static_cast<std::size_t>(scene_size.x);
  for (auto y = static_cast<std::size_t>(area.top); y < static_cast<std::size_t>(area.bottom); ++y) {
    for (auto x = static_cast<std::size_t>(area.left); x < static_cast<std::size_t>(area.right); ++x)
      inside.push_back(picture[y * width + x]);
  }
  return inside;
}

class notice_over_cards : public menu_player {};

/// While a card covers the game and saving fails, what the window lays over the game shows the notice on the
/// card.
TEST_F(notice_over_cards, the_notice_shows_over_a_service_card) {
  options.cards_stay_open = true;
  store_returning_player();
  std::filesystem::create_directory(saves.path() / "image");
  testing::internal::CaptureStderr();
  enter_menu();
  testing::internal::GetCapturedStderr();
  tap("grap_button");
  step_until([&] { return run().local.card_showing(); }, 60);
  ASSERT_TRUE(game().saves().failing());

  draw_list cards;
  run().local.draw(cards);
  draw_list covered = cards;
  const vec2 place = run().local.shown_card()->notice_place();
  draw_save_notice(game(), covered, place);
  const rect notice_area = rect::around(place, {240, 30});  // The plate.
  screenshot_camera camera(screenshot_camera::backend::software);
  const std::vector<colour> card_alone = area_of(camera.take(cards), notice_area);
  const std::vector<colour> with_notice = area_of(camera.take(covered), notice_area);
  std::size_t changed = 0;
  for (std::size_t at = 0; at < card_alone.size(); ++at) changed += card_alone[at] != with_notice[at];
  EXPECT_GT(changed, card_alone.size() / 2) << "the plate shows over the card";
}

/// Opens one card of the local services, as the game asks for it.
using opening = void (*)(local_services&);

struct card_case {
  const char* name;
  opening open;
};

/// The notice stands over each card where the card draws only its dimmed backdrop: none of the card's own
/// words, board, frame or buttons, which are all brighter than the backdrop, lie under its plate.
class notice_place_on : public testing::TestWithParam<card_case> {};

TEST_P(notice_place_on, a_card_leaves_the_notices_place_clear) {
  for (const language tongue : {language::english, language::japanese, language::korean}) {
    local_services local(device_info{.tongue = tongue});
    GetParam().open(local);
    ASSERT_TRUE(local.card_showing());
    draw_list card;
    local.draw(card);
    screenshot_camera camera(screenshot_camera::backend::software);
    const rect plate = rect::around(local.shown_card()->notice_place(), {240, 30});
    constexpr int brightest_backdrop = 150;
    int bright = 0;
    for (const colour each : area_of(camera.take(card), plate))
      bright += std::max({each.red, each.green, each.blue}) > brightest_backdrop;
    EXPECT_EQ(bright, 0) << "pixels of the card's own art under the notice, in language "
                         << static_cast<int>(tongue);
  }
}

INSTANTIATE_TEST_SUITE_P(
    cards, notice_place_on,
    testing::Values(card_case{"leaderboards",
                              [](local_services& local) { local.games().show_leaderboards(); }},
                    card_case{"video",
                              [](local_services& local) {
                                local.videos().connect();
                                local.videos().show();
                              }},
                    card_case{"interstitial",
                              [](local_services& local) {
                                local.interstitials().load();
                                local.interstitials().show();
                              }}),
    [](const testing::TestParamInfo<card_case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hooplane
