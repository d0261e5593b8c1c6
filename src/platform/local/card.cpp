/*
 * Lays out the cards that cover the game: videos, an advertisement and the leaderboards. draw_card
 * puts down the backdrop and passes the card to the function for its kind, which adds art, texts
 * in the chosen language and lastly the close button. Nothing is kept between calls, so what shows
 * follows from the card's age and flags, the language and the scores passed in.
 */
#include "platform/local/card.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "generated/sprites.h"

namespace hooplane {
namespace {

// The platform knows nothing of the game's fonts, so the cards name the same faces themselves.
constexpr font japanese_face{"Mplus2-Bold.otf", 36, 0.5};
constexpr font korean_face{"NanumSquareRoundB.ttf", 36, 0.303};
constexpr font digit_face{"Dosis-ExtraBold.otf", 36, 0.25};

constexpr colour ink = colour::hex(0x2b1f3a);
constexpr colour cream = colour::hex(0xfff6e3);
constexpr colour gold = colour::hex(0xffd93b);

struct words {
  std::string_view english;
  std::string_view japanese;
  std::string_view korean;

  // English stands in for any language that is neither Japanese nor Korean.
  std::string_view operator[](language tongue) const {
    return tongue == language::japanese ? japanese : tongue == language::korean ? korean : english;
  }
};

// English shares the Korean face, so that face has to hold the Latin letters too.
const font& face_for(language tongue) { return tongue == language::japanese ? japanese_face : korean_face; }

// The width limit is given as it shows on the card and divided by the scale for the list: 1100 at
// size 1.1 is passed on as 1000. Texts written through here get the dark outline.
void say(draw_list& list, language tongue, const words& text, vec2 at, double size, colour tint,
         double max_width = 1100) {
  list.write(face_for(tongue), text[tongue], at,
             {.alignment = align::centre,
              .scale = size,
              .tint = tint,
              .max_width = max_width / size,
              .outline = ink});
}

// Takes its place from close_button(), which over_close_button also tests against, so the picture
// and the area that answers stay together. The button shrinks a little while held.
void draw_close_button(draw_list& list, const card& shown) {
  list.draw(sprite::spr_close, shown.close_button(), {.scale = shown.close_held ? 0.52 : 0.6});
}

void draw_video(draw_list& list, const card& shown, language tongue) {
  constexpr vec2 screen{640, 330};
  say(list, tongue,
      {"Watch to the end for your reward", "最後まで見るとごほうび", "끝까지 보면 보상을 받아요"}, {640, 52},
      1.1, cream);
  list.draw(sprite::spr_card_video, screen);
  // Test mode takes precedence over the kind, so a second video in test mode is also labelled as a
  // test.
  const words sponsor = shown.test ? words{"Test video", "テスト動画", "테스트 동영상"}
                        : shown.kind == card_kind::video
                            ? words{"Sponsored video", "スポンサー動画", "스폰서 동영상"}
                            : words{"Partner video", "パートナー動画", "파트너 동영상"};
  say(list, tongue, sponsor, screen + vec2{0, 176}, 0.62, cream, 180);

  // At 70 of 175 steps the part is 0.4, which shows 208 of the bar's 520 pixels. The clamp holds
  // the bar full if the age runs past the end.
  const double shown_part = std::clamp(static_cast<double>(shown.age) / card::video_steps, 0.0, 1.0);
  constexpr vec2 bar{380, 590};
  list.draw(sprite::spr_card_progress, bar);
  // Frame 1 goes over the whole bar drawn just before, cut off at the part played.
  list.draw_part(sprite::spr_card_progress, rect{0, 0, 520 * shown_part, 24}, bar, {.frame = 1});

  // Rounded up, so that 0 appears only once the video is over: age 0 gives 5, age 35 gives 4, age
  // 174 still gives 1 and age 175 gives 0.
  const int seconds_left =
      (std::max(0, card::video_steps - shown.age) + card::steps_a_second - 1) / card::steps_a_second;
  constexpr vec2 badge{1000, 602};
  list.draw(sprite::spr_card_countdown, badge);
  list.write(digit_face, std::to_string(seconds_left), badge + vec2{0, -36},
             {.alignment = align::centre, .scale = 1.8, .tint = ink});
  say(list, tongue,
      {"Closing early gives no reward", "途中で閉じるとごほうびはありません", "중간에 닫으면 보상이 없어요"},
      {640, 630}, 0.7, gold);
  draw_close_button(list, shown);
}

void draw_interstitial(draw_list& list, const card& shown, language tongue) {
  list.draw(sprite::spr_card_poster, {640, 330});
  // Dark letters on the yellow label: an outline of their own colour would fill their counters, so a light
  // one, at a size at which it stays thin, keeps them apart from the label's edge.
  constexpr vec2 tag{640, 56};
  // Used for the scale, the width limit and the upward shift below, so the label stays centred if
  // it changes. With a face of 36 the shift is 0.6 * 36 * 0.7, about 15 pixels.
  constexpr double tag_size = 0.7;
  const font& face = face_for(tongue);
  const words label{"Advertisement", "広告", "광고"};
  list.draw(sprite::spr_card_tag, tag);
  // A line is 1.2 ems tall; its middle sits on the label's.
  list.write(face, label[tongue], tag - vec2{0, 0.6 * face.size * tag_size},
             {.alignment = align::centre,
              .scale = tag_size,
              .tint = ink,
              .max_width = 220 / tag_size,
              .outline = cream});
  list.draw(sprite::spr_card_play, {640, 640});
  say(list, tongue, {"Play Vorin free!", "Vorinを無料でプレイ！", "Vorin 무료 플레이!"}, {640, 620}, 0.85,
      cream, 290);
  draw_close_button(list, shown);
}

void draw_leaderboards(draw_list& list, const card& shown, language tongue, const best_scores& bests) {
  constexpr vec2 board{640, 375};
  list.draw(sprite::spr_card_board, board);
  say(list, tongue, {"Leaderboards", "ランキング", "리더보드"}, board + vec2{0, -212}, 1.2, cream, 560);

  // In the order of best_scores, whose index picks the name. A third leaderboard needs a third
  // name here, or the loop reads past the end.
  const words names[] = {{"Best score", "ベストスコア", "최고 점수"},
                         {"Best hell score", "ヘルモードのベスト", "헬 모드 최고 점수"}};
  for (std::size_t board_index = 0; board_index < bests.size(); ++board_index) {
    // Rows stand 156 pixels apart, at y 334 and 490 for the two boards.
    const vec2 row = board + vec2{0, -41 + 156 * static_cast<double>(board_index)};
    list.write(face_for(tongue), names[board_index][tongue], row + vec2{-200, -20},
               {.scale = 0.95, .tint = ink, .max_width = 300});
    // A board without a posted score shows a dash, which keeps it apart from a score of 0.
    const std::optional<int> best = bests[board_index];
    list.write(digit_face, best ? std::to_string(*best) : std::string("-"), row + vec2{300, -34},
               {.alignment = align::right, .scale = 1.7, .tint = ink});
  }
  draw_close_button(list, shown);
}

}  // namespace

void draw_card(draw_list& list, const card& shown, language tongue, const best_scores& bests) {
  // Comes first, so that the card's own art lies over it.
  list.draw(sprite::spr_card_backdrop, {});
  // There is no default, so a new kind would show the bare backdrop until it gets a case here.
  switch (shown.kind) {
    case card_kind::video:
    // Both videos share one layout; draw_video tells them apart by the sponsor line alone.
    case card_kind::second_video: return draw_video(list, shown, tongue);
    case card_kind::interstitial: return draw_interstitial(list, shown, tongue);
    case card_kind::leaderboards: return draw_leaderboards(list, shown, tongue, bests);
  }
}

}  // namespace hooplane
