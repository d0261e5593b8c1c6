// Kinds are private to their folders and carry no names, so this reads the type information that the
// compiler keeps for dynamic_cast (the Itanium C++ ABI).
#include "playtest/kind_names.h"

#include <cxxabi.h>

#include <algorithm>
#include <span>
#include <string>

namespace hooplane {
namespace {

constexpr std::string_view declared_classes[] = {
#include "generated/class_names.inc"
};

bool is_or_derives_from(const std::type_info& type, std::string_view mangled_tail) {
  if (std::string_view(type.name()).ends_with(mangled_tail)) return true;
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return is_or_derives_from(*single->__base_type, mangled_tail);
  }
  const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return several != nullptr &&
         std::ranges::any_of(
             std::span(&several->__base_info[0], several->__base_count),
             [&](const auto& base) { return is_or_derives_from(*base.__base_type, mangled_tail); });
}

}  // namespace

bool is_named(const actor& subject, std::string_view name) {
  // A name within a namespace is mangled as its length, itself and a closing E.
  return is_or_derives_from(typeid(subject), std::to_string(name.size()).append(name).append("E"));
}

bool is_kind_name(std::string_view name) {
  return std::ranges::find(declared_classes, name) != std::end(declared_classes);
}

}  // namespace hooplane
