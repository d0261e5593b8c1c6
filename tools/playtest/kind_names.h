#pragma once

#include <string_view>

#include "engine/actor.h"

namespace hooplane {

/// Whether the object's class, or any of its bases, has this unqualified name.
bool is_named(const actor& subject, std::string_view name);

/// Whether the game declares a class of this name.
bool is_kind_name(std::string_view name);

}  // namespace hooplane
