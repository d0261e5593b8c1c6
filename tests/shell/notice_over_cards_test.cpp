#include <filesystem>

#include "common/save_notice.h"
#include "platform/screenshot.h"
#include "shell/menu_player.h"

namespace hooplane {
namespace {

/// The plate of the notice, and a margin around it.
constexpr rect notice_area = rect::sized({450, 146}, {480, 60});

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
  draw_save_notice(game(), covered);
  screenshot_camera camera(screenshot_camera::backend::software);
  const std::vector<colour> card_alone = area_of(camera.take(cards), notice_area);
  const std::vector<colour> with_notice = area_of(camera.take(covered), notice_area);
  std::size_t changed = 0;
  for (std::size_t at = 0; at < card_alone.size(); ++at) changed += card_alone[at] != with_notice[at];
  EXPECT_GT(changed, card_alone.size() / 2) << "the plate shows over the card";
}

}  // namespace
}  // namespace hooplane
