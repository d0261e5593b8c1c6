#pragma once

#include "engine/draw_list.h"
#include "engine/services.h"
#include "generated/sprites.h"

namespace hooplane {

// The rating prompt sets two strings into each other's gaps, so the widths of these spaces matter.
inline constexpr font ja_font{"Mplus2-Bold.otf", 36, 0.5};
inline constexpr font Korean_font{"NanumSquareRoundB.ttf", 36, 0.303};

// Lettering that is the same in every language.
inline constexpr font f_stage{"Dosis-ExtraBold.otf", 36, 0.25};
inline constexpr font f_std{"Dosis-ExtraBold.otf", 24, 0.25};
inline constexpr font f_set{"Dosis-ExtraBold.otf", 20, 0.25};

inline constexpr sprite_font font_score{sprite::spr_font_score, '/', 10};
inline constexpr sprite_font font_money{sprite::spr_font_money, '%', 5};
inline constexpr sprite_font font_reward_scores{sprite::spr_font_reward_scores, '%', 4};
inline constexpr sprite_font font_pet_percent{sprite::spr_font_pet_percent, '%', 2};
inline constexpr sprite_font font_stat{sprite::spr_font_stat, '%', 1};
inline constexpr sprite_font font_buy{sprite::spr_font_buy, '0', 2};
inline constexpr sprite_font font_quarter{sprite::spr_font_quarter, '0', 5};

/// English is set in the Korean font.
constexpr const font& text_font(language tongue) {
  return tongue == language::japanese ? ja_font : Korean_font;
}

}  // namespace hooplane
