#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/services.h"
#include "engine/settings_store.h"
#include "platform/local/card.h"

namespace hooplane {

struct posted_score {
  leaderboard board;
  int score;

  friend bool operator==(const posted_score&, const posted_score&) = default;
};

struct posted_achievement {
  int tier;
  int value;

  friend auto operator<=>(const posted_achievement&, const posted_achievement&) = default;
};

/// Videos, interstitials and leaderboards that use no network: each is a card that covers the game.
/// While one shows, the owner stops the game and gives its steps and touches to the card.
/// As a game service keeps its leaderboards, the stand-in keeps the best of each in a folder of its own in
/// `saves`; the game's own files are none of its business.
class local_services {
public:
  explicit local_services(const device_info& device, const std::string& saves = {});

  video_service& videos() { return videos_; }
  video_service& second_videos() { return second_videos_; }
  interstitial_service& interstitials() { return interstitials_; }
  game_service& games() { return games_; }

  bool card_showing() const { return !cards_.empty(); }
  const card* shown_card() const { return card_showing() ? &cards_.front() : nullptr; }
  bool video_showing() const { return card_showing() && cards_.front().is_video(); }
  bool test_video_showing() const { return video_showing() && cards_.front().test; }

  /// Does nothing unless a video is showing.
  void end_video(video_end how);

  /// As the close button does: a video counts as skipped.
  void close_card();

  void step();
  void press(vec2 at);
  void release(vec2 at);
  void draw(draw_list& list) const;

  const std::vector<posted_score>& posted_scores() const { return games_.scores; }
  const std::vector<posted_achievement>& posted_achievements() const { return games_.achievements; }
  int interstitials_shown() const { return interstitials_.shown; }
  int leaderboards_shown() const { return games_.shown; }

private:
  struct local_videos final : video_service {
    local_videos(local_services& host, card_kind kind) : host(host), kind(kind) {}
    void connect() override;
    bool ready() const override { return connected; }
    void set_test_mode(bool on) override { test_mode = on; }
    void show() override;
    std::optional<video_end> take_result() override;

    local_services& host;
    card_kind kind;
    bool connected = false;
    bool test_mode = false;
    std::optional<video_end> result;
  };

  struct local_interstitials final : interstitial_service {
    explicit local_interstitials(local_services& host) : host(host) {}
    void load() override;
    bool loaded() const override { return in_stock; }
    void show() override;

    local_services& host;
    bool in_stock = false;
    int shown = 0;
  };

  struct local_games final : game_service {
    explicit local_games(local_services& host) : host(host) {}
    void post_score(leaderboard board, int score) override;
    void post_achievement(int tier, int value) override;
    void show_leaderboards() override;

    local_services& host;
    std::vector<posted_score> scores;
    best_scores bests;
    std::vector<posted_achievement> achievements;
    int shown = 0;
  };

  /// Cards asked for together show in turn; asking twice for the same one shows it once.
  bool open(card_kind kind, bool test = false);

  language tongue_;
  bool online_;
  settings_store boards_;
  std::deque<card> cards_;
  local_videos videos_{*this, card_kind::video};
  local_videos second_videos_{*this, card_kind::second_video};
  local_interstitials interstitials_{*this};
  local_games games_{*this};
};

}  // namespace hooplane
