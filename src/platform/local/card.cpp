#include "platform/local/card.h"

namespace hooplane {

void draw_card(draw_list&, const card&, language, const best_scores&) {}

}  // namespace hooplane
