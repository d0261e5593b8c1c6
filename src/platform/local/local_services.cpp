/*
 * Imitates online services with cards held in one queue, of which only the front one is drawn and
 * gets steps and touches. Showing something adds a card through open; closing it, or a video's
 * running out, removes it and uncovers the next. An ended video leaves its result with its own
 * service, where take_result hands it out once. Best scores are read from the store on
 * construction and written back when beaten.
 */
#include "platform/local/local_services.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "generated/service_settings.h"

namespace hooplane {
namespace {

/// In the order of `enum class leaderboard`.
constexpr std::array<setting_key, 2> board_bests{
    {{"leaderboards", "best", "normal"}, {"leaderboards", "best", "hell"}}};
// A best no higher than this fits a 32-bit int, whose limit is 2,147,483,647, so the cast on
// loading keeps its value.
constexpr std::int64_t highest_score = 2'000'000'000;

/// A folder of the stand-in's own inside the saves, so that its store never finishes or clears a save of the
/// game's that a stop cut short.
std::string own_folder(const std::string& saves) {
  // Joining onto an empty path would give a relative folder, so no folder stays no folder.
  return saves.empty() ? std::string() : (std::filesystem::path(saves) / "services").string();
}

}  // namespace

local_services::local_services(const device_info& device, const std::string& saves)
    : tongue_(device.tongue),
      online_(device.online),
      boards_(own_folder(saves), {std::string(board_bests[0].file)}) {
  for (std::size_t board = 0; board < board_bests.size(); ++board) {
    if (const auto best = boards_.find(board_bests[board], 0, highest_score))
      games_.bests[board] = static_cast<int>(*best);
  }
}

void local_services::end_video(video_end how) {
  if (!video_showing()) return;
  (cards_.front().kind == card_kind::video ? videos_ : second_videos_).result = how;
  cards_.pop_front();
}

void local_services::close_card() {
  if (video_showing())
    end_video(video_end::skipped);
  else if (card_showing())
    cards_.pop_front();
}

void local_services::step() {
  // Cards of other kinds age too, but end_video ignores them, so they stay until closed.
  if (card_showing() && ++cards_.front().age >= card::video_steps) end_video(video_end::finished);
}

void local_services::press(vec2 at) {
  if (card_showing()) cards_.front().close_held = cards_.front().over_close_button(at);
}

void local_services::release(vec2 at) {
  if (!card_showing()) return;
  card& shown = cards_.front();
  // Closing needs both the press and the release on the button. The hold is cleared first, as
  // close_card destroys the card that shown refers to.
  if (std::exchange(shown.close_held, false) && shown.over_close_button(at)) close_card();
}

void local_services::draw(draw_list& list) const {
  if (card_showing()) draw_card(list, cards_.front(), tongue_, games_.bests);
}

bool local_services::open(card_kind kind, bool test) {
  if (std::ranges::count(cards_, kind, &card::kind) > 0) return false;
  cards_.push_back({.kind = kind, .test = test});
  return true;
}

void local_services::local_videos::connect() {
  const auto id = kind == card_kind::video ? service_settings::video_id : service_settings::second_video_id;
  connected = host.online_ && !id.empty();
}

void local_services::local_videos::show() {
  if (ready()) host.open(kind, test_mode);
}

std::optional<video_end> local_services::local_videos::take_result() { return std::exchange(result, {}); }

void local_services::local_interstitials::load() {
  in_stock = host.online_ && !service_settings::interstitial_id.empty();
}

void local_services::local_interstitials::show() {
  // The stock is spent even if open refuses a duplicate, so load must run again before the next
  // one.
  if (std::exchange(in_stock, false) && host.open(card_kind::interstitial)) ++shown;
}

void local_services::local_games::post_score(leaderboard board, int score) {
  const auto index = static_cast<std::size_t>(board);
  if (service_settings::leaderboard_ids.at(index).empty()) return;
  scores.push_back({board, score});
  std::optional<int>& best = bests.at(index);
  // With a best of 40, a 40 or a 30 is only listed in scores, while 41 goes on to the store. A
  // board without a best takes any score.
  if (best && *best >= score) return;
  best = score;
  host.boards_.write(board_bests.at(index), score);
  host.boards_.flush();
}

void local_services::local_games::post_achievement(int tier, int value) {
  if (tier >= 0 && tier < std::ssize(service_settings::achievement_ids))
    achievements.push_back({tier, value});
}

void local_services::local_games::show_leaderboards() {
  if (host.open(card_kind::leaderboards)) ++shown;
}

}  // namespace hooplane
