#pragma once

#include "engine/services.h"

namespace hooplane {

/// The lettered pictures of the results, the achievements and the offers have English, Japanese and Korean
/// frames, in that order.
constexpr int lettered_frame(language tongue) {
  return tongue == language::japanese ? 1 : tongue == language::korean ? 2 : 0;
}

}  // namespace hooplane
