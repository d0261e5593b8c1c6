#include "platform/local/local_services.h"

#include <algorithm>
#include <utility>

#include "generated/service_settings.h"

namespace hooplane {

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
  if (card_showing() && ++cards_.front().age >= card::video_steps) end_video(video_end::finished);
}

void local_services::press(vec2 at) {
  if (card_showing()) cards_.front().close_held = cards_.front().over_close_button(at);
}

void local_services::release(vec2 at) {
  if (!card_showing()) return;
  card& shown = cards_.front();
  if (std::exchange(shown.close_held, false) && shown.over_close_button(at)) close_card();
}

void local_services::draw(draw_list& list) const {
  if (!card_showing()) return;
  best_scores bests;
  for (const auto& [board, score] : games_.scores) {
    std::optional<int>& best = bests.at(static_cast<std::size_t>(board));
    best = std::max(best.value_or(score), score);
  }
  draw_card(list, cards_.front(), tongue_, bests);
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
  if (std::exchange(in_stock, false) && host.open(card_kind::interstitial)) ++shown;
}

void local_services::local_games::post_score(leaderboard board, int score) {
  if (!service_settings::leaderboard_ids.at(static_cast<std::size_t>(board)).empty())
    scores.push_back({board, score});
}

void local_services::local_games::post_achievement(int tier) {
  if (tier >= 0 && tier < std::ssize(service_settings::achievement_ids)) achievements.push_back(tier);
}

void local_services::local_games::show_leaderboards() {
  if (host.open(card_kind::leaderboards)) ++shown;
}

}  // namespace hooplane
